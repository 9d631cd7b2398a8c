#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The replies to one talk entry.
class UI_Page_World_Reply : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Reply";

  void ScrollToTop() override {}
};

}  // namespace UI
