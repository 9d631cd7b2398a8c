#include "platform/scene/tween/tween_anchored_position.h"

#include "platform/scene/rect_transform.h"

namespace platform {

void TweenAnchoredPosition::Sample(float f) {
  const float e = Evaluate(ease, f);
  transform().anchoredPosition = from + (to - from) * e;
}

}  // namespace platform
