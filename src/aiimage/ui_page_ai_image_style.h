#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The AI image's style.
class UI_Page_AIimage_Style : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Style";

  void ScrollToTop() override {}
};

}  // namespace UI
