#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The frequently asked questions.
class UI_Page_Settings_FAQ : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_FAQ";

  void ScrollToTop() override {}
};

}  // namespace UI
