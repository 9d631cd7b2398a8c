#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The widget package shop.
class UI_Page_Widget_Package : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Widget_Package";

  void ScrollToTop() override {}
};

}  // namespace UI
