#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A character sheet's editor.
class UI_Page_WorldCategory_Edit_V2 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Edit_V2";

  void ScrollToTop() override {}
};

}  // namespace UI
