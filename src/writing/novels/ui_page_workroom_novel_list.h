#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The workroom's novels.
class UI_Page_Workroom_Novel_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Workroom_Novel_List";

  void ScrollToTop() override {}
};

}  // namespace UI
