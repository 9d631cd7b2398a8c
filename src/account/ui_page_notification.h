/*
 * Declares the notification page as a Base view whose ScrollToTop does nothing.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The notification list.
class UI_Page_Notification : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Notification";

  void ScrollToTop() override {}
};

}  // namespace UI
