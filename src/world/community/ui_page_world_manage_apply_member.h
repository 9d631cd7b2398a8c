#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The applicants of a world.
class UI_Page_World_Manage_ApplyMember : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Manage_ApplyMember";

  void ScrollToTop() override {}
};

}  // namespace UI
