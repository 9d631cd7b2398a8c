/*
 * Declares a view that BuildTemplate assembles and InitData fills, with null pointers for the
 * parts that were not built.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_Binding_BindedChapterEmnt;
class UI_ContentsUnit_Binding_ChapterPageInfoEmnt;

// The pages of one bound chapter: the chapter as its header, then a row a page.
class UI_Content_Binding_ChapterPageInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Content_Binding_ChapterPageInfo";
  // The position InitData gives bindChapterPageEmnt after hiding it.
  static constexpr platform::Vector2 kTemplateParkedAt{0, 1000};

  platform::GameObject* bindChapterPageEmnt = nullptr;
  platform::GameObject* scrollPageContent = nullptr;
  platform::GameObject* scrollPage = nullptr;
  UI_ContentsUnit_Binding_BindedChapterEmnt* chapterHeader = nullptr;
  // Rows built so far, in page order. After five pages, a fill with two reuses the first two rows
  // and hides three.
  std::vector<UI_ContentsUnit_Binding_ChapterPageInfoEmnt*> pagePool;

  void InitData(const ChapterInfo* chapter, const std::vector<BindPageInfo>& pages);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
