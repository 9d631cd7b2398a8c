#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The first page of a new world's category.
class UI_Page_World_Add_New : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Add_New";

  void ScrollToTop() override {}
};

}  // namespace UI
