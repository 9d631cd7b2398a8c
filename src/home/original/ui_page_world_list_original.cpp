/*
 * Keeps the page's rows and its pager in step. The first page comes in from outside; after that
 * each end of scroll asks the pager for a ticket, and a ticket starts one request whose answer
 * must be handed back to the pager as accepted or failed before another can start. Cards are wired
 * up as the list adds them, and a tap passes the card's world key on to open the world's home.
 */
#include "home/original/ui_page_world_list_original.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "content/texts/txt_mgr.h"
#include "home/world_home_opener.h"
#include "kit/world/ui_contents_unit_world.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"

namespace UI {

namespace {

// Each row holds its own copy of the record, so the rows stay valid after the reply they came from
// is gone.
std::vector<CellRow> RowsOf(const std::vector<WorldViewStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const WorldViewStructure& d : datas) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(d));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_WorldList_Original::Awake() {
  Base::Awake();
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddUnit(cell); }, [this] { OnEndOfScroll(); });
}

void UI_Page_WorldList_Original::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->Initialize(ui);
}

void UI_Page_WorldList_Original::SetTitle(const std::string& title) {
  if (topBar) topBar->SetData_LeftTextTitleOnly(title.empty() ? TxtMgr::Get("Title_Original_World") : title, true);
}

void UI_Page_WorldList_Original::SetData(int key, const std::vector<WorldViewStructure>& datas) {
  hometab_key = key;
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  if (scrollView) scrollView->SetData(RowsOf(datas), iGameUI);
  // The count decides whether the end of the list asks for more: 20 leaves it open, 19 closes it.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Page_WorldList_Original::OnEndOfScroll() {
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_WorldList_Original::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_WorldList,
                                                               hometab_key, ticket.page, DATA_COUNT);
  if (!answer.ok() || answer.reply->result.err != 0) {
    Debug::LogErrorFormat("Error:{0}", answer.ok() ? answer.reply->result.err : answer.error->result_code);
    // Gives the ticket back so that the same page number is asked at the next end of scroll;
    // without it the pager would stay busy and paging would stop.
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldViewStructure>& page = answer.reply->worldlist.data;
  // Accept comes first in the condition so the pager hears of each good answer, an empty one too:
  // 20 rows and then 0 add nothing but mark the end.
  if (pager.Accept(ticket, static_cast<int>(page.size())) && scrollView && !page.empty())
    scrollView->AddData(RowsOf(page));
}

void UI_Page_WorldList_Original::OnAddUnit(platform::GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_World>();
  if (!card) return;
  card->InitAfterCreation(iGameUI);
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickUnit(worldKey); });
}

void UI_Page_WorldList_Original::OnClickUnit(int world_key) { WorldHomeOpener::Open(iGame, world_key, true); }

std::unique_ptr<platform::GameObject> UI_Page_WorldList_Original::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_WorldList_Original>();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  view->scrollView = ListPage::BuildList(*root, {.listName = "ScrollView",
                                                 .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_World>()})
                         .view;
  return root;
}

}  // namespace UI
