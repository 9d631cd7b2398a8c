#pragma once

#include "platform/scene/tween/tween.h"

namespace platform {

// Animates the preferred height of the object's LayoutElement from `from` to `to`, for a fold-out that the
// layout group around it follows. Without a LayoutElement it changes nothing.
class TweenLayoutHeight : public Tweener {
 public:
  float from = 0, to = 0;
  float value() const { return value_; }

 protected:
  void Sample(float f) override;

 private:
  float value_ = 0;
};

}  // namespace platform
