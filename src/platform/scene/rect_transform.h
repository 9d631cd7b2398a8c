#pragma once

#include "platform/scene/math.h"

namespace platform {

class GameObject;

// The rectangle of a UI object inside its parent's rectangle: anchors, pivot, anchored position
// and size delta, with the offsets derived from them. localPosition is the pivot's place relative
// to the parent's pivot, as position tweens move it. Scale and rotation are kept but do not change
// the rectangles.
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  RectTransform* parent() const;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
  float positionZ = 0;
  Vector3 localScale{1, 1, 1};
  Vector3 localEulerAngles{};
  Quaternion localRotation{};

  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // Both anchors at the corners of the parent and no offsets: fills the parent.
  void Stretch();

  enum class Axis { Horizontal, Vertical };
  // Makes the rectangle size wide (Horizontal) or high (Vertical) under its current anchors; the pivot
  // stays where it is.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  // The product of the local scales from the root down to this object.
  Vector3 worldScale() const;

  // This rectangle's own size and its place in canvas coordinates.
  Rect rect() const;
  Rect worldRect() const;

 private:
  Vector2 AnchorReference() const;
  GameObject& owner_;
};

}  // namespace platform
