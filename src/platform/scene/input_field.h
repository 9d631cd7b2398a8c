#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/software_keyboard.h"
#include "platform/scene/widgets.h"

namespace platform {

// The UI toolkit's own text input (not the native-keyboard control). A tap focuses it and shows the
// software keyboard; it loses focus when deactivated, switched off, or when another input takes the
// keyboard.
class InputField : public Component, public PointerClickHandler, public RaycastTarget, public KeyboardClient {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  bool interactable = true;
  // Whether the platform's separate line above the keyboard, which echoes the typed text, stays hidden.
  bool shouldHideMobileInput = false;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  bool Interactable() const override { return interactable; }
  void OnPointerClick() override { ActivateInputField(); }
  bool CatchesRaycast() const override { return true; }

 protected:
  void OnDisable() override { DeactivateInputField(); }

 private:
  void OnKeyboardTaken() override { focused_ = false; }

  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
