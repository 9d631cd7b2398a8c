#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new world's hashtags.
class UI_Page_MakeWorld_HashTag : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeWorld_HashTag";

  void ScrollToTop() override {}
};

}  // namespace UI
