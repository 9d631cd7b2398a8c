#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A novel's settings.
class UI_Page_NovelEdit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelEdit";

  void ScrollToTop() override {}
};

}  // namespace UI
