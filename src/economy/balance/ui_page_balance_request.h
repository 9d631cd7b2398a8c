#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A withdrawal request.
class UI_Page_Balance_Request : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_Request";

  void ScrollToTop() override {}
};

}  // namespace UI
