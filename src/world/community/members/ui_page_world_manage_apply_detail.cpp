/*
 * Runs the review of the pages submitted to one world, with the waiting and the decided ones in
 * two lists behind tabs. SetData stores the world, SetProgressData and SetCompleteData fill the
 * lists with a first page, and each list loads further pages through a pager of its own. A confirm
 * on a row opens a question, and a Yes starts Approve, which sends the request and reports the
 * result to the state in a message. SetUnitResult then serves to move the record from one list to
 * the other without loading either again. The records are held by the rows of the lists, and
 * lookups read them from there.
 */
#include "world/community/members/ui_page_world_manage_apply_detail.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_manage_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/date_format.h"
#include "services/agents/firebase_agent.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "services/world/worl_category_result_message.h"
#include "world/community/members/ui_contents_unit_apply_world.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 110;
constexpr float kToastSeconds = 2;
// The row's code has its own constants for these allow_yn values. The two sets have to agree, or a
// record moved by SetUnitResult would show the wrong mark.
constexpr int32_t kApproved = 1;
constexpr int32_t kRefused = 2;
// The form the relative-time texts read back.
constexpr std::string_view kDecisionTimePattern = "yyyy-MM-dd HH:mm:ss";

// One row per record, each holding its own copy.
std::vector<CellRow> Rows(const std::vector<WorldDetailStructure>& records) {
  std::vector<CellRow> rows;
  for (const WorldDetailStructure& record : records) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldDetailStructure>(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Copies the records out in row order and passes over rows without one; a null list gives an empty
// result. Changing the copies does not touch the list.
std::vector<WorldDetailStructure> RecordsOf(const InfinityScrollView* list) {
  std::vector<WorldDetailStructure> records;
  if (!list) return records;
  for (const CellRow& row : list->Datas())
    if (std::shared_ptr<WorldDetailStructure> record = row ? row->Data<WorldDetailStructure>() : nullptr)
      records.push_back(*record);
  return records;
}

void SetActive(GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// Both lists are built alike. The height left free at the top covers both bars, 140 + 110 = 250,
// so the rows start below the tabs.
InfinityScrollView* BuildList(GameObject* root, const char* name) {
  return ListPage::BuildList(*root, {.listName = name,
                                     .topBarHeight = kTopBarHeight + kTabBarHeight,
                                     .dragSurface = true,
                                     .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Apply_World>()})
      .view;
}

// Returns the text and hands the marker object out through the reference, as the page needs both:
// the text for Awake, the object to switch it on and off.
platform::Text* BuildEmpty(GameObject* root, const char* name, GameObject*& marker) {
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, name, "Text", {});
  marker = empty.obj;
  return empty.text;
}

}  // namespace

void UI_Page_World_Manage_ApplyDetail::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("Management_Content"));
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
  }
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Request_Progressing"), TxtMgr::Get("Request_Completed")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(),
        [this](int index, int prev, std::function<void()> onFinish) { OnClickTab(index, prev, std::move(onFinish)); });
  }
  if (txtEmptyProgress) txtEmptyProgress->text = TxtMgr::Get("World_Detail_Manage_Empty_P");
  if (txtEmptyComplete) txtEmptyComplete->text = TxtMgr::Get("World_Detail_Manage_Empty_C");
  // One handler serves both lists, since their rows are wired alike; where the difference matters,
  // OnClickUnitSeeMore asks the tab bar.
  auto onAdd = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& row) { OnAddUnit(row); });
  if (scrollProgress) {
    scrollProgress->onAddItem = onAdd;
    // Each list reports its end to a handler of its own, because each has its own pager and its
    // own request.
    if (auto* list = scrollProgress->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfProgressScroll(); });
  }
  if (scrollComplete) {
    scrollComplete->onAddItem = onAdd;
    if (auto* list = scrollComplete->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfCompleteScroll(); });
  }
}

void UI_Page_World_Manage_ApplyDetail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollProgress) scrollProgress->iUI = ui;
  if (scrollComplete) scrollComplete->iUI = ui;
}

// Only stores the values: the key goes into the page requests, the viewer's parameter and the log
// event, the title and type into the log event. The lists are neither cleared nor loaded.
void UI_Page_World_Manage_ApplyDetail::SetData(int32_t key, const std::string& title, int32_t typeForGa) {
  worldKey = key;
  worldTitle = title;
  world_type_for_ga = typeForGa;
}

