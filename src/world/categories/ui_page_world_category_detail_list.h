#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The page list of a world's category.
class UI_Page_World_Category_Detail_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Category_Detail_List";

  void ScrollToTop() override {}
};

}  // namespace UI
