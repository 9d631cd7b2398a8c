#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The chapter editor's web page.
class UI_Page_Writing_Editor : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writing_Editor";

  void ScrollToTop() override {}
};

}  // namespace UI
