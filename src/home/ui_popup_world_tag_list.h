#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The list of the worlds that carry one tag.
class UI_Popup_WorldTagList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_WorldTagList";

  void ScrollToTop() override {}
};

}  // namespace UI
