#pragma once

#include "app/popups/ui_popup_common_input.h"

namespace UI {

// Naming a new world category: yes/no with a short typed name.
class UI_Popup_Common_E : public UI_Popup_Common_Input {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_E";

 protected:
  std::string_view PlaceHolderKey() const override { return "PlaceHolder_Input_Category"; }
};

}  // namespace UI
