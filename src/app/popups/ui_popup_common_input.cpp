#include "app/popups/ui_popup_common_input.h"

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void UI_Popup_Common_Input::SetTitle(const std::string& text) {
  if (title) title->text = text;
}

void UI_Popup_Common_Input::SetPosition() {
  if (rtTitle) rtTitle->anchoredPosition = {storedTitlePos.x, storedTitlePos.y - kPositionShift};
}

std::string UI_Popup_Common_Input::GetInputValue() const { return inputField ? inputField->Text() : std::string(); }

UI_Popup_Common_Input* UI_Popup_Common_Input::SetMaxTextCount(int maxCount) {
  charMaxCount = maxCount;
  if (inputField) inputField->SetCharacterLimit(maxCount);
  return this;
}

void UI_Popup_Common_Input::OnEnable() {
  UI_Popup_Default::OnEnable();
  if (!inputField) return;
  inputField->SetText("");
  // Set on every showing, so a text table loaded after the popup was made is still used.
  if (!PlaceHolderKey().empty()) inputField->SetPlaceHolderText(TxtMgr::Get(PlaceHolderKey()));
}

void UI_Popup_Common_Input::Update() {
  // The renderer counts its end-of-text character too, hence the one taken off.
  if (textMaxCount && inputField)
    textMaxCount->text = TxtMgr::Get("TextInput_Count", inputField->CharacterCount() - 1, charMaxCount);
}

}  // namespace UI
