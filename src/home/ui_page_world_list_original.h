#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The original worlds of a home tab.
class UI_Page_WorldList_Original : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldList_Original";

  void ScrollToTop() override {}
};

}  // namespace UI
