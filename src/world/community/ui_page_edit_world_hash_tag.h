#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's hashtags edited.
class UI_Page_EditWorld_HashTag : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditWorld_HashTag";

  void ScrollToTop() override {}
};

}  // namespace UI
