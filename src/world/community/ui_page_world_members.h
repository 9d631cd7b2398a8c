/*
 * Declares a view whose own members are a type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's members.
class UI_Page_World_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Members";

  void ScrollToTop() override {}
};

}  // namespace UI
