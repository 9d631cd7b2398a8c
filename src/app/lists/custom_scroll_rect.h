#pragma once

#include <functional>

#include "platform/runtime/owner.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace platform {
class LoopScrollRect;
class RectTransform;
}  // namespace platform

// A scroll area inside another one that scrolls the other way (a strip of cards across a page). A gesture
// that starts across its own direction goes to the outer area, begin, steps and end alike, so the page scrolls
// and the strip stays; one that starts along it stays here. Ties count as vertical. It can jump its content to
// a child, and can cap how far up its content goes.
class CustomScrollRect : public platform::ScrollRect {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1 };

  // With isRestriceMinPosY, the content's local y never stays above minPosY after a frame.
  bool isRestriceMinPosY = false;
  float minPosY = 0;
  // Run when this area itself begins or ends a drag (not when it hands the drag on).
  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;

  void SetParentScrollRect(CustomScrollRect* parent);
  void SetParentScrollRect(platform::LoopScrollRect* parent);
  // Moves the content so that target (its pivot at its leading edge) is at the content's start (SnapTo) or in
  // the middle of the viewport (SnapCenterTo), after bringing every layout up to date. On an axis that does not
  // scroll the content stays where it is.
  void SnapTo(platform::RectTransform& target);
  void SnapCenterTo(platform::RectTransform& target);

  CustomScrollRect* Parent() const { return m_Parent.As<CustomScrollRect>(); }
  platform::LoopScrollRect* ParentLoop() const;
  bool IsLoopParent() const { return isLoopParent; }
  Direction direction() const { return m_Direction; }
  Direction beginDragDirection() const { return m_BeginDragDirection; }

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;
  void OnScroll(const platform::PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The outer area's object, when there is an outer area.
  platform::GameObject* OuterObject() const;
  // Whether the current gesture belongs to the outer area.
  bool ForOuter() const;
  // Hands the event to every drag (wheel) handler on the outer area's object.
  template <class Handler, class F>
  void HandOn(F&& deliver);
  // The content's place and target's place relative to this area's pivot.
  platform::Vector2 LocalPositionOf(const platform::RectTransform& rt) const;

  // Weak: the outer area may go before this one.
  platform::OwnerRef m_Parent;
  platform::OwnerRef m_ParentLoop;
  Direction m_Direction = Direction::Vertical;
  Direction m_BeginDragDirection = Direction::Vertical;
  bool isLoopParent = false;
  // Set while an event is on its way out, so that areas set as each other's outer area drop it.
  bool handing_ = false;
};
