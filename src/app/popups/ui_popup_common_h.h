#pragma once

#include "app/popups/ui_popup_common.h"

namespace UI {

// Why an account is blocked, with an extra description line. The template carries its own title.
class UI_Popup_Common_H : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_H";

  platform::Text* textAdditionalDesc = nullptr;

  platform::Text* TextAdditionalDesc() const { return textAdditionalDesc; }
  void SetTitle(const std::string&) override {}
};

}  // namespace UI
