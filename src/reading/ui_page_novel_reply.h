#pragma once

#include <string_view>

#include "app/views/ui_base.h"

namespace UI {

// The replies to one chapter comment.
class UI_Page_NovelReply : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelReply";

  void ScrollToTop() override {}
};

}  // namespace UI
