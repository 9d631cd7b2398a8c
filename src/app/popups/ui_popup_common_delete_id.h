#pragma once

#include "app/popups/ui_popup_common_input.h"

namespace UI {

// Account deletion: the user types their nickname to confirm.
class UI_Popup_Common_deleteID : public UI_Popup_Common_Input {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_deleteID";

 protected:
  std::string_view PlaceHolderKey() const override { return "Placeholder_del_Account"; }
};

}  // namespace UI
