#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A world's cover edited.
class UI_Page_EditWorld_Image : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditWorld_Image";

  void ScrollToTop() override {}
};

}  // namespace UI
