#include "platform/scene/widgets.h"

#include "platform/runtime/runtime.h"
#include "platform/text/fixed_text_measurer.h"
#include "platform/text/rich_text.h"

namespace platform {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::string> sprites) : name_(std::move(name)) {
  for (auto& s : sprites) names_.insert(std::move(s));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  if (!names_.count(spriteName)) return nullptr;
  return std::make_shared<Sprite>(Sprite{spriteName});
}

void SpriteAtlas::Add(const std::string& spriteName) { names_.insert(spriteName); }

text::TextSize Text::preferredSize() const {
  const std::string shown = text::StripRichTextTags(text);
  if (Runtime* runtime = Runtime::TryInstance()) return runtime->textMeasurer().Measure(shown, fontSize);
  text::FixedTextMeasurer fixed;
  return fixed.Measure(shown, fontSize);
}

}  // namespace platform
