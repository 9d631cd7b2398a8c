#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "world/sheets/ui_contents_page_comment_button.h"

namespace UI {

// The viewer of a character sheet (a page view despite its name).
class UI_Popup_World_Category_Detail_V2 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_World_Category_Detail_V2";

  UI_Contents_PageCommentButton* commentButton = nullptr;

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate() {
    return BuildViewerWithCommentButton<UI_Popup_World_Category_Detail_V2>();
  }
};

}  // namespace UI
