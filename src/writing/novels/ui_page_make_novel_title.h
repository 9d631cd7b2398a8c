#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new novel's title.
class UI_Page_MakeNovel_Title : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Title";

  void ScrollToTop() override {}
};

}  // namespace UI
