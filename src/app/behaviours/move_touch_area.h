#pragma once

#include <memory>

#include "platform/rx/completable_subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/rect_transform.h"

// Reports drags on its area: the vertical direction of the last drag event, and true at a drag's begin and false at
// its end on the status stream. The stream is made on its first request (nothing before that is kept) and ends when
// the element is destroyed.
class MoveTouchArea : public platform::Component, public platform::DragHandler {
 public:
  // -1, 0 or 1.
  int Direction() const { return direction_; }
  platform::RectTransform& CachedTransform() const { return transform(); }
  platform::CompletableSubject<bool>& StatusAsObservable();

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<platform::CompletableSubject<bool>> status_;
  int direction_ = 0;
  bool destroyed_ = false;
};
