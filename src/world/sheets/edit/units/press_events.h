#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"

// Reports a finger going down on its element and lifting again (a button that acts while it is held).
class PressEvents : public platform::Component, public platform::PointerDownHandler, public platform::PointerUpHandler {
 public:
  platform::Subject<>& onDown() { return onDown_; }
  platform::Subject<>& onUp() { return onUp_; }

  void OnPointerDown(const platform::PointerEventData&) override { onDown_.OnNext(); }
  void OnPointerUp(const platform::PointerEventData&) override { onUp_.OnNext(); }

 private:
  platform::Subject<> onDown_;
  platform::Subject<> onUp_;
};
