#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// A second plain layout of the common popup.
class UI_Popup_Common_D : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_D";
};

}  // namespace UI
