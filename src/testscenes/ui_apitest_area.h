#pragma once

#include <memory>

#include "platform/rx/completable_subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"

namespace Test {

// The drag handle of a reorderable row: tells true when a drag begins on it and false when it ends, and keeps
// where the finger is.
class UI_APITest_Area : public platform::Component, public platform::DragHandler {
 public:
  ~UI_APITest_Area() override;

  // Made on first request; ends when the handle is destroyed.
  platform::CompletableSubject<bool>& StatusAsObservable();
  platform::Vector2 pointerPosition() const { return pointer_; }

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 private:
  std::unique_ptr<platform::CompletableSubject<bool>> status_;
  platform::Vector2 pointer_;
};

}  // namespace Test
