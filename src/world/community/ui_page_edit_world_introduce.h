#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's introduction edited.
class UI_Page_EditWorld_Introduce : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditWorld_Introduce";

  void ScrollToTop() override {}
};

}  // namespace UI
