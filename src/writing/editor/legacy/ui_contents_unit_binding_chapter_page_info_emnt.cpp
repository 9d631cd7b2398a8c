/*
 * Fills a row with a bound page's number and text, and builds the row's template with the
 * component's pointers set to labels inside the returned tree.
 */
#include "writing/editor/legacy/ui_contents_unit_binding_chapter_page_info_emnt.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

// The heading is a text looked up by key, with the chapter and page numbers as its arguments. Each
// label is optional, and txtDayBefore keeps whatever text it has.
void UI_ContentsUnit_Binding_ChapterPageInfoEmnt::SetData(const BindPageInfo* data) {
  if (!data) return;
  if (txtChapterPageNum)
    txtChapterPageNum->text = TxtMgr::Get("Novel_Chapter_Page_Num", data->chapter_no, data->page_no);
  if (txtContent) txtContent->text = data->content;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Binding_ChapterPageInfoEmnt::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  auto* row = root->AddComponent<UI_ContentsUnit_Binding_ChapterPageInfoEmnt>();
  row->txtChapterPageNum = parts::Label("TxtChapterPageNum", root.get(), {-300, 60});
  row->txtDayBefore = parts::Label("TxtDayBefore", root.get(), {300, 60});
  row->txtContent = parts::Label("TxtContent", root.get(), {0, -20});
  return root;
}

}  // namespace UI
