#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// Search by world, book, writer and tag.
class UI_Page_Search : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Search";

  void ScrollToTop() override {}
};

}  // namespace UI
