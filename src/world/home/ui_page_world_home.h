#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's home page.
class UI_Page_World_Home : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Home";

  void ScrollToTop() override {}
};

}  // namespace UI
