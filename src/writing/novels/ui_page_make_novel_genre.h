#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new novel's genres.
class UI_Page_MakeNovel_Genre : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Genre";

  void ScrollToTop() override {}
};

}  // namespace UI
