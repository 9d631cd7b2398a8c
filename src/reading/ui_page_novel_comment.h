#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The comments of a chapter.
class UI_Page_NovelComment : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelComment";

  void ScrollToTop() override {}
};

}  // namespace UI
