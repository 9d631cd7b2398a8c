#include "kit/reading/ui_contents_unit_my_bookmark_combine.h"

#include "app/views/template_parts.h"
#include "kit/reading/my_info_cell_data.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr float kThumbnailSize = 160;
constexpr float kDeleteButtonSize = 80;

platform::Button* AddButton(const char* name, GameObject* parent, platform::Vector2 pos, platform::Vector2 size) {
  GameObject* go = parts::Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}
}  // namespace

void UI_ContentsUnit_My_Bookmark_Combine::Awake() {
  LoopCellBase::Awake();
  if (btnBook) btnBook->onClick().Subscribe(lifetime(), [this] { OnClickBook(); });
  if (btnThumbnail) btnThumbnail->onClick().Subscribe(lifetime(), [this] { OnClickThumbnail(); });
  if (btnChapter) btnChapter->onClick().Subscribe(lifetime(), [this] { OnClickChapter(); });
  if (btnDelete) btnDelete->onClick().Subscribe(lifetime(), [this] { OnClickDelete(); });
}

void UI_ContentsUnit_My_Bookmark_Combine::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  row_ = std::dynamic_pointer_cast<MyInfoCellData>(data);
  const BookMarkStructure* mark = row_ && row_->bookmarkData ? &*row_->bookmarkData : nullptr;
  const BookMainStructure* book = row_ && !mark && row_->bookMainData ? &*row_->bookMainData : nullptr;
  if (objBook) objBook->SetActive(book != nullptr);
  if (objBookmark) objBookmark->SetActive(mark != nullptr);
  if (book) {
    if (txtBookName) txtBookName->text = book->book_nm;
    if (txtWriter) txtWriter->text = book->nick_nm;
    if (objFoldOn) objFoldOn->SetActive(row_->isShownChapter);
    if (objFoldOff) objFoldOff->SetActive(!row_->isShownChapter);
    gameObject().SetName("Book_" + std::to_string(row_->bookKey));
  } else if (mark) {
    if (txtChapterTitle) txtChapterTitle->text = mark->chapter_title;
    if (txtDate) txtDate->text = mark->update_dt;
    gameObject().SetName("Bookmark_" + std::to_string(mark->bookmark_key));
  } else {
    gameObject().SetName(std::string(kTypeName));
  }
  transform().sizeDelta = {kWidth, mark ? kBookmarkHeight : kBookHeight};
}

void UI_ContentsUnit_My_Bookmark_Combine::ReturnCell() {
  row_.reset();
  gameObject().SetName(std::string(kTypeName));
}

void UI_ContentsUnit_My_Bookmark_Combine::OnClickBook() {
  if (!row_ || !row_->bookMainData || row_->bookmarkData) return;
  // The row keeps its fold state, so the cell that shows it next shows the same.
  row_->isShownChapter = !row_->isShownChapter;
  if (objFoldOn) objFoldOn->SetActive(row_->isShownChapter);
  if (objFoldOff) objFoldOff->SetActive(!row_->isShownChapter);
  if (onClickBook) onClickBook(row_->bookKey, row_->bookName, row_->isShownChapter);
}

void UI_ContentsUnit_My_Bookmark_Combine::OnClickThumbnail() {
  if (row_ && row_->bookMainData && onClickThumbnail) onClickThumbnail(row_->bookKey);
}

void UI_ContentsUnit_My_Bookmark_Combine::OnClickChapter() {
  if (row_ && row_->bookmarkData && onClickChapter)
    onClickChapter(row_->bookmarkData->chapter_key, row_->bookName, row_->bookKey);
}

void UI_ContentsUnit_My_Bookmark_Combine::OnClickDelete() {
  if (row_ && row_->bookmarkData && onClickBookmark) onClickBookmark(row_->bookmarkData->bookmark_key, row_->bookKey);
}

std::unique_ptr<GameObject> UI_ContentsUnit_My_Bookmark_Combine::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kBookHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_My_Bookmark_Combine>();

  view->objBook = parts::Place("ObjBook", root.get(), {}, {kWidth, kBookHeight});
  view->btnBook = AddButton("BtnBook", view->objBook, {kThumbnailSize / 2, 0}, {kWidth - kThumbnailSize, kBookHeight});
  view->btnThumbnail =
      AddButton("BtnThumbnail", view->objBook, {(kThumbnailSize - kWidth) / 2, 0}, {kThumbnailSize, kThumbnailSize});
  view->txtBookName = parts::Label("TxtBookName", view->objBook, {0, 40});
  view->txtWriter = parts::Label("TxtWriter", view->objBook, {0, -20});
  view->objFoldOn = parts::Place("ObjFoldOn", view->objBook, {kWidth / 2 - 60, 0}, {40, 40});
  view->objFoldOff = parts::Place("ObjFoldOff", view->objBook, {kWidth / 2 - 60, 0}, {40, 40});
  view->objFoldOn->SetActive(false);

  view->objBookmark = parts::Place("ObjBookmark", root.get(), {}, {kWidth, kBookmarkHeight});
  view->btnChapter = AddButton("BtnChapter", view->objBookmark, {-kDeleteButtonSize / 2, 0},
                               {kWidth - kDeleteButtonSize, kBookmarkHeight});
  view->txtChapterTitle = parts::Label("TxtChapterTitle", view->objBookmark, {0, 20});
  view->txtDate = parts::Label("TxtDate", view->objBookmark, {0, -30});
  view->btnDelete = AddButton("BtnDelete", view->objBookmark, {(kWidth - kDeleteButtonSize) / 2, 0},
                              {kDeleteButtonSize, kDeleteButtonSize});
  view->objBookmark->SetActive(false);
  return root;
}

}  // namespace UI
