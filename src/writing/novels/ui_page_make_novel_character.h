#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new novel's characters.
class UI_Page_MakeNovel_Character : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Character";

  void ScrollToTop() override {}
};

}  // namespace UI
