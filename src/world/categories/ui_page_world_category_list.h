#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's categories, managed.
class UI_Page_World_Category_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Category_List";

  void ScrollToTop() override {}
};

}  // namespace UI
