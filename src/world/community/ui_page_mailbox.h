/*
 * Declares a view whose own code is a type name and an empty ScrollToTop.
 */
#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The postbox.
class UI_Page_Mailbox : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Mailbox";

  void ScrollToTop() override {}
};

}  // namespace UI
