/*
 * Declares a view that adds only a type name and a ScrollToTop that does nothing.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's settings.
class UI_Page_Edit_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Edit_World";

  void ScrollToTop() override {}
};

}  // namespace UI
