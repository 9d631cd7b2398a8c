/*
 * Gives the income page its type name and a ScrollToTop that does nothing.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The writer's income.
class UI_Page_Balance_IncomeList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_IncomeList";

  void ScrollToTop() override {}
};

}  // namespace UI
