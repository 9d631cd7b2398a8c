/*
 * Lists the user's join requests below a guide that scrolls with them. The guide takes up row 0 of
 * the data, so the scroll view holds one row more than there are requests, and code that counts
 * must allow for it. SetData lays down that row and the first page; OnReachEndOfScroll and
 * NextPage then append further pages, with the pager deciding whether to ask and whether to
 * accept.
 */
#include "world/community/lists/ui_page_world_request_list.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_list_rows.h"
#include "net/service_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "world/community/lists/ui_contents_unit_world_request.h"

namespace UI {

namespace {

constexpr platform::Vector2 kGuideSize{1000, 120};

}  // namespace

void UI_Page_World_RequestList::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get("Page_World_RequestList_Title"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (txtGuide) txtGuide->text = TxtMgr::Get("World_Request_Guide");
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddScrollUnit(cell); },
      [this] { OnReachEndOfScroll(); });
  // The guide object is registered as the fixed leading cell; the blank row that SetData puts
  // first is its counterpart in the data, so change both together.
  if (scrollView && objGuide) scrollView->AddPrecedeCell(objGuide);
}

void UI_Page_World_RequestList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_World_RequestList::SetData(const std::vector<MyWorldMemberHistoryStructure>& datas) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // The guide's row first.
  std::vector<CellRow> rows = {std::make_shared<CellDataContainer>()};
  // Two requests give three rows: the blank one, then the two in their given order. With no
  // requests the guide's row still stands alone.
  for (CellRow& row : WorldListRows(datas)) rows.push_back(std::move(row));
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Counts requests, not rows. A full page makes 31 rows, but the pager must see 30 to compare it
  // with kPageSize.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

int UI_Page_World_RequestList::RequestCount() const {
  const int rows = scrollView ? static_cast<int>(scrollView->Datas().size()) : 0;
  // Before SetData there are no rows at all, and the check keeps the result at 0 instead of -1.
  return rows > 0 ? rows - 1 : 0;
}

void UI_Page_World_RequestList::OnReachEndOfScroll() {
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_World_RequestList::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyWorldMemberList, ticket.page, kPageSize);
  // A request can fail in transit or come back with an error code. The order matters: reply is
  // read only once ok() holds.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  // A reference into answer, which lives in the routine's frame until the routine ends, so no copy
  // is needed.
  const std::vector<MyWorldMemberHistoryStructure>& page = answer.reply->worldlist.data;
  // Later pages get no blank row; only the first page carries the guide's.
  if (pager.Accept(ticket, static_cast<int>(page.size())) && !page.empty() && scrollView)
    scrollView->AddData(WorldListRows(page));
}

void UI_Page_World_RequestList::OnAddScrollUnit(platform::GameObject& cell) {
  // Gives the new cell the host from which it takes its picture storage.
  if (auto* row = cell.GetComponent<UI_ContentsUnit_WorldRequest>()) row->InitAfterCreation(iGameUI);
}

void UI_Page_World_RequestList::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_World_RequestList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_RequestList>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_WorldRequest>()});
  view->scrollView = list.view;
  // The fixed first cell: the guide.
  view->objGuide = parts::Place("ObjGuide", list.content, {}, kGuideSize);
  view->txtGuide = parts::Label("TxtGuide", view->objGuide);
  return root;
}

}  // namespace UI
