#pragma once

#include "app/popups/ui_popup_common_input.h"

namespace UI {

// The plain input popup.
class UI_Popup_Common_F : public UI_Popup_Common_Input {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_F";
};

}  // namespace UI
