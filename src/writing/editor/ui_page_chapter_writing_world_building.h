#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The world-building entries of a chapter.
class UI_Page_ChapterWriting_WorldBuilding : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_ChapterWriting_WorldBuilding";

  void ScrollToTop() override {}
};

}  // namespace UI
