#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// The yes/no popup: OpenPopupYesOrNo.
class UI_Popup_Common_B : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_B";
};

}  // namespace UI
