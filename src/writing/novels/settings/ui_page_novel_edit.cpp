/*
 * Runs a novel's settings as one list in which ready-made blocks lead and chapter cells follow.
 * InitPage fills the top bar, the status block, the rows and the edit block in turn; the Refresh
 * methods later redo a single block and leave the rows alone. Whether the book has an outside link
 * decides if status and chapters appear. Taps in a cell or block pass through a lambda to the
 * page's own callbacks, and a chapter is reported with the book key and name stored when the rows
 * were built.
 */
#include "writing/novels/settings/ui_page_novel_edit.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_contents_my_status.h"
#include "writing/novels/settings/ui_contents_unit_chapter_list.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr std::string_view kMainPage = "UI_Page_Main";
constexpr platform::Vector2 kHeadingSize{1080, 100};

}  // namespace

void UI_Page_NovelEdit::Awake() {
  Base::Awake();
  // OnAddItem is where a chapter cell gets its button handlers, so this binding has to exist
  // before the list is first filled. A cell that missed it would show its chapter but ignore taps.
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddItem(cell); }, nullptr);
  // Each handler looks up the page's callback when tapped, so the screen may set or replace
  // callbacks after this point, and an unset one does nothing.
  if (editNovel) {
    editNovel->onClickEditName = [this] {
      if (onClickEditName) onClickEditName();
    };
    editNovel->onClickEditImage = [this] {
      if (onClickEditImage) onClickEditImage();
    };
    editNovel->onClickEditHashTag = [this] {
      if (onClickEditHashTag) onClickEditHashTag();
    };
    editNovel->onClickEditCharacter = [this] {
      if (onClickEditCharacter) onClickEditCharacter();
    };
    editNovel->onClickEditIntro = [this] {
      if (onClickEditIntro) onClickEditIntro();
    };
  }
  if (txtChapterHeading) txtChapterHeading->text = TxtMgr::Get("List");
}

void UI_Page_NovelEdit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  // The settings cover the main page, which is not drawn beneath them.
  if (ui && ui->IsUIActive(std::string(kMainPage))) ui->HideUIByTypeName(kMainPage);
}

// InitPage and RefreshContentMyStats both decide by this test, so a status block that is hidden
// for an outside link is not filled by a later refresh either.
bool UI_Page_NovelEdit::OwnChapters(const NovelEditStateParam& state) { return state.novelInfo.book.link_url.empty(); }

void UI_Page_NovelEdit::InitPage(const NovelEditStateParam& state, const MyBookPaidStatusStructure& bookPaidStatus,
                                 const std::vector<ChapterStructure>& chapterData) {
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get("Title_Edit_Novel"));
    topBar->onClickBack = [this] {
      if (onClickBack) onClickBack();
    };
    topBar->onClickTop = [this] { ScrollToTop(); };
  }
  const BookPageStructure& book = state.novelInfo.book;
  const bool own = OwnChapters(state);
  ShowStatusBlock(own);
  if (own) SetStatusData(book.book_key, book.book_nm, book.illust_img_url, bookPaidStatus, &chapterData);
  // Runs for an outside-link novel as well: it clears the rows of a novel shown before and lays
  // out the edit block alone.
  SetChapterData(chapterData, book.book_key, book.book_nm, own);
  RefreshContentEdit(state);
}

void UI_Page_NovelEdit::SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                                      const MyBookPaidStatusStructure& statusData,
                                      const std::vector<ChapterStructure>* chapterData) {
  // Made at the first fill and used again for later ones. It is given myStatus only at that
  // moment, so the block has to be wired before the first call.
  if (!paidStatus_) paidStatus_ = std::make_unique<NovelPaidStatus>(*this, myStatus);
  paidStatus_->SetStatusData(bookKey, bookName, bookCoverUrl, statusData, chapterData);
}

void UI_Page_NovelEdit::ShowStatusBlock(bool shown) {
  if (myStatus) myStatus->gameObject().SetActive(shown);
}

