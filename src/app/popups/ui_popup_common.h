#pragma once

#include "app/popups/ui_popup_default.h"

namespace UI {

// The plain common popup: SetTitle sets the title text; SetPosition moves title and body down.
class UI_Popup_Common : public UI_Popup_Default {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common";
  static constexpr float kPositionShift = 20;

  void SetTitle(const std::string& text) override;
  void SetPosition() override;
};

}  // namespace UI
