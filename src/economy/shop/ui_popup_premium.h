#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The premium offer.
class UI_Popup_Premium : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Premium";

  void ScrollToTop() override {}
};

}  // namespace UI
