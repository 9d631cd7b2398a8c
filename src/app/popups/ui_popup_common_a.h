#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// Title, body and a confirm button: OpenPopupNormal.
class UI_Popup_Common_A : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_A";
};

}  // namespace UI
