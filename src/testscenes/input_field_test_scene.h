#pragma once

#include <string>

#include "platform/scene/component.h"

class CopyInputField_TMP;

namespace platform {
class Button;
class CanvasScaler;
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

// What both input test scenes hold: the field with its scroll bar, the labels, the bottom menu and the print button.
class InputFieldTestParts : public platform::Component {
 public:
  // The lower offsets sit this far from the keyboard.
  static constexpr float kKeyboardGap = 230;

  platform::CanvasScaler* cs = nullptr;
  CopyInputField_TMP* if1 = nullptr;
  // The field's vertical scroll bar.
  platform::RectTransform* verticalScrollbar = nullptr;
  platform::Text* posInfoText = nullptr;
  platform::Text* debugText = nullptr;
  platform::RectTransform* bottomMenu = nullptr;
  platform::GameObject* dragMastObject = nullptr;
  platform::Button* printSelectStringButton = nullptr;
  bool keyboardVisibleTrueChecked = false;
  float posOrgY = 0;
  std::string defaultText;
  // The lower offsets of the field and of its scroll bar when the scene started.
  float orgY1 = 0;
  float orgY2 = 0;

  // What activating the field logs: no keyboard, a keyboard shown with the selection's anchor, or none shown.
  static std::string ActivationMessage(bool hasKeyboard, bool shown, int anchor);
};

// The rich-text input test scene: the field and its scroll bar end 230 below their first place plus the software
// keyboard, the bottom menu rides on it, and the info label reads its height; buttons print the selection, hide the
// keyboard, flip whether touches outside the keyboard close it, and put italic, bold and underline tags at the caret.
class InputFieldTestScene : public InputFieldTestParts {
 public:
  platform::Button* toggleOutsideTouchClose = nullptr;
  platform::Button* hideKeyboardButton = nullptr;
  platform::Button* italicButton = nullptr;
  platform::Button* boldButton = nullptr;
  platform::Button* underlineButton = nullptr;
  // Whether a touch outside the keyboard is kept from what lies below it; off at start.
  bool consumesOutsideTouches = false;

  // The info label for a keyboard of height h and the field's lower offset.
  static std::string InfoText(int h, bool shown, float fieldBottom);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Update() override;
};

// The same input test beside a web view: the field and scroll bar end 230 above the keyboard, the bottom menu rides
// on it, and only the activation message (on the debug label) and the selection print are there.
class InputFieldTestSceneWebView : public InputFieldTestParts {
 protected:
  void Awake() override;

 private:
  void Update() override;
};
