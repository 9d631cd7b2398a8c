#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The item shop.
class UI_Page_Shop : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Shop";

  void ScrollToTop() override {}
};

}  // namespace UI
