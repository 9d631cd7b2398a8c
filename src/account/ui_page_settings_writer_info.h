#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The writer's information.
class UI_Page_Settings_WriterInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_WriterInfo";

  void ScrollToTop() override {}
};

}  // namespace UI
