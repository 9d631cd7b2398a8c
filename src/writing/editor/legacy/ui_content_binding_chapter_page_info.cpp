/*
 * Shows a chapter's header and a column with one row for each of its pages. BuildTemplate makes
 * the parts and InitData fills them, drawing rows from a pool that outlives the call.
 */
#include "writing/editor/legacy/ui_content_binding_chapter_page_info.h"

#include "app/views/template_parts.h"
#include "writing/editor/legacy/binding_rows.h"
#include "writing/editor/legacy/ui_contents_unit_binding_binded_chapter_emnt.h"
#include "writing/editor/legacy/ui_contents_unit_binding_chapter_page_info_emnt.h"

namespace UI {

using platform::GameObject;

void UI_Content_Binding_ChapterPageInfo::InitData(const ChapterInfo* chapter, const std::vector<BindPageInfo>& pages) {
  // The row object from the template is not part of the pool, so it is hidden and parked away from
  // the list.
  if (bindChapterPageEmnt) {
    bindChapterPageEmnt->SetActive(false);
    if (bindChapterPageEmnt->parent() != &gameObject()) bindChapterPageEmnt->SetParent(&gameObject());
    bindChapterPageEmnt->transform().anchoredPosition = kTemplateParkedAt;
  }
  if (!chapter) return;
  if (chapterHeader) chapterHeader->SetData(*chapter, nullptr);
  if (pages.empty()) return;
  // Spare rows go under this object, outside the column. Each row is handed a pointer into the
  // caller's pages, valid only as long as that vector is.
  binding::FillRows(
      pagePool, scrollPage, &gameObject(), pages,
      [](UI_ContentsUnit_Binding_ChapterPageInfoEmnt& row, const BindPageInfo& page) { row.SetData(&page); });
  // Measured after the fill, when the surplus rows are hidden: three shown rows of 100 make 300.
  // Both the column and its content take that height, as the content is built with a height of 0.
  const float height = binding::ShownChildrenHeight(scrollPage);
  if (scrollPage) scrollPage->transform().sizeDelta.y = height;
  if (scrollPageContent) scrollPageContent->transform().sizeDelta.y = height;
}

std::unique_ptr<GameObject> UI_Content_Binding_ChapterPageInfo::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Content_Binding_ChapterPageInfo>();
  view->chapterHeader = BuildUnderParent<UI_ContentsUnit_Binding_BindedChapterEmnt>(root.get(), "ChapterHeader");
  view->scrollPageContent = parts::Place("ScrollPageContent", root.get(), {0, -200}, {1000, 0});
  view->scrollPage = GameObject::Create("ScrollPage", view->scrollPageContent);
  view->scrollPage->AddComponent<platform::VerticalLayoutGroup>();
  auto* rowTemplate = BuildUnderParent<UI_ContentsUnit_Binding_ChapterPageInfoEmnt>(root.get(), "BindChapterPageEmnt");
  view->bindChapterPageEmnt = rowTemplate ? &rowTemplate->gameObject() : nullptr;
  return root;
}

}  // namespace UI
