#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The recommended stories of a home tab.
class UI_Page_RecommendStory : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_RecommendStory";

  void ScrollToTop() override {}
};

}  // namespace UI
