#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The world step of the novel wizard.
class UI_Page_MakeNovel_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_World";

  void ScrollToTop() override {}
};

}  // namespace UI
