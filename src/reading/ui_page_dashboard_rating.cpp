/*
 * Shows a book's chapter ratings in a scrolling list that grows page by page. SetData takes the
 * book and its first page from the caller, fills the list and tells the pager how many ratings
 * came. After that, reaching the end of the list asks the pager for a ticket, and NextPage loads
 * the page it names. Both paths turn records into rows in RatingRows. SetData has to run before a
 * further page is loaded, because it sets the book key the requests carry and the pager's starting
 * point.
 */
#include "reading/ui_page_dashboard_rating.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "reading/ui_contents_unit_rating.h"

namespace UI {

using platform::GameObject;

namespace {
constexpr platform::Vector2 kTitleSize{1000, 140};
}  // namespace

void UI_Page_Dashboard_Rating::Awake() {
  Base::Awake();
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Story_Rate_Title"), true);
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Story_Rate_Empty");
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
  // The title scrolls with the list as its preceding cell; SetData pushes one empty row ahead of
  // the ratings to stand for it.
  if (scrollView && objStoryTitle) scrollView->AddPrecedeCell(objStoryTitle);
}

void UI_Page_Dashboard_Rating::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->Initialize(ui);
}

std::vector<CellRow> UI_Page_Dashboard_Rating::RatingRows(const std::vector<StoryRatingStructure>& ratings) {
  std::vector<CellRow> rows;
  for (const StoryRatingStructure& r : ratings) {
    // Each row works on its own copy, so filling rating_Mod and count_Mod leaves the caller's
    // records alone and the row can outlive the reply it came from.
    auto record = std::make_shared<StoryRatingStructure>(r);
    // An average that does not read keeps the value it had: empty stars and 0.
    if (std::optional<float> average = UI_ContentsUnit_Rating::ParseAverage(r.avg_rated)) record->rating_Mod = *average;
    record->count_Mod = TxtMgr::Get("Story_Rate_Count", r.user_count);
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::move(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Page_Dashboard_Rating::SetData(int32_t key, const std::string& book_nm,
                                       const std::optional<std::vector<StoryRatingStructure>>& ratings) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  book_key = key;
  if (txtStoryTitle) txtStoryTitle->text = book_nm;
  // A refused first page counts as 0, just like a book without ratings: both show the empty notice
  // and give the list no rows, not even the title's. Three ratings give four rows.
  const int count = ratings ? static_cast<int>(ratings->size()) : 0;
  std::vector<CellRow> rows;
  if (count > 0) {
    rows.push_back(std::make_shared<CellDataContainer>());
    for (CellRow& row : RatingRows(*ratings)) rows.push_back(std::move(row));
  }
  if (objEmpty) objEmpty->SetActive(count == 0);
  if (txtEmpty && count == 0) txtEmpty->text = TxtMgr::Get("Story_Rate_Empty");
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Counts ratings only, without the title's row, as NextPage does for later pages.
  pager.SetFirstPage(count);
}

void UI_Page_Dashboard_Rating::OnReachEndOfScroll() {
  // The pager decides whether a page may be asked for now; without a ticket no request goes out.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Dashboard_Rating::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqDashboard_StoryRatingList, book_key,
                                                               ticket.page, kPageSize);
  // A failed page is asked again, under the same number, at the next end.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<StoryRatingStructure>& ratings = answer.reply->chapter_rated.data;
  // Accept stands first so that the pager hears of an empty page too. If it turns the ticket down,
  // the rows are dropped. Later pages bring no title row.
  if (pager.Accept(ticket, static_cast<int>(ratings.size())) && !ratings.empty() && scrollView)
    scrollView->AddData(RatingRows(ratings));
}

void UI_Page_Dashboard_Rating::OnAddUnit(GameObject& cell) {
  if (auto* unit = cell.GetComponent<UI_ContentsUnit_Rating>()) unit->InitAfterCreation(iGameUI);
}

std::unique_ptr<GameObject> UI_Page_Dashboard_Rating::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Dashboard_Rating>();
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root,
      {.listName = "Scroll", .dragSurface = true, .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Rating>()});
  page->scrollView = list.view;
  page->objStoryTitle = parts::Place("ObjStoryTitle", list.content, {}, kTitleSize);
  page->txtStoryTitle = parts::Label("TxtStoryTitle", page->objStoryTitle);
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TxtEmpty", {});
  page->objEmpty = empty.obj;
  page->txtEmpty = empty.text;
  return root;
}

}  // namespace UI
