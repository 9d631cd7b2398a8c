#pragma once

#include <string>

#include "app/popups/ui_popup_default.h"

class ZRInputField;

namespace UI {

// The base of the popups that ask for a typed text; never opened itself. The input starts empty
// each time the popup is shown, and a counter label (when the template has one) follows it.
class UI_Popup_Common_Input : public UI_Popup_Default {
 public:
  static constexpr float kPositionShift = 20;

  ZRInputField* inputField = nullptr;
  platform::Text* textMaxCount = nullptr;
  int charMaxCount = 0;

  void SetTitle(const std::string& text) override;
  // The body stays where the input field is laid out; only the title moves.
  void SetPosition() override;

  std::string GetInputValue() const;
  UI_Popup_Common_Input* SetMaxTextCount(int maxCount);

 protected:
  void OnEnable() override;
  void Update() override;
  // The text key of the input's hint; none for the plain input popup.
  virtual std::string_view PlaceHolderKey() const { return {}; }
};

}  // namespace UI
