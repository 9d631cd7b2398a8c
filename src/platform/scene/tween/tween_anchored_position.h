#pragma once

#include "platform/scene/math.h"
#include "platform/scene/tween/easing.h"
#include "platform/scene/tween/tween.h"

namespace platform {

// Moves its rectangle's anchored position from `from` to `to`, the factor eased by `ease`.
class TweenAnchoredPosition : public Tweener {
 public:
  Vector2 from, to;
  Ease ease = Ease::Linear;

 protected:
  void Sample(float f) override;
};

}  // namespace platform
