#pragma once

#include "app/popups/ui_popup_common_g.h"

namespace UI {

// Labelled rows under a description (a rejected novel's status and its reason).
class UI_Popup_Common_G2 : public UI_Popup_Common_G {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_G2";

  platform::Text* desc = nullptr;

  using UI_Popup_Common_G::SetTexts;
  UI_Popup_Common_G2* SetTexts(const std::string& descText, const std::vector<std::string>& title,
                               const std::vector<std::string>& content);
};

}  // namespace UI
