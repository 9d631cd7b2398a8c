/*
 * Keeps a field's text, label and placeholder in step, and ties its focus to the software
 * keyboard.
 */
#include "platform/scene/input_field.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"

namespace platform {

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable || !isActiveAndEnabled()) return;
  // Without a runtime there is no keyboard to show, but the field still takes focus.
  if (Runtime* runtime = Runtime::TryInstance()) runtime->keyboard().Show(*this, Ref());
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so a repeated call returns early and hides nothing twice.
  focused_ = false;
  if (Runtime* runtime = Runtime::TryInstance()) runtime->keyboard().Hide(*this);
}

}  // namespace platform
