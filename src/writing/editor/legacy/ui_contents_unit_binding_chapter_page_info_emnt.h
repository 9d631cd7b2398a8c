#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// A row of a page bound into a chapter, in the chapter's page list.
class UI_ContentsUnit_Binding_ChapterPageInfoEmnt : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Binding_ChapterPageInfoEmnt";
  static constexpr float kRowHeight = 180;

  platform::Text* txtChapterPageNum = nullptr;
  // Nothing tells when a bound page was written.
  platform::Text* txtDayBefore = nullptr;
  platform::Text* txtContent = nullptr;

  // A missing record leaves the row as it is.
  void SetData(const BindPageInfo* data);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
