#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A list of worlds.
class UI_Page_WorldList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldList";

  void ScrollToTop() override {}
};

}  // namespace UI
