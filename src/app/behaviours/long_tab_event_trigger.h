#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"

// Raises onLongPress once when a press lasts strictly longer than durationThreshold seconds of game time. Lifting the
// finger or sliding it off the element ends the press.
class LongTabEventTrigger : public platform::Component,
                            public platform::PointerDownHandler,
                            public platform::PointerUpHandler,
                            public platform::PointerExitHandler {
 public:
  static constexpr float kDefaultDurationThreshold = 1;

  float durationThreshold = kDefaultDurationThreshold;
  platform::Subject<>& onLongPress() { return onLongPress_; }

  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData&) override { isPointerDown = false; }
  void OnPointerExit(const platform::PointerEventData&) override { isPointerDown = false; }

 protected:
  void Update() override;

 private:
  platform::Subject<> onLongPress_;
  bool isPointerDown = false;
  bool longPressTriggered = false;
  double timePressStarted = 0;
};
