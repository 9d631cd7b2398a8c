#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// Network and download errors. Its template ships with the app, so start-up can show it before
// any asset bundle is loaded.
class UI_Popup_Common_Embedded : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_Embedded";
};

}  // namespace UI
