#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The notice list.
class UI_Page_Settings_Notice : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_Notice";

  void ScrollToTop() override {}
};

}  // namespace UI
