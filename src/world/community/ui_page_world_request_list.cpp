/*
 * Shows a paged list of world join requests beneath a fixed guide cell. BuildTemplate creates the
 * widgets and stores pointers to them, Awake hooks up the events, and SetData fills in the first
 * page. Reaching the end of the list then starts NextPage, which appends rows until an empty page
 * arrives. These steps share curPage, isCommunicating and isEndOfData, which keep page requests in
 * order and stop them from overlapping.
 */
#include "world/community/ui_page_world_request_list.h"

#include <memory>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/service_requests.h"
#include "platform/scene/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "world/community/ui_contents_unit_world_request.h"
#include "world/community/world_list_rows.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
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
  if (!scrollView) return;
  scrollView->onAddItem = platform::BindToOwner<platform::GameObject&>(
      Ref(), [this](platform::GameObject& cell) { OnAddScrollUnit(cell); });
  if (objGuide) scrollView->AddPrecedeCell(objGuide);
  if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
    list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
}

void UI_Page_World_RequestList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_World_RequestList::SetData(const std::vector<MyWorldMemberHistoryStructure>& datas) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // Stopping NextPage midway skips its own reset of this flag, so it is cleared here; left true,
  // it would block all further paging.
  isCommunicating = false;
  // The guide's row first.
  std::vector<CellRow> rows = {std::make_shared<CellDataContainer>()};
  for (CellRow& row : WorldListRows(datas)) rows.push_back(std::move(row));
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  curPage = 1;
  isSetData = true;
  // A first page with fewer than kPageSize entries is also the last. A full one leaves paging on,
  // even if nothing follows it.
  isEndOfData = static_cast<int32_t>(datas.size()) < kPageSize;
}

// Takes off the guide's row: 5 stored rows mean 4 requests. With no scroll view or no rows the
// result is 0, not -1.
int UI_Page_World_RequestList::RequestCount() const {
  const int rows = scrollView ? static_cast<int>(scrollView->Datas().size()) : 0;
  return rows > 0 ? rows - 1 : 0;
}

void UI_Page_World_RequestList::OnReachEndOfScroll() {
  // The isSetData test keeps scroll events that come before the first SetData from requesting a
  // page.
  if (isEndOfData || !isSetData || isCommunicating) return;
  // Raised before the routine starts, so a second end-of-list event cannot advance curPage again
  // while a page is out.
  isCommunicating = true;
  ++curPage;
  StartRoutine(NextPage());
}

platform::Routine UI_Page_World_RequestList::NextPage() {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyWorldMemberList, curPage, kPageSize);
  // Lowered before the answer is checked, so every exit below leaves paging able to go on.
  isCommunicating = false;
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The page was not shown: the next end of the list asks for it again.
    --curPage;
    co_return;
  }
  const std::vector<MyWorldMemberHistoryStructure>& page = answer.reply->worldlist.data;
  // After the first page only an empty one ends the list.
  if (page.empty()) {
    isEndOfData = true;
    co_return;
  }
  if (scrollView) scrollView->AddData(WorldListRows(page));
}

void UI_Page_World_RequestList::OnAddScrollUnit(platform::GameObject& cell) {
  if (auto* row = cell.GetComponent<UI_ContentsUnit_WorldRequest>()) row->InitAfterCreation(iGameUI);
}

void UI_Page_World_RequestList::ScrollToTop() {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollToTopSpeed);
}

std::unique_ptr<platform::GameObject> UI_Page_World_RequestList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_RequestList>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  // With a centred pivot, taking 140 off the height and moving the list down by 70 frees the top
  // 140 units for the bar and leaves the bottom edge in place.
  list->transform().sizeDelta = {0, -kTopBarHeight};
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject* content = GameObject::Create("Content", list);
  view->scrollView = list->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_WorldRequest::kTypeName), &UI_ContentsUnit_WorldRequest::BuildTemplate});
  // The fixed first cell: the guide.
  view->objGuide = parts::Place("ObjGuide", content, {}, kGuideSize);
  view->txtGuide = parts::Label("TxtGuide", view->objGuide);
  return root;
}

}  // namespace UI
