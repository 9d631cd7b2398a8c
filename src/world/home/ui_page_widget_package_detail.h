/*
 * Declares a page type derived from Base, with a fixed type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// One widget package.
class UI_Page_Widget_Package_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Widget_Package_Detail";

  void ScrollToTop() override {}
};

}  // namespace UI
