/*
 * Turns drag events into a stream of true and false, and keeps the latest pointer position for the
 * list to read each frame.
 */
#include "testscenes/ui_apitest_area.h"

namespace Test {

UI_APITest_Area::~UI_APITest_Area() {
  if (status_) status_->OnCompleted();
}

platform::CompletableSubject<bool>& UI_APITest_Area::StatusAsObservable() {
  if (!status_) status_ = std::make_unique<platform::CompletableSubject<bool>>();
  return *status_;
}

void UI_APITest_Area::OnBeginDrag(const platform::PointerEventData& e) {
  // Stored before the notification, because the list's handler reads it to work out the grab
  // offset.
  pointer_ = e.position;
  StatusAsObservable().OnNext(true);
}

void UI_APITest_Area::OnDrag(const platform::PointerEventData& e) { pointer_ = e.position; }

void UI_APITest_Area::OnEndDrag(const platform::PointerEventData& e) {
  pointer_ = e.position;
  StatusAsObservable().OnNext(false);
}

}  // namespace Test
