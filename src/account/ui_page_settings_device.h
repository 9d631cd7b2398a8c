#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The device settings.
class UI_Page_Settings_Device : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_Device";

  void ScrollToTop() override {}
};

}  // namespace UI
