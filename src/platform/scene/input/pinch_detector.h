#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"

namespace platform {

// Tells two-finger pinches over its rectangle. A pinch starts in the first frame in which two fingers are down and
// both are over the rectangle; from then on, every frame in which the distance between the two changes reports the
// ratio of the new distance to the one before (above 1 when they spread). Lifting either finger ends it.
class PinchDetector : public Component {
 public:
  Subject<float>& onPinch() { return onPinch_; }
  bool isPinching() const { return pinching_; }

 protected:
  void Update() override;
  void OnDisable() override { pinching_ = false; }

 private:
  Subject<float> onPinch_;
  bool pinching_ = false;
  float lastDistance_ = 0;
};

}  // namespace platform
