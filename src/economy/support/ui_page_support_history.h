#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The support history.
class UI_Page_Support_History : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Support_History";

  void ScrollToTop() override {}
};

}  // namespace UI
