#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The viewer of a character sheet (a page view despite its name).
class UI_Popup_World_Category_Detail_V2 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_World_Category_Detail_V2";

  void ScrollToTop() override {}
};

}  // namespace UI
