#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The creator's dashboard.
class UI_Page_Dashboard : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Dashboard";

  void ScrollToTop() override {}
};

}  // namespace UI
