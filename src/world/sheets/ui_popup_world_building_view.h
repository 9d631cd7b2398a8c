#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The viewer of a world-building page (a page view despite its name).
class UI_Popup_WorldBuilding_View : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_WorldBuilding_View";

  void ScrollToTop() override {}
};

}  // namespace UI
