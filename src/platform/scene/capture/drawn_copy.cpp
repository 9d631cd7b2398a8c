/*
 * Rebuilds a tree from its drawable parts so that it can be drawn elsewhere without touching the
 * source. CopyDrawnTree makes a parentless root, and CopyInto fills it and recurses, creating each
 * child under its copied parent before descending. Component types that CopyComponents does not
 * name are dropped, so a new drawable type has to be added there.
 */
#include "platform/scene/capture/drawn_copy.h"

#include "platform/scene/widgets.h"

namespace platform {
namespace {

// The drawn fields only: a component's own wiring (its object, routines, subscriptions) stays its own.
void CopyComponents(const GameObject& from, GameObject& to) {
  // A disabled component is copied too, with its flag, so the copy keeps it but does not draw it.
  if (const auto* f = from.GetComponent<Image>()) {
    auto* c = to.AddComponent<Image>();
    c->sprite = f->sprite, c->color = f->color, c->raycastTarget = f->raycastTarget;
    c->SetEnabled(f->enabled());
  }
  if (const auto* f = from.GetComponent<RawImage>()) {
    auto* c = to.AddComponent<RawImage>();
    c->texture = f->texture, c->color = f->color;
    c->SetEnabled(f->enabled());
  }
  if (const auto* f = from.GetComponent<Text>()) {
    auto* c = to.AddComponent<Text>();
    c->text = f->text, c->color = f->color, c->fontSize = f->fontSize, c->alignment = f->alignment;
    c->SetEnabled(f->enabled());
  }
  if (const auto* f = from.GetComponent<CanvasGroup>()) {
    auto* c = to.AddComponent<CanvasGroup>();
    c->alpha = f->alpha, c->interactable = f->interactable, c->blocksRaycasts = f->blocksRaycasts;
    c->SetEnabled(f->enabled());
  }
}

void CopyInto(const GameObject& from, GameObject& to, const std::function<bool(const GameObject&)>& leave) {
  RectTransform& t = to.transform();
  const RectTransform& f = from.transform();
  t.anchorMin = f.anchorMin, t.anchorMax = f.anchorMax, t.pivot = f.pivot;
  t.anchoredPosition = f.anchoredPosition, t.sizeDelta = f.sizeDelta, t.positionZ = f.positionZ;
  t.localScale = f.localScale, t.localEulerAngles = f.localEulerAngles, t.localRotation = f.localRotation;
  to.SetLayer(from.layer());
  // An empty leave keeps every object. It is not called for an object that is already inactive, so
  // it must not be relied on to visit the whole tree.
  to.SetActive(from.activeSelf() && !(leave && leave(from)));
  CopyComponents(from, to);
  // Going up by index keeps the sibling order, which decides what is drawn on top.
  for (size_t i = 0; i < from.childCount(); ++i) {
    const GameObject& child = *from.child(i);
    CopyInto(child, *GameObject::Create(child.name(), &to), leave);
  }
}

}  // namespace

std::unique_ptr<GameObject> CopyDrawnTree(const GameObject& source,
                                          const std::function<bool(const GameObject&)>& leave) {
  auto copy = std::make_unique<GameObject>(source.name());
  CopyInto(source, *copy, leave);
  return copy;
}

}  // namespace platform
