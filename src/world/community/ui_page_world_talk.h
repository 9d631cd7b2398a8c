#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's talk board.
class UI_Page_World_Talk : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Talk";

  void ScrollToTop() override {}
};

}  // namespace UI
