#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Waiting for the AI images.
class UI_Page_AIimage_Loading : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Loading";

  void ScrollToTop() override {}
};

}  // namespace UI
