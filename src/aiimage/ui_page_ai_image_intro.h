#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The introduction of the AI image maker.
class UI_Page_AIimage_Intro : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Intro";

  void ScrollToTop() override {}
};

}  // namespace UI
