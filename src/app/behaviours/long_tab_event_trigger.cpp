/*
 * Times a press by polling: pointer events only set state, and Update compares the clock with the
 * start.
 */
#include "app/behaviours/long_tab_event_trigger.h"

#include "platform/runtime/runtime.h"

void LongTabEventTrigger::OnPointerDown(const platform::PointerEventData&) {
  timePressStarted = platform::Runtime::Instance().time().time;
  isPointerDown = true;
  longPressTriggered = false;
}

void LongTabEventTrigger::Update() {
  if (!isPointerDown || longPressTriggered) return;
  if (platform::Runtime::Instance().time().time - timePressStarted > durationThreshold) {
    // Set before the event goes out, so the press already counts as used while subscribers run.
    longPressTriggered = true;
    onLongPress_.OnNext();
  }
}
