#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Publishing a chapter.
class UI_Page_Writing_Publish : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writing_Publish";

  void ScrollToTop() override {}
};

}  // namespace UI
