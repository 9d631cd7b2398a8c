#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's weekly member ranks.
class UI_Page_UserRanking : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_UserRanking";

  void ScrollToTop() override {}
};

}  // namespace UI
