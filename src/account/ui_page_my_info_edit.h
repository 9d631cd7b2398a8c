/*
 * Declares the profile page as a Base view whose ScrollToTop does nothing.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Editing my profile.
class UI_Page_My_InfoEdit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_My_InfoEdit";

  void ScrollToTop() override {}
};

}  // namespace UI
