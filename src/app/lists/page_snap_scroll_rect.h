#pragma once

#include <vector>

#include "app/lists/custom_scroll_rect.h"
#include "platform/rx/subject.h"

namespace platform {
class GameObject;
}  // namespace platform

// A horizontal row of pages over a scroll area: the content's active children, in order, are the pages. When a
// drag ends, the content glides until the page nearest the viewport's centre is centred in it, and SnapTo glides
// to a given page the same way. A change of page starts with a drag or a SnapTo (onChangeStarted, once until it
// ends) and ends when the content rests on a page (onChangeEnded with that page's index).
//
// As a strip inside a vertical list it hands vertical gestures to the list around it (CustomScrollRect).
// Switched off (SetEnabled(false)) it takes no drags at all, so they reach the area around it.
class PageSnapScrollRect : public CustomScrollRect {
 public:
  // The share of the remaining way the glide covers per second (7.5: most of it in a few frames).
  float snapSpeed = 7.5f;
  // The page SetItems rests on and GoToStartItem glides to.
  int startItem = 0;

  PageSnapScrollRect();

  // The items become the pages, in this order: each goes under the content (after its children), takes the
  // viewport's size and is placed beside the one before; the content, anchored at its left edge, becomes as
  // wide as the pages. The content then rests on the start item at once, without a change of page. Callers
  // take pages they no longer want out of the content first.
  void SetItems(const std::vector<platform::GameObject*>& items);
  // Glides to the page (clamped to the pages there are); nothing without pages.
  void SnapTo(int index);
  // Glides to the page after the one nearest the centre (the last stays the last).
  void NextItem();
  void GoToStartItem();
  // The page whose centre is nearest the viewport's centre; -1 without pages.
  int ClosestIndex() const;
  // Hands cross gestures to the nearest list above the strip from now on (nothing when there is none): for a
  // strip moved into a list after it was made. Showing the strip does it too.
  void BindToEnclosingList();
  // Whether the strip can move: it is active and switched on and has pages.
  bool usable() const;
  // The page the content last rested on (0 before any), and whether a change of page is under way.
  int currentPage() const { return current_; }
  bool changing() const { return changing_; }
  int pageCount() const;

  platform::Subject<>& onChangeStarted() { return onChangeStarted_; }
  platform::Subject<int>& onChangeEnded() { return onChangeEnded_; }

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  platform::GameObject* Page(int index) const;
  // How far the content must move along x to centre the page.
  float OffsetTo(const platform::GameObject& page) const;
  void StartChange();
  void EndChange(int index);
  void Glide();

  platform::Subject<> onChangeStarted_;
  platform::Subject<int> onChangeEnded_;
  int current_ = 0;
  int target_ = -1;  // the page glided to; -1 while not gliding
  bool changing_ = false;
};
