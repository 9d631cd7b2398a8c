#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The story stage of a chapter.
class UI_Page_ChapterWriting_Situation : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_ChapterWriting_Situation";

  void ScrollToTop() override {}
};

}  // namespace UI
