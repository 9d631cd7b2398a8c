#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Choosing how to pay.
class UI_Page_Payment_Select : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Payment_Select";

  void ScrollToTop() override {}
};

}  // namespace UI
