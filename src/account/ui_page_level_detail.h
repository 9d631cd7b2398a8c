#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// My level and how it grows.
class UI_Page_LevelDetail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_LevelDetail";

  void ScrollToTop() override {}
};

}  // namespace UI
