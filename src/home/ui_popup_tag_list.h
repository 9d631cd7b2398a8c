#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The works of a tag.
class UI_Popup_TagList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_TagList";

  void ScrollToTop() override {}
};

}  // namespace UI
