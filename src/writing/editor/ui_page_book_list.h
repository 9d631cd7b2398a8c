#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The books to write a chapter in.
class UI_Page_Book_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Book_List";

  void ScrollToTop() override {}
};

}  // namespace UI
