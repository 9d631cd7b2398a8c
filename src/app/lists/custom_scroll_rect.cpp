/*
 * Decides for each gesture whether this area or the outer one scrolls. OnBeginDrag compares the
 * finger's first movement with the area's own direction and remembers the result; OnDrag,
 * OnEndDrag and OnScroll then follow that memory through ForOuter, so a gesture never changes
 * hands because the finger turns. Events for the outer area go out through HandOn, the rest to the
 * base class. The snap methods move the content straight to a child, and LateUpdate applies the
 * height cap.
 */
#include "app/lists/custom_scroll_rect.h"

#include <cmath>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

using platform::GameObject;
using platform::PointerEventData;
using platform::Vector2;

void CustomScrollRect::SetParentScrollRect(CustomScrollRect* parent) {
  m_Parent = parent ? parent->Ref() : platform::OwnerRef{};
  isLoopParent = false;
}

void CustomScrollRect::SetParentScrollRect(platform::LoopScrollRect* parent) {
  m_ParentLoop = parent ? parent->Ref() : platform::OwnerRef{};
  isLoopParent = true;
}

platform::LoopScrollRect* CustomScrollRect::ParentLoop() const { return m_ParentLoop.As<platform::LoopScrollRect>(); }

void CustomScrollRect::Awake() {
  ScrollRect::Awake();
  // An outer area set before this point is kept. The search starts one level up, so the area
  // cannot find itself.
  if (!Parent())
    for (GameObject* up = gameObject().parent(); up; up = up->parent())
      if (auto* found = up->GetComponent<CustomScrollRect>()) {
        m_Parent = found->Ref();
        break;
      }
  if (Parent()) isLoopParent = false;
  m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

GameObject* CustomScrollRect::OuterObject() const {
  if (isLoopParent) {
    platform::LoopScrollRect* loop = ParentLoop();
    return loop ? &loop->gameObject() : nullptr;
  }
  CustomScrollRect* parent = Parent();
  return parent ? &parent->gameObject() : nullptr;
}

bool CustomScrollRect::ForOuter() const { return OuterObject() && m_BeginDragDirection != m_Direction; }

template <class Handler, class F>
void CustomScrollRect::HandOn(F&& deliver) {
  GameObject* outer = OuterObject();
  // With two areas set as each other's outer area, the event comes back here while handing_ is
  // still set and ends, instead of recursing forever.
  if (!outer || handing_) return;
  // Snapshot first: a handler may add components to the object.
  std::vector<platform::Component*> handlers;
  for (size_t i = 0; i < outer->componentCount(); ++i)
    if (dynamic_cast<Handler*>(outer->component(i))) handlers.push_back(outer->component(i));
  // A handler may destroy one that comes later in the list, so each is checked through its
  // reference before its raw pointer is used.
  std::vector<platform::OwnerRef> refs;
  for (platform::Component* c : handlers) refs.push_back(c->Ref());
  handing_ = true;
  for (size_t i = 0; i < handlers.size(); ++i) {
    if (!refs[i].Alive()) continue;
    platform::AmbientOwner::Scope scope(refs[i]);
    deliver(*dynamic_cast<Handler*>(handlers[i]));
  }
  handing_ = false;
}

void CustomScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (OuterObject()) {
    // The comparison is strict, so (20, 20) gives Vertical and a horizontal strip hands it on.
    // Without an outer area the remembered direction stays as it was.
    m_BeginDragDirection = std::fabs(e.delta.x) > std::fabs(e.delta.y) ? Direction::Horizontal : Direction::Vertical;
    if (m_BeginDragDirection != m_Direction) {
      HandOn<platform::DragHandler>([&](platform::DragHandler& h) { h.OnBeginDrag(e); });
      return;
    }
  }
  ScrollRect::OnBeginDrag(e);
  // Runs a copy, so the callback may replace or clear onBeginDrag while it is running.
  if (auto begun = onBeginDrag) begun();
}

void CustomScrollRect::OnDrag(const PointerEventData& e) {
  if (ForOuter()) return HandOn<platform::DragHandler>([&](platform::DragHandler& h) { h.OnDrag(e); });
  ScrollRect::OnDrag(e);
}

void CustomScrollRect::OnEndDrag(const PointerEventData& e) {
  if (ForOuter()) return HandOn<platform::DragHandler>([&](platform::DragHandler& h) { h.OnEndDrag(e); });
  ScrollRect::OnEndDrag(e);
  if (auto ended = onEndDrag) ended();
}

void CustomScrollRect::OnScroll(const PointerEventData& e) {
  if (ForOuter()) return HandOn<platform::ScrollHandler>([&](platform::ScrollHandler& h) { h.OnScroll(e); });
  ScrollRect::OnScroll(e);
}

void CustomScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  GameObject* c = content();
  if (!isRestriceMinPosY || !c) return;
  platform::RectTransform& rt = c->transform();
  platform::Vector3 p = rt.localPosition();
  // Comes after the base class has moved the content, so the cap has the last word in the frame:
  // with minPosY 0, a y of 300 becomes 0 and -200 stays.
  if (p.y <= minPosY) return;
  p.y = minPosY;
  rt.SetLocalPosition(p);
}

Vector2 CustomScrollRect::LocalPositionOf(const platform::RectTransform& rt) const {
  auto pivotPoint = [](const platform::RectTransform& t) {
    const platform::Rect r = t.worldRect();
    return r.min() + r.size() * t.pivot;
  };
  return pivotPoint(rt) - pivotPoint(transform());
}

void CustomScrollRect::SnapTo(platform::RectTransform& target) {
  platform::LayoutRebuilder::ForceUpdateCanvases();
  GameObject* c = content();
  if (!c) return;
  platform::RectTransform& rt = c->transform();
  // This area's pivot cancels out, leaving the distance from target's pivot to the content's. A
  // row whose top lies 500 below the content's top, both with top pivots, gives y = 500.
  const Vector2 jump = LocalPositionOf(rt) - LocalPositionOf(target);
  if (horizontal) rt.anchoredPosition.x = jump.x;
  if (vertical) rt.anchoredPosition.y = jump.y;
}

void CustomScrollRect::SnapCenterTo(platform::RectTransform& target) {
  platform::LayoutRebuilder::ForceUpdateCanvases();
  GameObject* c = content();
  if (!c) return;
  platform::RectTransform& rt = c->transform();
  const Vector2 jump = LocalPositionOf(rt) - LocalPositionOf(target);
  const platform::Rect view = viewport()->transform().rect();
  const platform::Rect aim = target.rect();
  // Half the room the target leaves: rightwards along x (the content moves right), downwards along y.
  if (horizontal) rt.anchoredPosition.x = jump.x + (view.width - aim.width) * 0.5f;
  // A 100 high row in a 1000 high view leaves 900, so a jump of 500 becomes 500 - 450 = 50.
  if (vertical) rt.anchoredPosition.y = jump.y + (view.height - aim.height) * -0.5f;
}
