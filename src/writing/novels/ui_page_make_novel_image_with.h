#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new novel's cover, written together.
class UI_Page_MakeNovel_Image_With : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Image_With";

  void ScrollToTop() override {}
};

}  // namespace UI