// Replaces the waiting list. The pager starts over from the number of records, so they have to be
// a first page exactly as it was received, not a filtered part of it.
void UI_Page_World_Manage_ApplyDetail::SetProgressData(const std::vector<WorldDetailStructure>& records) {
  if (scrollProgress) {
    scrollProgress->Clear();
    scrollProgress->SetData(Rows(records), iGameUI);
  }
  SetActive(objEmptyProgress, records.empty());
  progressPager.SetFirstPage(static_cast<int>(records.size()));
}

// Taken by value so that isComplete can be set on each record before the rows copy it; without the
// flag a row would show the creation time instead of the time of the decision.
void UI_Page_World_Manage_ApplyDetail::SetCompleteData(std::vector<WorldDetailStructure> records) {
  for (WorldDetailStructure& record : records) record.isComplete = true;
  if (scrollComplete) {
    scrollComplete->Clear();
    scrollComplete->SetData(Rows(records), iGameUI);
  }
  SetActive(objEmptyComplete, records.empty());
  completePager.SetFirstPage(static_cast<int>(records.size()));
}

void UI_Page_World_Manage_ApplyDetail::Show1stTab() {
  if (tabBar) tabBar->SetIndex(kTabProgress, false);
  // Called directly so that the lists switch even without a tab bar. The -1 stands for no previous
  // tab, and OnClickTab does not use it.
  OnClickTab(kTabProgress, -1, nullptr);
}

void UI_Page_World_Manage_ApplyDetail::OnClickTab(int index, int, std::function<void()> onFinish) {
  // Each list carries its own empty marker: showing a list shows only its own.
  if (index == kTabProgress || index == kTabComplete) {
    // An index other than the two tabs leaves both lists as they are, but onFinish below still
    // runs.
    if (scrollProgress) scrollProgress->gameObject().SetActive(index == kTabProgress);
    if (scrollComplete) scrollComplete->gameObject().SetActive(index == kTabComplete);
  }
  if (onFinish) onFinish();
}

// Moves a decided record to the other list without a request. A key that is not among the waiting
// records changes nothing, so a second call for the same key has no effect once the record has
// moved.
void UI_Page_World_Manage_ApplyDetail::SetUnitResult(int32_t key, bool isAccept) {
  if (!scrollProgress) return;
  CellRow row = scrollProgress->Remove([key](const CellRow& r) {
    std::shared_ptr<WorldDetailStructure> record = r ? r->Data<WorldDetailStructure>() : nullptr;
    return record && record->world_list_detail_key == key;
  });
  std::shared_ptr<WorldDetailStructure> record = row ? row->Data<WorldDetailStructure>() : nullptr;
  if (!record) return;
  // The changes go into the record the row itself holds, and have to be made before the row is
  // inserted below, since the new cell reads its mark and time from them.
  record->allow_yn = isAccept ? kApproved : kRefused;
  // The device's local clock stands in for the server's time of decision until the list is loaded
  // again.
  record->allow_dt = platform::text::FormatDate(platform::Runtime::Instance().LocalNow(), kDecisionTimePattern);
  record->isComplete = true;
  // Goes in at the top, so the latest decision comes first whatever page the record was on before.
  if (scrollComplete) scrollComplete->InsertData(row, 0);
  SetActive(objEmptyComplete, false);
  // Counted after the removal: deciding the last waiting record turns that list's marker on, while
  // the decided list now surely has a record.
  SetActive(objEmptyProgress, RecordsOf(scrollProgress).empty());
}

void UI_Page_World_Manage_ApplyDetail::OnReachEndOfProgressScroll() {
  // Leaves before Begin, so no ticket is taken for a page that would not be requested.
  if (IsCommunicating()) return;
  if (const std::optional<Pager::Ticket> ticket = progressPager.Begin()) StartRoutine(NextProgressPage(*ticket));
}

void UI_Page_World_Manage_ApplyDetail::OnReachEndOfCompleteScroll() {
  if (IsCommunicating()) return;
  // The ticket comes from this list's pager and has to go back to the same one, which
  // NextCompletePage does through Accept or Fail.
  if (const std::optional<Pager::Ticket> ticket = completePager.Begin()) StartRoutine(NextCompletePage(*ticket));
}

