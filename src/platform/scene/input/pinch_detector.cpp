/*
 * Keeps the finger distance of the previous frame and sends subscribers the ratio of the new
 * distance to it.
 */
#include "platform/scene/input/pinch_detector.h"

#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"

namespace platform {

void PinchDetector::Update() {
  PointerInput& pointers = Runtime::Instance().scene().pointers();
  if (pointers.touchCount() < 2) {
    pinching_ = false;
    return;
  }
  const Touch a = pointers.GetTouch(0);
  const Touch b = pointers.GetTouch(1);
  const float distance = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
  if (!pinching_) {
    const Rect area = transform().worldRect();
    // The rectangle is tested only at the start, so a pinch under way goes on when the fingers
    // slide outside.
    if (!area.Contains(a.position) || !area.Contains(b.position)) return;
    pinching_ = true;
    // The first frame only records a distance. Going from 200 to 225 in the next one sends 1.125.
    lastDistance_ = distance;
    return;
  }
  if (distance == lastDistance_) return;
  // Fingers on the same spot give no ratio; the next distance counts from there.
  const float before = lastDistance_;
  lastDistance_ = distance;
  if (before > 0) onPinch_.OnNext(distance / before);
}

}  // namespace platform
