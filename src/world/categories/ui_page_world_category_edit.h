#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world page in the single-form editor.
class UI_Page_WorldCategory_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Edit";

  void ScrollToTop() override {}
};

}  // namespace UI
