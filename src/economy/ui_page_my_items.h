/*
 * Gives the items page its type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// My items.
class UI_Page_MyItems : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MyItems";

  void ScrollToTop() override {}
};

}  // namespace UI
