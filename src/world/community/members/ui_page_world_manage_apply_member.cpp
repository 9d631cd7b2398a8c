/*
 * Runs the owner's screen of join applications: it fills a waiting and a decided list, pages both
 * and sends the owner's decisions. BuildTemplate makes the object tree, Awake wires its bars and
 * lists, and SetProgressData and SetCompleteData bring the first pages and start the pagers. The
 * end of a list leads through AskNextPage to NextPage, which adds rows if the pager still accepts
 * the ticket. A tapped decision runs through Submit to OnDecided or ShowDecisionRefusal. OnDecided
 * marks the decided list stale in shouldRefreshComplete, and OnClickTab acts on that flag by
 * fetching the list again from page 1.
 */
#include "world/community/members/ui_page_world_manage_apply_member.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/states/refresh_world_message.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_list_rows.h"
#include "net/world_manage_requests.h"
#include "platform/device/analytics.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "services/agents/firebase_agent.h"
#include "services/world/member_count_full_popup.h"
#include "world/community/members/apply_member_page.h"
#include "world/community/members/ui_contents_unit_apply_member.h"

namespace UI {

namespace {

using platform::GameObject;

// Both lists are built below the two bars together, 140 + 96 = 236, so a change to either height
// moves them too.
constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 96;
constexpr float kToastSeconds = 2;
constexpr platform::Vector2 kEmptySize{900, 120};

// Refusals of a decision that have a popup of their own in ShowDecisionRefusal; other codes go to
// the common error handler.
constexpr int kMemberAlready = 46;
constexpr int kMembersFull = 47;
constexpr int kLeftMember = 60;

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// The rows of a list replaced by the records; its empty marker shown when there is none.
void Fill(InfinityScrollView* list, GameObject* empty, const std::vector<WorldMemberProgressStructure>& datas,
          IGameUI* ui) {
  if (list) {
    list->Clear();
    list->SetData(WorldListRows(datas), ui);
  }
  // Judged by the records, not by the list, so the marker is right even where the list is null.
  SetShown(empty, datas.empty());
}

// The title key may be empty but not null, since its first character is read: "" gives a popup
// without a title and no text is looked up for it.
void ShowPopup(IGameUI* ui, const char* titleKey, const char* textKey) {
  if (ui) ui->OpenPopupNormal(*titleKey ? TxtMgr::Get(titleKey) : std::string(), TxtMgr::Get(textKey));
}

// The list built under the page: a recycling list of application rows below the bars, with its empty marker.
InfinityScrollView* BuildList(GameObject* root, const char* name, GameObject*& empty, platform::Text*& emptyText) {
  InfinityScrollView* view =
      ListPage::BuildList(*root, {.listName = name,
                                  .topBarHeight = kTopBarHeight + kTabBarHeight,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Apply_Member>()})
          .view;
  // The marker hangs under the list's own object, so the SetActive calls that switch tabs hide or
  // show it along with its list.
  empty = parts::Place("ObjEmpty", &view->gameObject(), {}, kEmptySize);
  emptyText = parts::Label("TxtEmpty", empty);
  return view;
}

}  // namespace

void UI_Page_World_Manage_ApplyMember::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get("Page_World_Member_Request_List"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Request_Progressing"), TxtMgr::Get("Request_Completed")});
    // OnClickTab owes the tab bar a call of done, which is why the callback is moved on to it and
    // not dropped here.
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
  }
  if (txtEmptyProgress) txtEmptyProgress->text = TxtMgr::Get("World_Member_Manage_Empty_P");
  if (txtEmptyComplete) txtEmptyComplete->text = TxtMgr::Get("World_Member_Manage_Empty_C");
  // Both lists share one wiring; the flag tells their ends apart. It is copied into the end
  // callback because the loop variable is gone by the time a list is scrolled.
  for (auto [list, isProgress] : {std::pair{scrollProgress, true}, std::pair{scrollComplete, false}}) {
    if (!list) continue;
    list->onAddItem =
        platform::BindToOwner<platform::GameObject&>(Ref(), [this](platform::GameObject& cell) { OnAddUnit(cell); });
    if (auto* scroll = list->gameObject().GetComponent<platform::LoopScrollRect>())
      scroll->onEndItem = platform::BindToOwner<>(Ref(), [this, progress = isProgress] {
        if (progress)
          OnReachEndOfProgressScroll();
        else
          OnReachEndOfCompleteScroll();
      });
  }
}

void UI_Page_World_Manage_ApplyMember::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Fill passes the UI again with its rows, but AddData in NextPage does not.
  for (InfinityScrollView* list : {scrollProgress, scrollComplete})
    if (list) list->iUI = ui;
}

// The key goes into every page request, so it must be set before a list can reach its end. The
// title and type are used for the analytics event of an accepted application.
void UI_Page_World_Manage_ApplyMember::SetData(int32_t key, const std::string& title, int32_t typeForGa) {
  worldKey = key;
  worldTitle = title;
  world_type_for_GA = typeForGa;
}

