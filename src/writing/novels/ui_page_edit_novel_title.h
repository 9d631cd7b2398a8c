#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// A novel's title edited.
class UI_Page_EditNovel_Title : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Title";

  void ScrollToTop() override {}
};

}  // namespace UI
