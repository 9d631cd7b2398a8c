/*
 * Implements the masking and measuring of labels, sprite lookup by name, and the switching of
 * toggles. A toggle's public setters go through Set, which applies the group's rules and then
 * calls Apply to change the state; the group calls Apply directly for its other members.
 */
#include "platform/scene/widgets.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/toggle_group.h"
#include "platform/text/fixed_text_measurer.h"
#include "platform/text/rich_text.h"
#include "platform/text/utf16.h"

namespace platform {

std::string Text::Masked(std::string_view shown) {
  std::string masked;
  size_t pos = 0;
  while (pos < shown.size()) {
    // Moves pos past a whole code point, so a three-byte character gives one mark, not three.
    text::NextCodePoint(shown, pos);
    masked += '*';
  }
  return masked;
}

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::string> sprites) : name_(std::move(name)) {
  for (auto& s : sprites) names_.insert(std::move(s));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  if (!names_.count(spriteName)) return nullptr;
  // Each call makes a new Sprite with an empty rectangle, so pointers from two lookups of one name
  // differ.
  return std::make_shared<Sprite>(Sprite{spriteName});
}

void SpriteAtlas::Add(const std::string& spriteName) { names_.insert(spriteName); }

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->Unregister(this);
  group_ = group;
  if (!group_) return;
  group_->Register(this);
  if (isOn_) group_->NotifyToggleOn(this, false);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) {
    // The value is unchanged, but a silent set still brings the graphic in line with it, for
    // instance when the graphic was assigned later.
    if (!notify && graphic) graphic->SetActive(on);
    return;
  }
  if (!on && group_ && !group_->allowSwitchOff) return;
  // The others go off before this one reports, so a listener sees the old choice leave first.
  if (on && group_) group_->NotifyToggleOn(this, notify);
  Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
  // Checked again because listeners run by the group's switching may already have set this toggle.
  if (on == isOn_) return;
  isOn_ = on;
  if (graphic) graphic->SetActive(on);
  // Raised last, so a listener reading isOn() gets the new value.
  if (notify) onValueChanged_.OnNext(on);
}

text::TextSize Text::preferredSize() const {
  const std::string shown = text::StripRichTextTags(text);
  // Without a running runtime, the fixed measurer still gives a size.
  if (Runtime* runtime = Runtime::TryInstance()) return runtime->textMeasurer().Measure(shown, fontSize);
  text::FixedTextMeasurer fixed;
  return fixed.Measure(shown, fontSize);
}

}  // namespace platform
