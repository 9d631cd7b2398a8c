#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The sign-in account, sign-out and account deletion.
class UI_Page_Settings_LoginInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_LoginInfo";

  void ScrollToTop() override {}
};

}  // namespace UI
