/*
 * Lists the user's own books one to a row, either those being written or the main list, and loads
 * more at the end. SetData fixes which of the two lists is shown and resets the pager with the
 * first page. Each later end takes a ticket, NextPage waits for RequestPage to fill in the books,
 * and the result is accepted and appended or marked as failed. Taps on a cell are passed on
 * through the page's own callbacks.
 */
#include "writing/novels/ui_page_workroom_novel_list.h"

#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/ui_contents_unit_search_book.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/service_requests.h"

namespace UI {

namespace {

// The user's own lists hold their restricted books too, shown with their notice.
constexpr bool kIncludeRestricted = true;

}  // namespace

void UI_Page_Workroom_Novel_List::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_World_No_Books");
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddUnit(cell); },
      [this] { OnReachEndOfNovelScroll(); });
}

void UI_Page_Workroom_Novel_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

// Makes one row per book in the given order, unlike a paired list, so 30 books give 30 rows.
std::vector<CellRow> UI_Page_Workroom_Novel_List::RowsOf(const std::vector<BookStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const BookStructure& book : datas) {
    auto card = std::make_shared<BookMainStructure>(book.ToBookMainStructure());
    // Set on the card made for this row; the book passed in stays unchanged.
    card->isFromWorkroom = true;
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::move(card));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The result comes back through books, a reference held across the wait, so the caller's variable
// must outlive the routine. NextPage meets this by keeping it as a local while it awaits.
platform::Routine UI_Page_Workroom_Novel_List::RequestPage(bool writing, int32_t page,
                                                           std::optional<std::vector<BookStructure>>& books) {
  // Cleared first so that an old value can't pass for an answer: no value afterwards means
  // failure, and an empty vector means a page without books.
  books.reset();
  if (writing) {
    const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqBookWritingList, kIncludeRestricted,
                                                                 page, kPageSize);
    // A reply that arrives with a nonzero err is treated like one that never came, and books stays
    // without a value.
    if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
  } else {
    const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList,
                                                                 kIncludeRestricted, page, kPageSize);
    if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
  }
}

void UI_Page_Workroom_Novel_List::SetData(const std::vector<BookStructure>& datas, const std::string& topBarTitle,
                                          bool writing) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // Later pages are asked for by this flag, so it has to name the same list that datas came from,
  // or two lists would be mixed.
  isWritingNovel = writing;
  if (topBar) topBar->SetTitle(topBarTitle);
  const std::vector<CellRow> rows = RowsOf(datas);
  ListPage::ShowFirstPage(scrollView, objEmpty, rows, iGameUI);
  // A short first page, an empty one too, is the whole list.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Page_Workroom_Novel_List::AddData(const std::vector<BookStructure>& datas) {
  // Only appends rows and leaves the pager alone; NextPage has already reported the page's count
  // through Accept.
  if (!datas.empty() && scrollView) scrollView->AddData(RowsOf(datas));
}

void UI_Page_Workroom_Novel_List::OnReachEndOfNovelScroll() {
  // The pager decides whether a page may be asked for now; with no ticket the end is ignored.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Workroom_Novel_List::NextPage(Pager::Ticket ticket) {
  std::optional<std::vector<BookStructure>> books;
  // Finishes only when the request is done, so books is ready to read on the next line.
  co_await RequestPage(isWritingNovel, ticket.page, books);
  // A failed page keeps no end and no number: the next end asks it again.
  if (!books) {
    pager.Fail(ticket);
    co_return;
  }
  // The count goes in even when it is 0, and the rows are added only if the pager accepts the
  // ticket.
  if (pager.Accept(ticket, static_cast<int>(books->size()))) AddData(*books);
}

void UI_Page_Workroom_Novel_List::OnAddUnit(platform::GameObject& cell) {
  auto* unit = cell.GetComponent<UI_ContentsUnit_Search_Book>();
  // A cell without this component has nothing to bind and is left as it is.
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  unit->onClick = platform::BindToOwner<int>(Ref(), [this](int bookKey) {
    // Read at the tap, so a callback set after the cell was bound still works, and with none set
    // the tap does nothing.
    if (onClickBook) onClickBook(bookKey);
  });
  unit->onClickEdit = platform::BindToOwner<int, std::shared_ptr<platform::Texture>>(
      Ref(), [this](int bookKey, std::shared_ptr<platform::Texture> cover) {
        // The cover arrives by value, so it can be moved on to the callback without another copy
        // of the pointer.
        if (onClickEdit) onClickEdit(bookKey, std::move(cover));
      });
}

void UI_Page_Workroom_Novel_List::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_Workroom_Novel_List::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Workroom_Novel_List>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Search_Book>()});
  // The page keeps plain pointers to parts of the tree that root owns, so they are good only as
  // long as that tree is.
  page->scrollView = list.view;
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  page->objEmpty = empty.obj;
  page->textEmpty = empty.text;
  return root;
}

}  // namespace UI
