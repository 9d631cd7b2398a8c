#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Writer registration.
class UI_Page_Writer_Register : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writer_Register";

  void ScrollToTop() override {}
};

}  // namespace UI
