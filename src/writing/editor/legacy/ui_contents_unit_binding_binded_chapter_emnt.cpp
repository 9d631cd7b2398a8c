/*
 * Fills a row with a chapter and offers a button to its pages only when the owner passes a
 * callback. The row keeps its own copy of the chapter, and a click hands that copy to the
 * callback.
 */
#include "writing/editor/legacy/ui_contents_unit_binding_binded_chapter_emnt.h"

#include <string>

#include "app/views/template_parts.h"

namespace UI {

void UI_ContentsUnit_Binding_BindedChapterEmnt::SetData(const ChapterInfo& data, OnClickShowPages onClickGoDetail) {
  data_ = data;
  if (txtChapterNo) txtChapterNo->text = std::to_string(data.chapter_no);
  if (txtChapterTitle) txtChapterTitle->text = data.chapter_title;
  // The old subscription goes first, so a row filled again never answers one click twice, and a
  // row refilled without a callback answers none.
  streamBtn.Dispose();
  onClickShowPages = std::move(onClickGoDetail);
  // Asked of the member, because the parameter has been moved from by now.
  const bool offered = static_cast<bool>(onClickShowPages);
  if (txtShowPages) txtShowPages->gameObject().SetActive(offered);
  if (objShowPageArrow) objShowPageArrow->SetActive(offered);
  if (!offered || !btnShowPages) return;
  // The click reads the callback and the chapter from the row when it comes, so both are those of
  // the latest SetData.
  streamBtn = btnShowPages->onClick().Subscribe(lifetime(), [this] {
    if (onClickShowPages) onClickShowPages(data_);
  });
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Binding_BindedChapterEmnt::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  auto* row = root->AddComponent<UI_ContentsUnit_Binding_BindedChapterEmnt>();
  row->txtChapterNo = parts::Label("TxtChapterNo", root.get(), {-400, 0});
  row->txtChapterTitle = parts::Label("TxtChapterTitle", root.get(), {-100, 0});
  platform::Text* label = nullptr;
  row->btnShowPages = parts::TextButton("BtnShowPages", root.get(), {350, 0}, {250, 100}, label);
  row->txtShowPages = label;
  row->objShowPageArrow = parts::Place("ObjShowPageArrow", root.get(), {460, 0}, {40, 40});
  return root;
}

}  // namespace UI