platform::Routine UI_Page_World_Manage_ApplyDetail::NextProgressPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDetailProgress, worldKey,
                                                               ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Fail stands first in the test so that it runs for every failure. An error is shown only if
    // it returns true and a reply came with an error code; when no reply arrived there is no code
    // to show.
    if (progressPager.Fail(ticket) && answer.ok() && iGameUI) iGameUI->HandleCommonError(answer.reply->result.err);
    co_return;
  }
  // A reference is enough here: the answer lives as long as the routine, and Rows copies each
  // record.
  const std::vector<WorldDetailStructure>& page = answer.reply->world_detail.data;
  // Accept stands first so that the pager also gets the count of an empty page; a page it turns
  // down is not added.
  if (!progressPager.Accept(ticket, static_cast<int>(page.size())) || page.empty()) co_return;
  if (scrollProgress) scrollProgress->AddData(Rows(page));
}

platform::Routine UI_Page_World_Manage_ApplyDetail::NextCompletePage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDetailCompleted, worldKey,
                                                               ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    if (completePager.Fail(ticket) && answer.ok() && iGameUI) iGameUI->HandleCommonError(answer.reply->result.err);
    co_return;
  }
  // Copied, unlike in NextProgressPage, because the records need their isComplete flag before they
  // go into rows.
  std::vector<WorldDetailStructure> page = answer.reply->world_detail.data;
  if (!completePager.Accept(ticket, static_cast<int>(page.size())) || page.empty()) co_return;
  for (WorldDetailStructure& record : page) record.isComplete = true;
  if (scrollComplete) scrollComplete->AddData(Rows(page));
}

void UI_Page_World_Manage_ApplyDetail::OnAddUnit(GameObject& cell) {
  auto* row = cell.GetComponent<UI_ContentsUnit_Apply_World>();
  if (!row) return;
  row->InitAfterCreation(iGameUI);
  // The handlers get the row as an argument and read its record at the click, since the same row
  // shows different records as the list scrolls.
  row->onClickConfirm = platform::BindToOwner<UI_ContentsUnit_Apply_World&>(
      Ref(), [this](UI_ContentsUnit_Apply_World& r) { OnClickUnitConfirm(r); });
  row->onClickSeeMore = platform::BindToOwner<UI_ContentsUnit_Apply_World&>(
      Ref(), [this](UI_ContentsUnit_Apply_World& r) { OnClickUnitSeeMore(r); });
}

void UI_Page_World_Manage_ApplyDetail::OnClickUnitConfirm(UI_ContentsUnit_Apply_World& row) {
  if (!iGameUI) return;
  // The key is taken now and captured by value: by the time the question is answered, the row may
  // have been reused for another record.
  const int32_t key = row.WorldListDetailKey();
  // A row without a valid record has the key -1 and cannot be approved.
  if (key < 0) return;
  iGameUI->OpenPopupYesOrNo("", TxtMgr::Get("Req_World_Detail_Apply"), TxtMgr::Get("popup_yes"),
                            TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, key](ePopupResult r) {
                              if (r != ePopupResult::Yes) return;
                              // Guard may hand nothing back, and then no routine is started and
                              // nothing is sent.
                              if (auto send = approveLatch_.Guard(Approve(key))) StartRoutine(std::move(*send));
                            }));
}

platform::Routine UI_Page_World_Manage_ApplyDetail::Approve(int32_t key) {
  // CO_TRY leaves the routine on a failed request, so the message, the toast and the log event
  // follow only a successful one.
  CO_TRY(const auto answer, co_await Ask(&WorldManageRequests::ReqWorldDetailSubmit, key, true));
  // The lists are not changed here. The message carries the result and the key, the two values
  // SetUnitResult needs.
  if (iGameState) iGameState->SendMessage(WorlCategoryResultMessage(true, key), true);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Apply"), kToastSeconds);
  // Either lookup may give null; the event is then logged with an empty user or route rather than
  // dropped.
  auto* user = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
  auto* app = dynamic_cast<IGameApplication*>(iGame);
  FirebaseAgent::Instance().LogEvent("allow_add_world_detail", std::vector<platform::AnalyticsParameter>{
                                                                   {"user", user ? user->NickNameForTracking() : ""},
                                                                   {"world_list_key", int64_t{0}},
                                                                   {"world_list_detail_key", int64_t{key}},
                                                                   {"world_title", worldTitle},
                                                                   {"world_key", int64_t{worldKey}},
                                                                   {"world_type", int64_t{world_type_for_ga}},
                                                                   {"fm_from", app ? app->InflowRoute() : ""}});
}

