#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// One achievement in detail.
class UI_Page_Achievement_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Achievement_Detail";

  void ScrollToTop() override {}
};

}  // namespace UI
