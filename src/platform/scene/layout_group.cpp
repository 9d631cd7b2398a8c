/*
 * Lays out children in a row or a column, and measures the room they want, with one set of code
 * for both directions. Sizes travel as a Vector2 whose x is the length along the group's axis and
 * y the length across it, whichever way the group runs. Arrange and Measure share the child list
 * and ChildSize, and turn these lengths back into widths and heights at the end. Arrange writes to
 * the children's transforms, while Measure only adds up.
 */
#include "platform/scene/layout_group.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_utility.h"

namespace platform {

namespace {

using Axis = RectTransform::Axis;

// Puts the element inset units from its parent's left (top) edge, size units wide (high), anchored to that edge.
void PlaceAlong(RectTransform& rt, Axis axis, float inset, float size) {
  if (axis == Axis::Horizontal) {
    // Both anchors on one edge make sizeDelta the size itself, even for a child that was stretched
    // before.
    rt.anchorMin.x = rt.anchorMax.x = 0;
    rt.sizeDelta.x = size;
    rt.anchoredPosition.x = inset + size * rt.pivot.x;
  } else {
    rt.anchorMin.y = rt.anchorMax.y = 1;
    rt.sizeDelta.y = size;
    // Canvas y runs up, so an inset from the top is negative: inset 30, size 50 and pivot 0.5 give
    // -(30 + 25) = -55.
    rt.anchoredPosition.y = -(inset + size * (1 - rt.pivot.y));
  }
}

// The share of the spare room before the children: 0 at the left (top), 0.5 in the middle, 1 at the right
// (bottom).
float AlignmentAlong(TextAnchor anchor, Axis axis) {
  // The anchors are numbered row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives 1 across
  // and 5 / 3 = 1 gives 0.5 down. Reordering the enum breaks this.
  const int i = static_cast<int>(anchor);
  return 0.5f * static_cast<float>(axis == Axis::Horizontal ? i % 3 : i / 3);
}

}  // namespace

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> out;
  const GameObject& go = gameObject();
  for (size_t i = 0; i < go.childCount(); ++i)
    if (!LayoutUtility::IsIgnored(*go.child(i))) out.push_back(go.child(i));
  return out;
}

Vector2 LayoutGroup::ChildSize(const GameObject& child, bool vertical, const float* innerCross) const {
  const Axis mainAxis = vertical ? Axis::Vertical : Axis::Horizontal;
  const Axis crossAxis = vertical ? Axis::Horizontal : Axis::Vertical;
  const bool controlMain = vertical ? childControlHeight : childControlWidth;
  const bool controlCross = vertical ? childControlWidth : childControlHeight;
  const RectTransform& rt = child.transform();
  const Rect r = rt.rect();
  const float main = controlMain ? LayoutUtility::GetPreferredSize(rt, mainAxis) : (vertical ? r.height : r.width);
  float cross = vertical ? r.width : r.height;
  if (controlCross) {
    // Padding wider than the group makes the inner room negative; the minimum, at least 0, keeps
    // the child's size from following it.
    cross = innerCross ? std::max(*innerCross, LayoutUtility::GetMinSize(rt, crossAxis))
                       : LayoutUtility::GetPreferredSize(rt, crossAxis);
  }
  return {main, cross};
}

Vector2 LayoutGroup::Measure(bool vertical) const {
  const std::vector<GameObject*> children = LayoutChildren();
  float main = 0;
  float cross = 0;
  for (GameObject* child : children) {
    const Vector2 s = ChildSize(*child, vertical, nullptr);
    main += s.x;
    cross = std::max(cross, s.y);
  }
  // There is one gap fewer than there are children; the check keeps the unsigned size from
  // wrapping round when there are none.
  if (children.size() > 1) main += spacing * static_cast<float>(children.size() - 1);
  const float width = static_cast<float>(padding.left + padding.right);
  const float height = static_cast<float>(padding.top + padding.bottom);
  return vertical ? Vector2{cross + width, main + height} : Vector2{main + width, cross + height};
}

void LayoutGroup::Arrange(bool vertical) {
  const std::vector<GameObject*> children = LayoutChildren();
  const Axis mainAxis = vertical ? Axis::Vertical : Axis::Horizontal;
  const Axis crossAxis = vertical ? Axis::Horizontal : Axis::Vertical;
  const Rect r = transform().rect();
  const float innerWidth = r.width - static_cast<float>(padding.left + padding.right);
  const float innerHeight = r.height - static_cast<float>(padding.top + padding.bottom);
  const float innerMain = vertical ? innerHeight : innerWidth;
  const float innerCross = vertical ? innerWidth : innerHeight;
  const float leadMain = static_cast<float>(vertical ? padding.top : padding.left);
  const float leadCross = static_cast<float>(vertical ? padding.left : padding.top);

  // All sizes are taken before anything is placed, because the alignment needs their total first.
  std::vector<Vector2> sizes;
  sizes.reserve(children.size());
  float total = 0;
  for (GameObject* child : children) {
    sizes.push_back(ChildSize(*child, vertical, &innerCross));
    total += sizes.back().x;
  }
  if (children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);

  // Children that take more room than there is overflow on the far side of the alignment.
  float at = leadMain + (innerMain - total) * AlignmentAlong(childAlignment, mainAxis);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 s = sizes[i];
    const float crossAt = leadCross + (innerCross - s.y) * AlignmentAlong(childAlignment, crossAxis);
    RectTransform& rt = children[i]->transform();
    PlaceAlong(rt, mainAxis, at, s.x);
    PlaceAlong(rt, crossAxis, crossAt, s.y);
    at += s.x + spacing;
  }
}

}  // namespace platform
