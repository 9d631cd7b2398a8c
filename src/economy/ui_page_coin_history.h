/*
 * Gives the history page its type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The coin history.
class UI_Page_Coin_History : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Coin_History";

  void ScrollToTop() override {}
};

}  // namespace UI
