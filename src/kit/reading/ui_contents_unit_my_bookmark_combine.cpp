/*
 * Shows one row of a list of books and their chapter bookmarks: both layouts sit side by side
 * under one root, and at most one is active after a fill. BuildTemplate makes the tree, Awake
 * wires the buttons, and OnUpdateScroll fills the cell from a row it then holds in row_ until the
 * next fill or ReturnCell. The tap handlers take keys and names from row_, not from the widgets,
 * and hand them to the owner's callbacks, so a cell without a row calls none of them. The fold
 * state lives in the row, which the cell shares by pointer.
 */
#include "kit/reading/ui_contents_unit_my_bookmark_combine.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/my_info_cell_data.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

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
  if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
}

// The picture is given back first, before the base class does its own teardown.
void UI_ContentsUnit_My_Bookmark_Combine::OnDestroy() {
  cover_.Return(imgThumbnail);
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_My_Bookmark_Combine::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  cover_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_My_Bookmark_Combine::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // Late setup for a cell that has had no UI yet. It must come before cover_.Load below, since
  // InitAfterCreation is what hands cover_ its storage.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  // A null row or a row of another type gives null here and ends in the error branch.
  row_ = std::dynamic_pointer_cast<MyInfoCellData>(data);
  // A bookmark wins over book data when a row carries both, and OnClickBook follows the same
  // order. Both pointers point into row_, so they hold only while row_ is unchanged.
  const BookMarkStructure* mark = row_ && row_->bookmarkData ? &*row_->bookmarkData : nullptr;
  const BookMainStructure* book = row_ && !mark && row_->bookMainData ? &*row_->bookMainData : nullptr;
  // Both halves are set on every fill, because a reused cell may last have shown the other kind.
  // An invalid row hides both.
  if (objBook) objBook->SetActive(book != nullptr);
  if (objBookmark) objBookmark->SetActive(mark != nullptr);
  if (book) {
    if (txtBookName) txtBookName->text = book->book_nm;
    const bool blocked = book->user_block_type != 0;
    if (txtWriter) {
      txtWriter->text = blocked ? TxtMgr::Get("Blocked_Nickname") : book->nick_nm;
      // The alpha is written in both cases: a cell that last showed a blocked writer would
      // otherwise keep the next name at 0.3.
      txtWriter->color.a = blocked ? 0.3f : 1.0f;
    }
    if (textWorldTitle) textWorldTitle->text = book->title;
    if (textSummary) textSummary->text = book->book_summary;
    if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(book->lv);
    if (objAdult) objAdult->SetActive(book->adult_type > 0);
    cover_.Load(imgThumbnail, book->illust_img_url, Ref(), kCoverMaxSize, [this] {
      if (auto* fitter = imgThumbnail ? imgThumbnail->gameObject().GetComponent<ImageAspectRatioFitter>() : nullptr)
        fitter->SetAspectRatioFitter();
    });
    if (objFoldOn) objFoldOn->SetActive(row_->isShownChapter);
    if (objFoldOff) objFoldOff->SetActive(!row_->isShownChapter);
    gameObject().SetName("Book_" + std::to_string(row_->bookKey));
  } else if (mark) {
    if (txtChapterTitle) txtChapterTitle->text = mark->chapter_title;
    if (textChapterNo) textChapterNo->text = std::to_string(mark->chapter_no);
    if (txtDate) txtDate->text = mark->update_dt;
    gameObject().SetName("Bookmark_" + std::to_string(mark->bookmark_key));
  } else {
    // Taking the plain type name drops the key of the row shown before, so a lookup by name can't
    // land on this cell.
    Debug::LogErrorFormat("invalid data:{0}", idx);
    gameObject().SetName(std::string(kTypeName));
  }
  // The height follows the kind of row: 140 for a bookmark, 220 for a book and also for an invalid
  // row.
  transform().sizeDelta = {kWidth, mark ? kBookmarkHeight : kBookHeight};
}

// Letting go of row_ makes the tap handlers inert. The widgets keep their last contents until the
// next fill.
void UI_ContentsUnit_My_Bookmark_Combine::ReturnCell() {
  cover_.Return(imgThumbnail);
  row_.reset();
  gameObject().SetName(std::string(kTypeName));
}

// The state is flipped before the callback, so the owner gets the new value: a tap on a folded row
// stores true, shows objFoldOn and reports true.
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

