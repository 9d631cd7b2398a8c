#include "platform/scene/text_style.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {

bool TextStyle::CatchesRaycast() const {
  if (!raycastTarget) return false;
  const Text* label = gameObject().GetComponent<Text>();
  return !label || label->color.a > 0;
}

TextStyle& TextStyle::Of(Text& label) {
  if (TextStyle* style = label.gameObject().GetComponent<TextStyle>()) return *style;
  return *label.gameObject().AddComponent<TextStyle>();
}

float TextStyle::LineSpacingOf(const Text& label) {
  const TextStyle* style = label.gameObject().GetComponent<TextStyle>();
  return style ? std::max(0.f, style->lineSpacing) : 1.f;
}

}  // namespace platform
