#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A book's page.
class UI_Page_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel";

  void ScrollToTop() override {}
};

}  // namespace UI
