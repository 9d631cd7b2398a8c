#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Reporting content or a user.
class UI_Popup_Report : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Report";

  void ScrollToTop() override {}
};

}  // namespace UI
