/*
 * Stores an input's text and keeps its label and hint in step with it. Typed text is cut to the
 * limit first and then takes the same path as text set by code.
 */
#include "app/zr_input_field.h"

#include "platform/scene/game_object.h"
#include "platform/text/utf16.h"

void ZRInputField::SetText(std::string text, bool invokeTextChangeEvent) {
  text_ = std::move(text);
  Refresh();
  // Raised last, so subscribers find the label and hint already updated.
  if (invokeTextChangeEvent) onValueChanged_.OnNext(text_);
}

void ZRInputField::SetTextFromUser(std::string text) {
  if (characterLimit_ > 0 && platform::text::Utf16Length(text) > static_cast<size_t>(characterLimit_))
    text = platform::text::CutToUtf16Units(text, static_cast<size_t>(characterLimit_));
  SetText(std::move(text), true);
}

int ZRInputField::CharacterCount() const { return static_cast<int>(platform::text::Utf16Length(text_)) + 1; }

void ZRInputField::SetPlaceHolderText(std::string text) {
  if (placeholder) placeholder->text = std::move(text);
}

void ZRInputField::Refresh() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}