void UI_Page_World_Manage_ApplyMember::SetProgressData(const std::vector<WorldMemberProgressStructure>& datas) {
  Fill(scrollProgress, objEmptyProgress, datas, iGameUI);
  // Restarts paging from the number of records received; a further page asked for before this
  // belongs to the replaced rows.
  progressPager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Page_World_Manage_ApplyMember::SetCompleteData(const std::vector<WorldMemberProgressStructure>& datas) {
  Fill(scrollComplete, objEmptyComplete, datas, iGameUI);
  completePager.SetFirstPage(static_cast<int>(datas.size()));
}

// Changes visibility alone: rows, pagers and the refresh flag stay as they are.
void UI_Page_World_Manage_ApplyMember::Show1stTab() {
  if (scrollProgress) scrollProgress->gameObject().SetActive(true);
  if (scrollComplete) scrollComplete->gameObject().SetActive(false);
}

void UI_Page_World_Manage_ApplyMember::OnClickTab(int index, int /*prevIndex*/, std::function<void()> onFinish) {
  if (index == kProgressTab) {
    Show1stTab();
  } else if (index == kCompleteTab) {
    if (scrollProgress) scrollProgress->gameObject().SetActive(false);
    if (scrollComplete) scrollComplete->gameObject().SetActive(true);
    if (shouldRefreshComplete) {
      // Lowered before the fetch starts, so tapping the tab again meanwhile starts no second one.
      // A decision made during the fetch raises it again, and the next visit refetches.
      shouldRefreshComplete = false;
      if (scrollComplete) scrollComplete->Clear();
      // Without this, a further page still out for the old rows could be appended to the new ones.
      // It also keeps the emptied list from asking for more before its first page is back.
      completePager.Clear();
      StartRoutine(RefetchComplete());
    }
  }
  // Called for an unknown index as well, and without waiting for the refetch to finish.
  if (onFinish) onFinish();
}

platform::Routine UI_Page_World_Manage_ApplyMember::RefetchComplete() {
  const ApplyMemberPage answer = co_await FetchApplyMemberPage(false, worldKey, 1);
  if (answer.ok()) {
    SetCompleteData(answer.rows);
    co_return;
  }
  // Left empty with further pages off; a refusal says why.
  completePager.Clear();
  SetShown(objEmptyComplete, true);
  // No reply at all gets no message from this page; a reply carrying an error does.
  if (answer.replied && iGameUI) iGameUI->HandleCommonError(answer.err);
}

void UI_Page_World_Manage_ApplyMember::OnReachEndOfProgressScroll() { AskNextPage(true); }

void UI_Page_World_Manage_ApplyMember::OnReachEndOfCompleteScroll() { AskNextPage(false); }

void UI_Page_World_Manage_ApplyMember::AskNextPage(bool isProgress) {
  // Looks at both pagers, so the end of one list asks for nothing while a page of the other is
  // out. That list has to reach its end again later.
  if (IsCommunicating()) return;
  if (const std::optional<Pager::Ticket> ticket = (isProgress ? progressPager : completePager).Begin())
    StartRoutine(NextPage(isProgress, *ticket));
}

platform::Routine UI_Page_World_Manage_ApplyMember::NextPage(bool isProgress, Pager::Ticket ticket) {
  Pager& pager = isProgress ? progressPager : completePager;
  const ApplyMemberPage answer = co_await FetchApplyMemberPage(isProgress, worldKey, ticket.page);
  // The decided list fetched again from its first page while this one was out: this page belongs to the old one,
  // and the pager drops it.
  if (!answer.ok()) {
    // Fail stands first so that the pager hears of every failure, even one without a reply. Its
    // result then keeps the error of a dropped page from being shown.
    if (pager.Fail(ticket) && answer.replied && iGameUI) iGameUI->HandleCommonError(answer.err);
    co_return;
  }
  // Accept has to see the count before the empty test, because an empty page is what ends the
  // list: a page of 0 rows is recorded as the end and adds nothing.
  if (!pager.Accept(ticket, static_cast<int>(answer.rows.size())) || answer.rows.empty()) co_return;
  if (InfinityScrollView* list = isProgress ? scrollProgress : scrollComplete)
    list->AddData(WorldListRows(answer.rows));
}

void UI_Page_World_Manage_ApplyMember::OnAddUnit(platform::GameObject& cell) {
  auto* row = cell.GetComponent<UI_ContentsUnit_Apply_Member>();
  if (!row) return;
  row->InitAfterCreation(iGameUI);
  // Assigned, not added, so a cell handed in again still has one callback. The tapped unit comes
  // as an argument, so nothing here is tied to the record the cell shows now.
  row->onClickAction = platform::BindToOwner<bool, UI_ContentsUnit_Apply_Member&>(
      Ref(), [this](bool isAccept, UI_ContentsUnit_Apply_Member& unit) { OnClickUnitAction(isAccept, unit); });
}

void UI_Page_World_Manage_ApplyMember::OnClickUnitAction(bool isAccept, UI_ContentsUnit_Apply_Member& row) {
  // The key is read at the tap and travels alone, because the cell may show another application by
  // the time the answer comes. While a decision is out, Guard gives no routine and the tap is
  // dropped.
  if (auto send = decisionLatch_.Guard(Submit(row.WorldUserKey(), isAccept))) StartRoutine(std::move(*send));
}

platform::Routine UI_Page_World_Manage_ApplyMember::Submit(int32_t worldUserKey, bool isAccept) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldMemberSubmit, worldUserKey, isAccept);
  // A failed send changes nothing; the row stays for another try.
  if (!answer.ok()) co_return;
  // A reply can still be a refusal: ok() speaks for the request, err for the decision.
  if (answer.reply->result.err == 0)
    OnDecided(worldUserKey, isAccept);
  else
    ShowDecisionRefusal(answer.reply->result.err);
}

