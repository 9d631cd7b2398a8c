#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The new novel's notice.
class UI_Page_MakeNovel_Notice : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Notice";

  void ScrollToTop() override {}
};

}  // namespace UI
