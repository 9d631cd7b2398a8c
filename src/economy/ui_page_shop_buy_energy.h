/*
 * Gives the energy page its type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Buying energy.
class UI_Page_Shop_Buy_Energy : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Shop_Buy_Energy";

  void ScrollToTop() override {}
};

}  // namespace UI
