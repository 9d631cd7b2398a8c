#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The chapter viewer.
class UI_Page_Chapter_Viewer : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Chapter_Viewer";

  void ScrollToTop() override {}
};

}  // namespace UI
