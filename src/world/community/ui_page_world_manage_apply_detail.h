#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// One join application of a world.
class UI_Page_World_Manage_ApplyDetail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Manage_ApplyDetail";

  void ScrollToTop() override {}
};

}  // namespace UI
