#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The AI images made.
class UI_Page_AIimage_Result : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Result";

  void ScrollToTop() override {}
};

}  // namespace UI
