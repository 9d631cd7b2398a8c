#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's visitors of the day.
class UI_Page_World_Daily_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Daily_Members";

  void ScrollToTop() override {}
};

}  // namespace UI
