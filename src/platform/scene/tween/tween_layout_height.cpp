#include "platform/scene/tween/tween_layout_height.h"

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"

namespace platform {

void TweenLayoutHeight::Sample(float f) {
  value_ = Lerp(from, to, f);
  if (auto* element = gameObject().GetComponent<LayoutElement>()) element->preferredHeight = value_;
}

}  // namespace platform
