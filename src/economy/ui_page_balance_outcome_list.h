/*
 * Gives the withdrawals page its type name and a ScrollToTop that does nothing.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The writer's withdrawals.
class UI_Page_Balance_OutcomeList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_OutcomeList";

  void ScrollToTop() override {}
};

}  // namespace UI
