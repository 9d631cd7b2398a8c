#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The replies to one comment of a world page.
class UI_Page_WorldCategory_Reply : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Reply";

  void ScrollToTop() override {}
};

}  // namespace UI
