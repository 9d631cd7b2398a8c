#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/scroll_rect.h"

namespace platform {
class GameObject;
}  // namespace platform

// A horizontal row of pages over a scroll area: the content's active children, in order, are the pages. When a
// drag ends, the content glides until the page nearest the viewport's centre is centred in it, and SnapTo glides
// to a given page the same way. A change of page starts with a drag or a SnapTo (onChangeStarted, once until it
// ends) and ends when the content rests on a page (onChangeEnded with that page's index).
class PageSnapScrollRect : public platform::ScrollRect {
 public:
  // The share of the remaining way the glide covers per second (7.5: most of it in a few frames).
  float snapSpeed = 7.5f;

  PageSnapScrollRect();

  // Glides to the page (clamped to the pages there are); nothing without pages.
  void SnapTo(int index);
  // The page the content last rested on (0 before any), and whether a change of page is under way.
  int currentPage() const { return current_; }
  bool changing() const { return changing_; }
  int pageCount() const;

  platform::Subject<>& onChangeStarted() { return onChangeStarted_; }
  platform::Subject<int>& onChangeEnded() { return onChangeEnded_; }

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  platform::GameObject* Page(int index) const;
  // The page whose centre is nearest the viewport's centre; -1 without pages.
  int NearestPage() const;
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
