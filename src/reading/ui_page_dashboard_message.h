#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// One story's reader messages on the dashboard.
class UI_Page_Dashboard_Message : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard_Message";

  void ScrollToTop() override {}
};

}  // namespace UI
