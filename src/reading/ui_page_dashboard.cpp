/*
 * Shows the writer's books as a paged list behind a few fixed leading blocks. Awake binds the
 * scroll callbacks and registers the blocks, and SetData then fills the list with a first page
 * that the caller has already fetched. From there each end of the scroll asks the pager for a
 * ticket, NextPage fetches that page, and accepted books are appended as pairs. A tap on a book
 * travels from the cell through OnAddUnit's callback to OnClickBookUnit, which pushes the next
 * screen.
 */
#include "reading/ui_page_dashboard.h"

#include <string>
#include <utility>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/book_pair_cell_data.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "reading/dashboard_story_state_param.h"
#include "reading/state_dashboard_story.h"
#include "reading/ui_contents_main_menu_bar_dashboard.h"
#include "reading/ui_contents_unit_character.h"
#include "reading/ui_contents_unit_research.h"
#include "services/world/screen_routes.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr platform::Vector2 kHeadingSize{1000, 120};
constexpr platform::Vector2 kEmptySize{1000, 300};
}  // namespace

void UI_Page_Dashboard::Awake() {
  Base::Awake();
  if (txtStoryListTitle) txtStoryListTitle->text = TxtMgr::Get("Dashboard_StoryList_Title");
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
  if (scrollView) {
    // The order of these calls is the order of the blocks. SetData puts kLeadingCells placeholder
    // rows in front of the books to match them, so a block added here needs that constant raised.
    if (contentsResearch) scrollView->AddPrecedeCell(&contentsResearch->gameObject());
    if (contentsCharacter) scrollView->AddPrecedeCell(&contentsCharacter->gameObject());
    scrollView->AddPrecedeCell(objStoryListTitle);
  }
}

void UI_Page_Dashboard::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->Initialize(ui);
  // OnAddUnit only initialises book pair cells, so the two blocks get their ui here.
  if (contentsResearch) contentsResearch->InitAfterCreation(ui);
  if (contentsCharacter) contentsCharacter->InitAfterCreation(ui);
}

std::vector<CellRow> UI_Page_Dashboard::PairRows(const std::vector<BookStructure>& books) {
  std::vector<CellRow> rows;
  // Five books give three rows: 0 and 1, 2 and 3, then 4 alone. The books are copied into the
  // rows, which may therefore outlive the vector; NextPage relies on that, as its answer goes away
  // when the routine ends.
  for (size_t i = 0; i < books.size(); i += 2) {
    auto pair = std::make_shared<BookPairCellData>();
    pair->data1 = books[i];
    if (i + 1 < books.size()) pair->data2 = books[i + 1];
    rows.push_back(std::move(pair));
  }
  return rows;
}

void UI_Page_Dashboard::SetData(const std::vector<BookStructure>& books) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  std::vector<CellRow> rows;
  // Placeholders without books, one for each leading block. Thirty books make 3 + 15 = 18 rows.
  for (int i = 0; i < kLeadingCells; ++i) rows.push_back(std::make_shared<BookPairCellData>());
  for (CellRow& row : PairRows(books)) rows.push_back(std::move(row));
  if (scrollView && objStoryEmpty) {
    if (books.empty()) {
      // The notice is one more leading block and needs a placeholder of its own, so an empty list
      // has four rows.
      rows.push_back(std::make_shared<BookPairCellData>());
      scrollView->AddPrecedeCell(objStoryEmpty);
      if (txtStoryEmpty) txtStoryEmpty->text = TxtMgr::Get("Alert_World_No_Books");
    } else {
      // Takes away the notice that an earlier empty list may have put in.
      scrollView->RemovePrecedeCell(objStoryEmpty);
    }
  }
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Counts books and not rows, because kPageSize is in books too: a full page is 30 here but only
  // 15 rows.
  pager.SetFirstPage(static_cast<int>(books.size()));
}

void UI_Page_Dashboard::OnReachEndOfScroll() {
  // Without a ticket no request goes out.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

// The ticket is passed by value, so the coroutine holds its own copy while it waits.
platform::Routine UI_Page_Dashboard::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList, true, ticket.page, kPageSize);
  // A failed page is asked again, under the same number, at the next end.
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Covers a request that failed and an answer with an error code; the reply is read only once
    // ok() holds. A request that runs to its end reports to the pager exactly once, here or
    // through Accept.
    pager.Fail(ticket);
    co_return;
  }
  // Refers into answer, which lives until the routine ends.
  const std::vector<BookStructure>& books = answer.reply->booklist.data;
  if (pager.Accept(ticket, static_cast<int>(books.size())) && !books.empty() && scrollView)
    scrollView->AddData(PairRows(books));
}

void UI_Page_Dashboard::OnAddUnit(GameObject& cell) {
  auto* pair = cell.GetComponent<UI_ContentsUnit_Book_Pair>();
  // Cells of another kind are left without a callback.
  if (!pair) return;
  pair->InitAfterCreation(iGameUI);
  pair->onClickBook =
      platform::BindToOwner<const BookStructure&>(Ref(), [this](const BookStructure& book) { OnClickBookUnit(book); });
}

void UI_Page_Dashboard::OnClickBookUnit(const BookStructure& book) {
  // One tap, one screen: a second tap while it opens is ignored.
  if (!iGame || !iGameState || iGameState->IsChanging()) return;
  auto param = std::make_shared<DashboardStoryStateParam>();
  // Only the key is handed over, not the book's other data.
  param->book_key = book.book_key;
  PushOverCurrent<GameState::StateDashboard_Story>(*iGame, param);
}

std::unique_ptr<GameObject> UI_Page_Dashboard::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Dashboard>();
  page->topBar = UI_Contents_MainMenuBar_Dashboard::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root,
      {.listName = "Scroll", .dragSurface = true, .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Book_Pair>()});
  page->scrollView = list.view;
  // Blocks, heading and notice are created inside the list's content, where Awake and SetData
  // register them as leading cells. Each text is a child of its block and moves with it.
  page->contentsResearch = UI_ContentsUnit_Research::BuildUnder(list.content, "ContentsResearch");
  page->contentsCharacter = UI_ContentsUnit_Character::BuildUnder(list.content, "ContentsCharacter");
  page->objStoryListTitle = parts::Place("ObjStoryListTitle", list.content, {}, kHeadingSize);
  page->txtStoryListTitle = parts::Label("TxtStoryListTitle", page->objStoryListTitle);
  page->objStoryEmpty = parts::Place("ObjStoryEmpty", list.content, {}, kEmptySize);
  page->txtStoryEmpty = parts::Label("TxtStoryEmpty", page->objStoryEmpty);
  // Starts hidden, since SetData brings it in only when there are no books.
  page->objStoryEmpty->SetActive(false);
  return root;
}

}  // namespace UI
