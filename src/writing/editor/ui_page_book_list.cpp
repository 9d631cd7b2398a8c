/*
 * Builds and fills the page with the scrolling list of books to write in. BuildTemplate makes the
 * objects, InitAfterCreation binds the scroll view, and Init sets the title and the two callbacks.
 * The rows are held twice, in cells and in the scroll view, and Set, AddData and Unset change both
 * together. Control leaves by two ways: the end of the list calls the paging callback, and a
 * tapped cell sends its current row to the stream from OnClickAsObservable.
 */
#include "writing/editor/ui_page_book_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/ui_contents_unit_writing_addnew.h"
#include "kit/writing/ui_contents_unit_writing_list.h"
#include "kit/writing/ui_contents_unit_writing_list_item.h"
#include "kit/writing/ui_contents_writing_bar.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kGuideHeight = 80;
constexpr float kStepBarHeight = 20;
// The guide and the step bar take 100 below the top bar, and the list is given the height of all
// three as its header.
constexpr float kHeaderHeight = ListPage::kTopBarHeight + kGuideHeight + kStepBarHeight;

// Makes one new shared row per book, in the same order. The same pointers go to cells and to the
// scroll view, so a cell's row can be found again by identity.
std::vector<CellRow> RowsOf(const std::vector<BookStructure>& books) {
  std::vector<CellRow> rows;
  rows.reserve(books.size());
  for (const BookStructure& book : books) {
    auto row = std::make_shared<BookScrollData>();
    row->bookData = book;
    row->type = BookScrollData::kTypeBook;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_Book_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (txtGuide) txtGuide->text = TxtMgr::Get("Story_Guide_10");
  if (vScroll) vScroll->iUI = ui;
  ListPage::BindList(
      Ref(), vScroll, [this](GameObject& cell) { OnAddItem(cell); },
      [this] {
        // Read when the end is reached and not when bound, since Init sets the callback
        // separately; until then the end of the list does nothing.
        if (onPaging_) onPaging_();
      });
}

UI_Page_Book_List* UI_Page_Book_List::Init(const std::string& title, std::function<void()> onBack,
                                           std::function<void()> onPaging) {
  if (uiBar) {
    uiBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(title);
    uiBar->onClickBack = std::move(onBack);
  }
  onPaging_ = std::move(onPaging);
  return this;
}

void UI_Page_Book_List::Set(const std::vector<BookStructure>& books) {
  Unset();
  cells = RowsOf(books);
  if (vScroll) vScroll->SetData(cells, iGameUI);
}

void UI_Page_Book_List::AddData(const std::vector<BookStructure>& books, int currentPage) {
  std::vector<CellRow> added = RowsOf(books);
  cells.insert(cells.end(), added.begin(), added.end());
  if (!vScroll || cells.empty()) return;
  vScroll->AddData(added);
  // The position counts from the bottom: for page 2 the numerator is kPositionPageRows - 1. The
  // new rows must already be in cells, whose size is the divisor, and in the view, which is about
  // to scroll.
  ScrollToNormalizedPosition(static_cast<float>(currentPage * kPositionPageRows - (kPositionPageRows + 1)) /
                             static_cast<float>(cells.size()));
}

void UI_Page_Book_List::ScrollToNormalizedPosition(float vertical) {
  platform::LoopScrollRect* rect = vScroll ? vScroll->RecyclingScrollRect() : nullptr;
  if (!rect) return;
  // 1 is the top of the list and 0 its bottom, as far as the viewport lets the rows go.
  const float shown = vScroll->gameObject().transform().rect().size().y / UI_ContentsUnit_Writing_List::kSize.y;
  // With 60 rows, 5 of them visible and vertical 0.5, 55 rows can scroll, fromTop is 27.5 and row
  // 27 goes to the top. If all the rows fit, scrollable is 0 and the result is row 0.
  const float scrollable = std::max(0.f, static_cast<float>(cells.size()) - shown);
  const float fromTop = (1 - std::clamp(vertical, 0.f, 1.f)) * scrollable;
  rect->ScrollToCell(static_cast<int>(std::floor(fromTop)), 0);
}

void UI_Page_Book_List::Unset() {
  cells.clear();
  if (vScroll) vScroll->Clear();
}

// The stream is made at the first call and handed out again at later ones; a pick before that
// first call is dropped by Pick.
std::shared_ptr<UI_Page_Book_List::PickStream> UI_Page_Book_List::OnClickAsObservable() {
  if (!subject) subject = std::make_shared<PickStream>();
  return subject;
}

void UI_Page_Book_List::OnAddItem(GameObject& cellObject) {
  auto* cell = cellObject.GetComponent<UI_ContentsUnit_Writing_List_Item>();
  if (!cell) {
    Debug::Log("There is no [UI_ContentsUnit_Writing_List_Item] component");
    return;
  }
  cellObject.SetName(platform::text::Format("{0}_{1}", cellObject.name(), ++unitIdx));
  cell->InitAfterCreation(iGameUI);
  // The cell shows row after row: a tap sends the row it shows at that moment.
  auto pick = platform::BindToOwner<>(Ref(), [this, cell] { Pick(cell->Data()); });
  // Both buttons send through the same pick, and the subscriptions last as long as the cell, not
  // as long as one row.
  if (cell->AddNew() && cell->AddNew()->BtnAddNew())
    cell->AddNew()->BtnAddNew()->onClick().Subscribe(cell->lifetime(), pick);
  if (cell->List() && cell->List()->btnSelect) cell->List()->btnSelect->onClick().Subscribe(cell->lifetime(), pick);
}

void UI_Page_Book_List::Pick(const std::shared_ptr<BookScrollData>& row) {
  if (subject && row) subject->OnNext(row);
}

void UI_Page_Book_List::Dispose(bool disposing) {
  if (Disposed()) return;
  // The rows are cleared before Base::Dispose, while the page still has its scroll view to clear.
  if (disposing) Unset();
  Base::Dispose(disposing);
}

void UI_Page_Book_List::ScrollToTop() { Debug::LogError("UI_Page_Book_List.ScrollToTop is not implemented"); }

std::unique_ptr<GameObject> UI_Page_Book_List::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Book_List>();
  page->uiBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* guide = GameObject::Create("TxtGuide", root.get());
  guide->transform().anchorMin = {0, 1};
  guide->transform().anchorMax = {1, 1};
  guide->transform().pivot = {0.5f, 1};
  guide->transform().sizeDelta = {0, kGuideHeight};
  guide->transform().anchoredPosition = {0, -ListPage::kTopBarHeight};
  page->txtGuide = guide->AddComponent<platform::Text>();
  std::unique_ptr<GameObject> steps = UI_Contents_Writing_Bar::BuildTemplate();
  steps->SetName("UiStepBar");
  steps->transform().anchorMin = {0.5f, 1};
  steps->transform().anchorMax = {0.5f, 1};
  // The bar's band runs from 80 to 100 below the top bar, so its middle lies at 90.
  steps->transform().anchoredPosition = {0, -(ListPage::kTopBarHeight + kGuideHeight + kStepBarHeight / 2)};
  page->uiStepBar = root->Adopt(std::move(steps))->GetComponent<UI_Contents_Writing_Bar>();
  page->vScroll =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .topBarHeight = kHeaderHeight,
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Writing_List_Item>()})
          .view;
  // Drawn over the list, so that rows scrolled up under it do not take the back button's taps.
  page->uiBar->gameObject().SetAsLastSibling();
  return root;
}

}  // namespace UI
