/*
 * Copies a child's size to a target and docks the target at the child's edges, reading both
 * through weak references each time. Sizing and docking are independent steps, each with its own
 * switch, and nothing happens unless both elements still exist.
 */
#include "app/behaviours/fitter_on_child.h"

#include "platform/scene/layout_element.h"
#include "platform/scene/rect_transform.h"

using Axis = platform::RectTransform::Axis;

// Null clears the link, which makes ForceUpdate do nothing.
void FitterOnChild::SetFitTarget(platform::RectTransform* rect) { fitTarget = rect ? &rect->gameObject() : nullptr; }

void FitterOnChild::SetChildTarget(platform::RectTransform* rect) {
  childTarget = rect ? &rect->gameObject() : nullptr;
}

void FitterOnChild::Awake() { layout = gameObject().GetComponent<platform::LayoutElement>(); }

void FitterOnChild::ForceUpdate() {
  platform::GameObject* targetObject = fitTarget.get();
  platform::GameObject* childObject = childTarget.get();
  if (!targetObject || !childObject) return;
  platform::RectTransform& target = targetObject->transform();
  const platform::RectTransform& child = childObject->transform();
  // Looked up again while missing, so a layout element added after Awake is still found.
  if (!layout) layout = gameObject().GetComponent<platform::LayoutElement>();

  // The width is compared with the child's own, not with the margin added: with a margin it is set again
  // every frame, to the same value.
  if (horizontal && target.rect().width != child.rect().width) {
    const float width = child.rect().width + horizontalMargin;
    target.SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    if (layout) layout->preferredWidth = width;
  }
  if (vertical && target.rect().height != child.rect().height) {
    const float height = child.rect().height + verticalMargin;
    target.SetSizeWithCurrentAnchors(Axis::Vertical, height);
    if (layout) layout->preferredHeight = height;
  }
  // The pivot moves to the edge facing the child, so the position places that edge whatever the
  // target's width: a child ending at 110 with offset 8 puts the target's left edge at 118. The
  // child's edges are measured from its own anchors, so both elements need the same parent and
  // anchors for this to line up.
  if (horizontalAnchor) {
    if (horizontalOffset > 0) {
      target.pivot.x = 0;
      target.anchoredPosition.x = child.offsetMax().x + horizontalOffset;
    } else if (horizontalOffset < 0) {
      target.pivot.x = 1;
      target.anchoredPosition.x = child.offsetMin().x + horizontalOffset;
    }
  }
  // Same scheme with y pointing up: pivot 0 puts the target's bottom edge above the child.
  if (verticalAnchor) {
    if (verticalOffset > 0) {
      target.pivot.y = 0;
      target.anchoredPosition.y = child.offsetMax().y + verticalOffset;
    } else if (verticalOffset < 0) {
      target.pivot.y = 1;
      target.anchoredPosition.y = child.offsetMin().y + verticalOffset;
    }
  }
}
