#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// My join applications to worlds.
class UI_Page_World_RequestList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_RequestList";

  void ScrollToTop() override {}
};

}  // namespace UI
