#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Choosing the kind of a new category.
class UI_Page_World_Detail_Category : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Detail_Category";

  void ScrollToTop() override {}
};

}  // namespace UI
