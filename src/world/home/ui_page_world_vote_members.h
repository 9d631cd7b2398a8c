#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The voters of a world's vote widget.
class UI_Page_World_Vote_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Vote_Members";

  void ScrollToTop() override {}
};

}  // namespace UI
