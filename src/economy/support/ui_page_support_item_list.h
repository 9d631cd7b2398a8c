#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Supporting a writer with items.
class UI_Page_SupportItem_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_SupportItem_List";

  void ScrollToTop() override {}
};

}  // namespace UI
