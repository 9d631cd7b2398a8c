#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The settings menu.
class UI_Page_Settings : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings";

  void ScrollToTop() override {}
};

}  // namespace UI