// The cell deletes nothing itself: it passes the bookmark's key on as a request, through
// onClickBookmark. Opening the chapter goes through onClickChapter instead.
void UI_ContentsUnit_My_Bookmark_Combine::OnClickDelete() {
  if (!row_ || !row_->bookmarkData) {
    Debug::LogErrorFormat("there is no data~! book:[{0}] - chapter:{1}", row_ ? row_->bookKey : 0,
                          row_ && row_->bookmarkData ? row_->bookmarkData->chapter_key : 0);
    return;
  }
  if (onClickBookmark) onClickBookmark(row_->bookmarkData->bookmark_key, row_->bookKey);
}

// The caller owns the returned tree. The view's widget pointers point into it without owning
// anything, so they last as long as the root does.
std::unique_ptr<GameObject> UI_ContentsUnit_My_Bookmark_Combine::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kBookHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_My_Bookmark_Combine>();

  view->objBook = parts::Place("ObjBook", root.get(), {}, {kWidth, kBookHeight});
  // Positions are offsets between centres. This button is centred at 80 and 840 wide, so it spans
  // -340 to 500; the thumbnail button, centred at -420 and 160 wide, takes -500 to -340, and the
  // two meet without overlapping.
  view->btnBook = AddButton("BtnBook", view->objBook, {kThumbnailSize / 2, 0}, {kWidth - kThumbnailSize, kBookHeight});
  view->btnThumbnail =
      AddButton("BtnThumbnail", view->objBook, {(kThumbnailSize - kWidth) / 2, 0}, {kThumbnailSize, kThumbnailSize});
  GameObject* thumbnail =
      parts::Place("ImgThumbnail", &view->btnThumbnail->gameObject(), {}, {kThumbnailSize, kThumbnailSize});
  view->imgThumbnail = thumbnail->AddComponent<platform::RawImage>();
  thumbnail->AddComponent<ImageAspectRatioFitter>();
  view->textWorldTitle = parts::Label("TextWorldTitle", view->objBook, {0, 80});
  view->txtBookName = parts::Label("TxtBookName", view->objBook, {0, 40});
  view->imgGrade = parts::Place("ImgGrade", view->objBook, {-kWidth / 2 + kThumbnailSize + 40, -20}, {40, 40})
                       ->AddComponent<platform::Image>();
  // The grade icon is centred at -300, on top of btnBook, and must let taps through to it.
  view->imgGrade->raycastTarget = false;
  view->textSummary = parts::Label("TextSummary", view->objBook, {0, -70});
  view->objAdult = parts::Place("ObjAdult", view->objBook, {(kThumbnailSize - kWidth) / 2 + 50, 50}, {40, 40});
  view->objAdult->SetActive(false);
  view->txtWriter = parts::Label("TxtWriter", view->objBook, {0, -20});
  // Both fold marks share one spot, 60 in from the right edge, so just one may be active. A new
  // cell starts with the folded one, matching the click handler's rule.
  view->objFoldOn = parts::Place("ObjFoldOn", view->objBook, {kWidth / 2 - 60, 0}, {40, 40});
  view->objFoldOff = parts::Place("ObjFoldOff", view->objBook, {kWidth / 2 - 60, 0}, {40, 40});
  view->objFoldOn->SetActive(false);

  view->objBookmark = parts::Place("ObjBookmark", root.get(), {}, {kWidth, kBookmarkHeight});
  // The chapter button spans -500 to 420 and the delete button 420 to 500, so a tap hits one or
  // the other.
  view->btnChapter = AddButton("BtnChapter", view->objBookmark, {-kDeleteButtonSize / 2, 0},
                               {kWidth - kDeleteButtonSize, kBookmarkHeight});
  view->txtChapterTitle = parts::Label("TxtChapterTitle", view->objBookmark, {0, 20});
  view->textChapterNo = parts::Label("TextChapterNo", view->objBookmark, {-kWidth / 2 + 60, 20});
  view->txtDate = parts::Label("TxtDate", view->objBookmark, {0, -30});
  view->btnDelete = AddButton("BtnDelete", view->objBookmark, {(kWidth - kDeleteButtonSize) / 2, 0},
                              {kDeleteButtonSize, kDeleteButtonSize});
  // The template starts as a book row, in line with the height given to the root above.
  view->objBookmark->SetActive(false);
  return root;
}

}  // namespace UI