void UI_Page_World_Manage_ApplyDetail::OnClickUnitSeeMore(UI_ContentsUnit_Apply_World& row) {
  // A row cleared for lack of a record has no data, so its see-more opens nothing.
  if (!row.Data() || !iGame) return;
  const WorldDetailStructure& record = *row.Data();
  auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
  // The titles change names here: the record's title is the one the row shows as the category and
  // becomes the list title, while dtitle becomes the title the viewer gets.
  param->data.listTitle = record.title;
  param->data.world_list_detail_key = record.world_list_detail_key;
  param->data.img_url = record.img_url;
  param->data.nick_nm = record.nick_nm;
  param->data.lv = record.lv;
  param->data.title = record.dtitle;
  param->data.intro = record.intro;
  param->data.content = record.content;
  param->data.positionInfo = record.position_info;
  param->worldListDetailKey = record.world_list_detail_key;
  // Taken from the open tab and not from allow_yn, which is passed on separately below; without a
  // tab bar it is false.
  param->isApproved = tabBar && tabBar->TabIndex() == kTabComplete;
  param->worldKey = worldKey;
  param->create_dt = record.create_dt;
  param->block_type = record.block_type;
  param->user_block_type = record.user_block_type;
  param->allow_yn = record.allow_yn;
  param->stateFrom = EGameState::WorldManageApplyDetail;
  // The viewers sit above this folder: they are opened by their registered names.
  auto* host = dynamic_cast<GameManager*>(iGame);
  if (!host) return;
  // A weak reference, so the parameter does not keep the sending state alive.
  if (GameState::AbstractGameState* current = host->CurrentState()) param->senderState = current->weak_from_this();
  // The catalog key picks the viewer: the character key opens the character view, any other value
  // the building view.
  host->PushStateAsync(
      record.catalog_key == kCharacterCatalogKey ? "StateWorldCharacterView" : "StateWorldBuildingView", param,
      nullptr);
}

std::vector<WorldDetailStructure> UI_Page_World_Manage_ApplyDetail::ProgressRecords() const {
  return RecordsOf(scrollProgress);
}

std::vector<WorldDetailStructure> UI_Page_World_Manage_ApplyDetail::CompleteRecords() const {
  return RecordsOf(scrollComplete);
}

std::unique_ptr<GameObject> UI_Page_World_Manage_ApplyDetail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();
  auto* view = root->AddComponent<UI_Page_World_Manage_ApplyDetail>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 2);
  tabs->SetName("TabBar");
  // Adopt takes over the object and tabs is empty after the move, so the code below goes on with
  // the returned pointer.
  GameObject* tabObject = r->Adopt(std::move(tabs));
  tabObject->transform().anchorMin = tabObject->transform().anchorMax = {0.5f, 1};
  // Shifted down from the top edge by the top bar and half of its own height: 140 + 55 = 195.
  tabObject->transform().anchoredPosition = {0, -kTopBarHeight - kTabBarHeight / 2};
  view->tabBar = tabObject->GetComponent<UI_Common_Tab_Bar>();
  view->scrollProgress = BuildList(r, "ScrollProgress");
  view->scrollComplete = BuildList(r, "ScrollComplete");
  // The markers are built on the lists' own objects, so both lists have to exist first; in return,
  // hiding a list in OnClickTab hides its marker as well.
  view->txtEmptyProgress = BuildEmpty(&view->scrollProgress->gameObject(), "ObjEmptyProgress", view->objEmptyProgress);
  view->txtEmptyComplete = BuildEmpty(&view->scrollComplete->gameObject(), "ObjEmptyComplete", view->objEmptyComplete);
  return root;
}

}  // namespace UI
