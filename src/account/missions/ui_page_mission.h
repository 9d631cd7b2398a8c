#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Missions and achievements.
class UI_Page_Mission : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Mission";

  void ScrollToTop() override {}
};

}  // namespace UI
