#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new world's introduction.
class UI_Page_MakeWorld_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_Introduce";

  void ScrollToTop() override {}
};

}  // namespace UI
