#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// A row of a page waiting to be bound: its chapter and page number, when it was written, and its text.
class UI_ContentsUnit_Binding_TargetPageEmnt : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Binding_TargetPageEmnt";
  static constexpr float kRowHeight = 180;

  platform::Text* txtChapterPageNum = nullptr;
  platform::Text* txtWriteDayBefore = nullptr;
  platform::Text* txtContent = nullptr;

  // A missing record leaves the row as it is.
  void SetData(const BindPageInfo* data);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
