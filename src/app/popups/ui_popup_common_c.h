#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// The reader survey question (yes/no).
class UI_Popup_Common_C : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_C";
};

}  // namespace UI
