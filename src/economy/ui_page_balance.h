#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The writer's balance.
class UI_Page_Balance : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance";

  void ScrollToTop() override {}
};

}  // namespace UI
