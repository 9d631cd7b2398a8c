#include "app/behaviours/move_touch_area.h"

namespace {
int SignOf(float v) { return (v > 0) - (v < 0); }
}  // namespace

platform::CompletableSubject<bool>& MoveTouchArea::StatusAsObservable() {
  if (!status_) {
    status_ = std::make_unique<platform::CompletableSubject<bool>>();
    // Asked for while going: a stream that has already ended.
    if (destroyed_) status_->OnCompleted();
  }
  return *status_;
}

void MoveTouchArea::OnBeginDrag(const platform::PointerEventData& e) {
  direction_ = SignOf(e.delta.y);
  if (status_) status_->OnNext(true);
}

void MoveTouchArea::OnDrag(const platform::PointerEventData& e) { direction_ = SignOf(e.delta.y); }

void MoveTouchArea::OnEndDrag(const platform::PointerEventData& e) {
  direction_ = SignOf(e.delta.y);
  if (status_) status_->OnNext(false);
}

void MoveTouchArea::OnDestroy() {
  destroyed_ = true;
  if (!status_) return;
  // Subscribers hear the end before the stream goes.
  auto ending = std::move(status_);
  ending->OnCompleted();
}
