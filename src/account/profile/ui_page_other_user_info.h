#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Another user's profile.
class UI_Page_OtherUser_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_OtherUser_Info";

  void ScrollToTop() override {}
};

}  // namespace UI