void UI_Page_World_Manage_ApplyMember::OnDecided(int32_t worldUserKey, bool isAccept) {
  if (scrollProgress) {
    // Looked up by key after the answer, since rows may have been added or removed while the
    // request was out. Rows without a record are passed over, and a negative index means the row
    // is no longer there.
    const int at = scrollProgress->FindIndex([worldUserKey](const CellRow& row) {
      auto record = row ? row->Data<WorldMemberProgressStructure>() : nullptr;
      return record && record->world_user_key == worldUserKey;
    });
    if (at >= 0) scrollProgress->Remove(at);
    // Tested after the removal: with one row left, at is 0, Remove empties the list and the marker
    // appears.
    if (scrollProgress->Datas().empty()) SetShown(objEmptyProgress, true);
  }
  // Nothing is fetched yet, so three decisions in a row cost one fetch, at the next choice of the
  // decided tab.
  shouldRefreshComplete = true;
  // The member list and the world home below hear of it; this screen has nothing to reload.
  if (iGameState) {
    iGameState->SendMessage(RefreshMessage(eRefreshType::WorldMembers), false);
    iGameState->SendMessage(RefreshWorldMessage(worldKey), false);
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get(isAccept ? "Alert_Apply" : "Alert_Reject"), kToastSeconds);
  // A rejection ends here; the event below counts accepted applications.
  if (!isAccept) return;
  auto* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  // The cast of a null iGame gives null, so without a game the user and the route are logged as
  // empty strings.
  auto* app = dynamic_cast<IGameApplication*>(iGame);
  FirebaseAgent::Instance().LogEvent(
      "join_world_allow",
      std::vector<platform::AnalyticsParameter>{{"user", user ? user->NickNameForTracking() : std::string()},
                                                {"world_title", worldTitle},
                                                {"world_key", int64_t{worldKey}},
                                                {"world_type", int64_t{world_type_for_GA}},
                                                {"fm_from", app ? app->InflowRoute() : std::string()}});
}

// No branch touches the lists, so a refused application keeps its row and the decided list is not
// marked stale.
void UI_Page_World_Manage_ApplyMember::ShowDecisionRefusal(int err) {
  switch (err) {
    case kMemberAlready:
      ShowPopup(iGameUI, "", "Alert_World_Member_Exist_Already");
      return;
    case kMembersFull:
      ShowMemberCountFullPopup(iGameUI, worldKey);
      return;
    case kLeftMember:
      ShowPopup(iGameUI, "Alert_World_Leave_Member_Title", "Alert_World_Leave_Member");
      return;
    default:
      // A refusal without a text of its own (not the owner, already decided) still tells the owner.
      if (iGameUI) iGameUI->HandleCommonError(err);
      return;
  }
}

// Counts the rows loaded so far, not all applications the world has; 0 without a list.
int UI_Page_World_Manage_ApplyMember::ProgressCount() const {
  return scrollProgress ? static_cast<int>(scrollProgress->Datas().size()) : 0;
}

int UI_Page_World_Manage_ApplyMember::CompleteCount() const {
  return scrollComplete ? static_cast<int>(scrollComplete->Datas().size()) : 0;
}

// The waiting list is the fallback whenever the decided one is missing or hidden. A page without
// lists does nothing.
void UI_Page_World_Manage_ApplyMember::ScrollToTop() {
  InfinityScrollView* shown =
      scrollComplete && scrollComplete->gameObject().activeSelf() ? scrollComplete : scrollProgress;
  if (platform::LoopScrollRect* list = shown ? shown->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollToTopSpeed);
}

// The returned root owns the whole tree; the view's fields are plain pointers into it and are
// valid as long as it lives.
std::unique_ptr<GameObject> UI_Page_World_Manage_ApplyMember::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Manage_ApplyMember>();
  view->scrollProgress = BuildList(root.get(), "ScrollProgress", view->objEmptyProgress, view->txtEmptyProgress);
  view->scrollComplete = BuildList(root.get(), "ScrollComplete", view->objEmptyComplete, view->txtEmptyComplete);
  // The same state Show1stTab sets, so a new page starts on the waiting tab.
  view->scrollComplete->gameObject().SetActive(false);
  view->tabBar = UI_Common_Tab_Bar::BuildAcrossTop(root.get(), kTopBarHeight, kTabBarHeight);
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
