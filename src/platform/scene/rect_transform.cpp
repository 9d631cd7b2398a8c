/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and positions, and back.
 * Nothing is cached: each query walks up through the parents, so a change to an ancestor shows in
 * the next call. Setters rewrite only the stored fields from which the rest is derived.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/game_object.h"

namespace platform {

RectTransform* RectTransform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // The change wanted in the lower left corner. Size shrinks by it and the pivot point moves by
  // its (1 - pivot) share, which keeps offsetMax fixed. With width 200, pivot 0.3 and position
  // 500, moving the left offset from 440 to 10 gives width 630 and position 199; the right stays
  // at 640.
  Vector2 offset = v - offsetMin();
  sizeDelta = sizeDelta - offset;
  anchoredPosition = anchoredPosition + offset * (Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta = sizeDelta + offset;
  anchoredPosition = anchoredPosition + offset * pivot;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* p = parent();
  // Without a parent the anchors add nothing, so sizeDelta becomes the size itself.
  const Vector2 parentSize = p ? p->rect().size() : Vector2{};
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
  else
    sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = parent();
  if (!p) return {0, 0};
  Rect pr = p->rect();
  Vector2 parentLocalMin = Vector2{0, 0} - pr.size() * p->pivot;
  // The point between the anchors at the pivot's fraction: anchors 0.25 and 0.75 with pivot 0 give
  // 0.25.
  Vector2 t{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  return parentLocalMin + t * pr.size();
}

Vector3 RectTransform::localPosition() const {
  Vector2 p = AnchorReference() + anchoredPosition;
  return {p.x, p.y, positionZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Vector2 ref = AnchorReference();
  anchoredPosition = Vector2{p.x, p.y} - ref;
  positionZ = p.z;
}

Vector3 RectTransform::worldScale() const {
  Vector3 s = localScale;
  for (const RectTransform* p = parent(); p; p = p->parent())
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

Rect RectTransform::rect() const {
  Vector2 size = sizeDelta;
  if (const RectTransform* p = parent()) size = size + (anchorMax - anchorMin) * p->rect().size();
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::worldRect() const {
  const RectTransform* p = parent();
  if (!p) {
    // A root has no parent rectangle to anchor to, so its anchors are ignored.
    Vector2 min = anchoredPosition - sizeDelta * pivot;
    return {min.x, min.y, sizeDelta.x, sizeDelta.y};
  }
  Rect pr = p->worldRect();
  Vector2 aMin = pr.min() + anchorMin * pr.size();
  Vector2 aMax = pr.min() + anchorMax * pr.size();
  Vector2 min = aMin + offsetMin();
  Vector2 max = aMax + offsetMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace platform
