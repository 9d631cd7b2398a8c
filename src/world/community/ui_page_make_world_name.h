#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The name step of the make-world wizard.
class UI_Page_MakeWorld_Name : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_Name";

  void ScrollToTop() override {}
};

}  // namespace UI
