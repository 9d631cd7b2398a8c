#pragma once

#include "app/popups/ui_popup_common_a.h"

namespace UI {

// One text, shown in the body; the template carries its own title.
class UI_Popup_Common_AB : public UI_Popup_Common_A {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_AB";

  void SetTitle(const std::string&) override {}
  UI_Popup_Default* Set(const std::string& txtContents, ePopupBtnType btnType) {
    return UI_Popup_Default::Set("", txtContents, btnType);
  }
  using UI_Popup_Default::Set;
};

}  // namespace UI
