#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The comments of a world page.
class UI_Page_WorldCategory_Comment : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Comment";

  void ScrollToTop() override {}
};

}  // namespace UI
