#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The push notification settings.
class UI_Page_Settings_PushNoti : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_PushNoti";

  void ScrollToTop() override {}
};

}  // namespace UI
