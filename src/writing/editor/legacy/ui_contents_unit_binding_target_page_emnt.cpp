/*
 * Fills a row with the number and text of a page waiting to be bound, and builds its template,
 * whose labels the component points to.
 */
#include "writing/editor/legacy/ui_contents_unit_binding_target_page_emnt.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void UI_ContentsUnit_Binding_TargetPageEmnt::SetData(const BindPageInfo* data) {
  if (!data) return;
  if (txtChapterPageNum)
    txtChapterPageNum->text = TxtMgr::Get("Novel_Chapter_Page_Num", data->chapter_no, data->page_no);
  // The same text goes to every page, whatever its record holds. It is set on each fill, unlike
  // the day label of the bound page's row, which SetData leaves alone.
  if (txtWriteDayBefore) txtWriteDayBefore->text = TxtMgr::Get("DayBefore_Empty");
  if (txtContent) txtContent->text = data->content;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Binding_TargetPageEmnt::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  auto* row = root->AddComponent<UI_ContentsUnit_Binding_TargetPageEmnt>();
  row->txtChapterPageNum = parts::Label("TxtChapterPageNum", root.get(), {-300, 60});
  row->txtWriteDayBefore = parts::Label("TxtWriteDayBefore", root.get(), {300, 60});
  row->txtContent = parts::Label("TxtContent", root.get(), {0, -20});
  return root;
}

}  // namespace UI
