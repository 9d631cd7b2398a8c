#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world-building sheet's editor.
class UI_Page_WorldBuilding_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldBuilding_Edit";

  void ScrollToTop() override {}
};

}  // namespace UI