void UI_Page_NovelEdit::SetChapterData(const std::vector<ChapterStructure>& datas, int32_t bookKey,
                                       const std::string& bookName, bool ownChapters) {
  // The tap handler set in OnAddItem reads these two, so they must change together with the rows;
  // otherwise a chapter would be reported under another novel's key and name.
  listBookKey_ = bookKey;
  listBookName_ = bookName;
  if (!scrollView) return;
  scrollView->Clear();
  // The fixed blocks lead, in this order; a hidden one takes no row.
  GameObject* blocks[] = {editNovel ? &editNovel->gameObject() : nullptr, myStatus ? &myStatus->gameObject() : nullptr,
                          objChapterHeading};
  // All three are taken out on each fill, even those not put back: a page that last listed its own
  // chapters may now show an outside-link novel, which keeps only the edit block.
  for (GameObject* block : blocks) scrollView->RemovePrecedeCell(block);
  std::vector<CellRow> rows;
  const auto lead = [&](GameObject* block) {
    if (!block) return;
    scrollView->AddPrecedeCell(block);
    // Each leading block is matched by an empty row, so blocks and rows stay in step. With all
    // three blocks present the first chapter is row 3, counted from 0.
    rows.push_back(std::make_shared<CellDataContainer>());
  };
  lead(blocks[0]);
  if (ownChapters) {
    lead(blocks[1]);
    lead(blocks[2]);
    for (const ChapterStructure& chapter : datas) {
      // Untitled chapters get no row, so a row's position does not give the position in datas.
      // With three blocks and the titles "A", "" and "B" there are five rows, and "B" is row 4
      // although it is entry 2 in datas.
      if (chapter.chapter_title.empty()) continue;
      auto row = std::make_shared<CellDataContainer>();
      // The row gets its own copy, so the caller's vector need not outlive this call.
      row->SetData(std::make_shared<ChapterStructure>(chapter));
      rows.push_back(std::move(row));
    }
  }
  scrollView->SetData(rows, iGameUI);
}

std::vector<std::shared_ptr<ChapterStructure>> UI_Page_NovelEdit::ListedChapters() const {
  std::vector<std::shared_ptr<ChapterStructure>> listed;
  if (!scrollView) return listed;
  // The empty rows of the leading blocks hold no chapter and drop out here. The pointers returned
  // are shared with the rows, so a change made through one also changes what its row holds.
  for (const CellRow& row : scrollView->Datas())
    if (auto chapter = row ? row->Data<ChapterStructure>() : nullptr) listed.push_back(std::move(chapter));
  return listed;
}

void UI_Page_NovelEdit::RefreshContentMyStats(const NovelEditStateParam& state,
                                              const MyBookPaidStatusStructure& bookPaidStatus,
                                              const std::vector<ChapterStructure>& chapterData) {
  if (!OwnChapters(state)) return;
  const BookPageStructure& book = state.novelInfo.book;
  SetStatusData(book.book_key, book.book_nm, book.illust_img_url, bookPaidStatus, &chapterData);
}

void UI_Page_NovelEdit::RefreshContentEdit(const NovelEditStateParam& state) {
  if (editNovel) editNovel->InitContent(state.novelInfo.book, state.genreList);
}

void UI_Page_NovelEdit::SetCharacterCount(int count) {
  if (editNovel) editNovel->SetCharacterCount(count);
}

void UI_Page_NovelEdit::OnAddItem(GameObject& cellObject) {
  auto* cell = cellObject.GetComponent<UI_ContentsUnit_ChapterList>();
  if (!cell) return;
  // The counter covers the whole life of the page and is not reset by a refill, which keeps the
  // suffixes distinct: the first cell's name ends in _1, the next one's in _2.
  cellObject.SetName(platform::text::Format("{0}_{1}", cellObject.name(), ++unitIdx_));
  cell->InitAfterCreation(iGameUI);
  cell->onClick = [this](const ChapterStructure& chapter) {
    if (onClickChapter) onClickChapter(chapter, listBookKey_, listBookName_);
  };
  cell->onClickDelete = [this](int32_t chapterKey) {
    if (onClickDelete) onClickDelete(chapterKey);
  };
  cell->SetButtonCallback();
}

void UI_Page_NovelEdit::ScrollToTop() { ListPage::ScrollToTop(scrollView, kScrollToTopSpeed); }

void UI_Page_NovelEdit::Dispose(bool disposing) {
  if (Disposed()) return;
  // The rows are cleared before the base class is disposed, while the page the list was bound to
  // is still whole.
  if (disposing && scrollView) scrollView->Clear();
  Base::Dispose(disposing);
}

std::unique_ptr<GameObject> UI_Page_NovelEdit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_NovelEdit>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_ChapterList>()});
  page->scrollView = list.view;
  // The list's content takes ownership of the edit block, the status block and the heading; the
  // page's pointers to them are borrowed.
  std::unique_ptr<GameObject> edit = UI_Contents_Edit_Novel_V2::BuildTemplate();
  edit->SetName("EditNovel");
  page->editNovel = list.content->Adopt(std::move(edit))->GetComponent<UI_Contents_Edit_Novel_V2>();
  page->myStatus = UI_Contents_MyStatus::BuildUnder(list.content, "MyStatus");
  page->objChapterHeading = parts::Place("ChapterHeading", list.content, {}, kHeadingSize);
  page->txtChapterHeading = parts::Label("Text", page->objChapterHeading);
  // The blocks start hidden, so that they are not seen before they have been filled.
  for (GameObject* block : {&page->editNovel->gameObject(), &page->myStatus->gameObject(), page->objChapterHeading})
    block->SetActive(false);
  // Drawn over the list, so that rows scrolled up under it do not take the back button's taps.
  page->topBar->gameObject().SetAsLastSibling();
  return root;
}

}  // namespace UI
