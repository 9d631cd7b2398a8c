#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// An AI image as a photo card.
class UI_Page_AIimage_Photocard : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Photocard";

  void ScrollToTop() override {}
};

}  // namespace UI
