/*
 * Loads and runs a world's home screen. OnLoad obtains the page, then asks the server step by step
 * for the role, the home record, the widget pages, the join state and the character category,
 * filling the page on the way. Messages ask for reloads, and isReloadInfoOnly decides whether the
 * widget pages are rebuilt too. The page can vanish while a request is awaited, so the load tests
 * for it again before going on. The state also keeps the bought item keys, sorted and without
 * duplicates, for IsPurchasedItem.
 */
#include "world/home/home/state_world_home.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "world/home/buy_item_property_reader.h"
#include "world/home/home/refresh_world_message.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/world_join_message.h"
#include "world/home/world_item_purchase_message.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr float kToastSeconds = 1.0f;
// Home record error: the world is gone.
constexpr int kInvalidWorld = 1;
// A home reply that names no world leaves nothing to show; the load ends without a toast.
constexpr int kNoHomeRecord = -1;
// Visit replies that are normal: counted, and already counted today.
constexpr int kVisitCounted = 0;
constexpr int kVisitAlreadyCounted = 2;
constexpr int kCharacterCatalog = 2;

// Item kinds whose property names a widget catalogue row.
bool IsWidgetItemType(int32_t itemType) { return itemType >= 20 && itemType <= 23; }

}  // namespace

// Null whenever uiWorldHomeObject no longer tests true, so a result must not be kept across an
// await.
UI::UI_Page_World_Home* StateWorldHome::Page() const { return uiWorldHomeObject ? uiWorldHome : nullptr; }

// disposed is tested as well, so that a load still running after Dispose stops even if the page
// object lives on.
bool StateWorldHome::PageAlive() const { return !disposed && Page() != nullptr; }

// More than a test: when the page is gone it also records the error and hides the loading cover,
// so the caller has only to return.
bool StateWorldHome::PageLost() {
  if (PageAlive()) return false;
  // Nothing is left to show: the load ends as failed, without its cover.
  FailLoad(kNoHomeRecord);
  return true;
}

void StateWorldHome::Init(IGame& g) {
  AbstractGameState::Init(g);
  // A second Init must not subscribe again, or each purchase message would be handled twice.
  if (isInitialized) return;
  isInitialized = true;
  platform::MessageBroker::Default().Receive<WorldItemPurchaseMessage>(
      lifetime(), [this](const WorldItemPurchaseMessage& m) { OnReceiveMessage(m); });
}

void StateWorldHome::SetOwnUI() {
  AbstractGameState::SetOwnUI();
  SetUiOwn(Page());
}

// ---- loading ------------------------------------------------------------------------------------

Routine StateWorldHome::OnLoad(IGame& g) {
  Set(g);
  game = &g;
  // Cleared first, so a reload does not inherit the error of an earlier load.
  ErrorWhenLoad = 0;
  if (iUI) iUI->ShowLoadingUI(true, true);
  // An info-only reload needs a page that already has its widgets. Without one the reload is
  // widened to a full load, otherwise the newly acquired page would come up without its widget
  // pages.
  if (!Page()) {
    isReloadInfoOnly = false;
  } else if (isReloading && !isReloadInfoOnly) {
    Page()->ClearAllPages();
  }
  if (!Page()) co_await AcquirePage();
  UI::UI_Page_World_Home* page = Page();
  if (!page) {
    Debug::LogError("StateWorldHome - UI_Page_World_Home is missing!");
    FailLoad(kNoHomeRecord);
    co_return;
  }
  page->Show();

  // With any other parameter, or none, the requests are skipped and the page just plays its entry
  // tween.
  if (auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(StateParam)) {
    PlacePage(*param);
    const int32_t key = param->worldKey;
    // Each ends with false when the load has failed (the error is set); the page may be gone either way.
    const bool roleLoaded = co_await LoadRole(key);
    // LoadRole also answers true when the page died during its request, which is why PageLost is
    // asked as well.
    if (!roleLoaded || PageLost()) co_return;
    const bool homeLoaded = co_await LoadHome(key);
    if (!homeLoaded || PageLost()) co_return;

    // Emptied before the request, so a refused page list does not leave old records behind; it
    // leads to the default page below.
    pageRecords.clear();
    if (!isReloadInfoOnly) {
      const WorldPageList_Ack pages =
          co_await HttpConnector::Instance().AwaitReply(&WorldManageRequests::ReqWorldPageList, key);
      if (PageLost()) co_return;
      if (pages.result.err == 0) pageRecords = pages.worldgbpage.data;
    }
    co_await LoadJoinState(key);
    if (PageLost()) co_return;
    // Reloading the world that is already open does not count as another visit.
    if (!isReloading) {
      co_await SendVisit(key);
      if (PageLost()) co_return;
    }
    // Fetched until it is known: the key stays 0 when the request fails or no category matches,
    // and the next load tries again.
    if (worldListKey == 0) {
      co_await LoadCharacterCategory();
      if (PageLost()) co_return;
    }
    if (!isReloadInfoOnly) {
      if (pageRecords.empty())
        co_await Page()->SetDefaultPageImpl();
      else
        co_await Page()->SetPageDataImpl(pageRecords);
      if (PageLost()) co_return;
    }
    co_await Page()->CheckVisitorCountImpl(true);
    if (PageLost()) co_return;
  }

  // The entry tween plays on every load, reloads too. The parameter stays readable for the screens this one
  // opens and for whoever asks which world is open.
  co_await Page()->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false);
  if (iUI) iUI->HideLoadingUI();
}

// May end with no page at all, when there is no iUI or it delivers none; OnLoad checks for that
// afterwards.
Routine StateWorldHome::AcquirePage() {
  if (auto* loaded = iUI ? iUI->GetUILoaded<UI::UI_Page_World_Home>() : nullptr) {
    // Another world home's page: cleared and reused, in front of its siblings.
    uiWorldHome = loaded;
    uiWorldHomeObject = &loaded->gameObject();
    loaded->ClearAllPages();
    // PlacePage runs later in the load and would undo the move to the front if these two flags
    // were still set.
    if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
    loaded->gameObject().SetAsLastSibling();
    platform::Vector3 from;
    loaded->Warp(UI::ETweenDirection::Right_Left, from);
  } else if (iUI) {
    if (UI::UI_Page_World_Home* page = co_await iUI->GetUIAsyc<UI::UI_Page_World_Home>()) {
      uiWorldHome = page;
      uiWorldHomeObject = &page->gameObject();
      page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    }
  }
  // Set for a reused page too, so that its top bar calls this state and not the one that had the
  // page before.
  if (UI::UI_Page_World_Home* page = Page())
    page->onClickTopBar = platform::BindToOwner<int32_t>(Ref(), [this](int32_t type) { OnClick_TopBar(type); });
  SetUiOwn(Page());
}

// The first matching flag wins, in the order first, last, find. With none of them set the page
// stays where it is.
void StateWorldHome::PlacePage(const WorldCommonStateParam& param) {
  platform::GameObject& go = Page()->gameObject();
  if (param.Has(FIRST_SIBLING)) {
    go.SetAsFirstSibling();
  } else if (param.Has(LAST_SIBLING)) {
    go.SetAsLastSibling();
  } else if (param.Has(FIND_SIBLING) && iUI) {
    // Aims at the index just before the current page's: a current page at 3 gives 2, and one at 0
    // gives 0, not -1.
    if (UI::Base* current = iUI->CurPage())
      go.SetSiblingIndex(std::max(0, current->gameObject().GetSiblingIndex() - 1));
  }
}

void StateWorldHome::FailLoad(int errorCode) {
  ErrorWhenLoad = errorCode;
  if (iUI) iUI->HideLoadingUI();
}

// False means that the request itself failed. A reply that carries its own error code keeps the
// previous role and lets the load go on.
platform::RoutineOf<bool> StateWorldHome::LoadRole(int32_t key) {
  const RequestAnswer<WorldRole_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldRole, key);
  // True although the page is gone, because no error has been recorded yet; the caller's PageLost
  // does that.
  if (!PageAlive()) co_return true;
  if (!answer.ok()) {
    FailLoad(answer.error ? answer.error->result_code : kNoHomeRecord);
    co_return false;
  }
  if (answer.reply->result.err != 0) co_return true;
  role = static_cast<eWorldRole>(answer.reply->role);
  Page()->SetRole(role);
  co_return true;
}

// Stricter than LoadRole: a failed request, an error code in the reply and an empty list each end
// the load. The world's fields are written only after these checks, so a failed load keeps the
// earlier values.
platform::RoutineOf<bool> StateWorldHome::LoadHome(int32_t key) {
  const RequestAnswer<WorldViewHome_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldViewHome, key);
  if (!PageAlive()) co_return true;
  if (!answer.ok()) {
    // ErrorWhenLoad uses 0 for no error, so a failed request whose result code is 0 is recorded as
    // -1 instead.
    FailLoad(answer.error && answer.error->result_code != 0 ? answer.error->result_code : kNoHomeRecord);
    co_return false;
  }
  WorldViewHome_Ack home = *answer.reply;
  const int err = home.result.err;
  if (err == kInvalidWorld && iUI) iUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_World"), kToastSeconds);
  if (err != 0) {
    FailLoad(err);
    co_return false;
  }
  if (home.worldlist.empty()) {
    Debug::LogError(platform::text::Format("StateWorldHome - no home record for world {0}", key));
    FailLoad(kNoHomeRecord);
    co_return false;
  }
  worldKey = key;
  // A reference into home, so the key written here is part of what SetData receives below.
  WorldViewHomeStructure& record = home.worldlist.front();
  record.world_key = key;
  worldTitle = record.title;
  isOriginalWorld = record.original_type == 1;
  isPersonalWorld = record.personal_type == 1;
  isAutoAdd = record.autotype == 1;
  Page()->iPurchasedItemRef = std::dynamic_pointer_cast<StateWorldHome>(shared_from_this());
  Page()->SetData(home, this, this, isReloading);
  co_return true;
}

// Guests are settled without a request, and for users with any role other than Not_Joined nothing
// is asked. An error-free reply with a nonzero allow_yn leaves the page's join state as it is.
Routine StateWorldHome::LoadJoinState(int32_t key) {
  const bool guest = !iUser || !iUser->HasToken();
  if (guest) {
    Page()->SetJoinState(false);
    co_return;
  }
  // Relies on LoadRole having run earlier in the same load.
  if (role != eWorldRole::Not_Joined) co_return;
  const WorldJoinState_Ack join = co_await HttpConnector::Instance().AwaitReply(&WorldRequests::ReqWorldJoinState, key);
  if (!PageAlive()) co_return;
  if (join.result.err != 0)
    Page()->SetJoinState(false);
  else if (join.allow_yn == 0)
    Page()->SetJoinState(true);
}

// A failed visit is only logged; it never ends the load.
Routine StateWorldHome::SendVisit(int32_t key) {
  const std::string device = platform::Runtime::Instance().device().DeviceUniqueIdentifier();
  // The reply is awaited only after the page event has been logged, so the event does not depend
  // on the visit succeeding.
  auto visit = HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVisit, key, device);
  LogWorldPage();
  const RequestAnswer<Default_Ack> answer = co_await visit;
  if (!answer.ok()) {
    Debug::LogError("Error - ReqWorldVisit");
  } else if (const int err = answer.reply->result.err; err != kVisitCounted && err != kVisitAlreadyCounted) {
    Debug::LogError(platform::text::Format("Error - ReqWorldVisit:{0}", err));
  }
}

// Sends the same event with the same values to Firebase and to the attribution service. worldTitle
// comes from LoadHome, so this has to run after it. A missing sender, user or app gives empty
// strings and does not suppress the event.
void StateWorldHome::LogWorldPage() {
  std::string preState;
  std::string tabName;
  if (auto* param = StateParam.get()) {
    // The sender is held weakly and may be gone by now; pre_state and tab_name then stay empty.
    if (auto sender = param->senderState.lock()) {
      preState = std::string(ToString(sender->GameState()));
      // The tab index is added only when the visitor came from the main screen.
      if (sender->GameState() == EGameState::Main && iFunction)
        tabName = std::to_string(iFunction->GetMainTabCurrentIndex());
    }
  }
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("world_page", {{"user", user},
                                {"world_title", worldTitle},
                                {"pre_state", preState},
                                {"tab_name", tabName},
                                {"fm_from", inflow}});
  agent.attribution().LogEvent("world_page", {{"user", user},
                                              {"world_title", worldTitle},
                                              {"pre_state", preState},
                                              {"tab_name", tabName},
                                              {"fm_from", inflow}});
}

Routine StateWorldHome::LoadCharacterCategory() {
  // Asks with worldKey, which LoadHome has set by this point.
  const WorldViewCategoryList_Ack list =
      co_await HttpConnector::Instance().AwaitReply(&WorldRequests::ReqWorldViewCategoryList, worldKey);
  if (list.result.err != 0) co_return;
  for (const WorldCategoryStructure& category : list.worldlist) {
    // The first category with the character catalogue's key wins; later ones are not looked at.
    if (category.catalog_key != kCharacterCatalog) continue;
    worldListKey = category.world_list_key;
    charCategoryTitle = category.title;
    break;
  }
}

// ---- resuming and messages ----------------------------------------------------------------------

Routine StateWorldHome::OnResume() {
  if (cachedStateParam) {
    // A lost page has to be acquired again, so its old placement flags give way to FIND_SIBLING,
    // which puts it just before the current page. A page that still lives keeps its flags.
    // STOP_TWEENING is set in both cases.
    if (!Page()) {
      cachedStateParam->cmd &= ~(FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING);
      cachedStateParam->cmd |= STOP_TWEENING | FIND_SIBLING;
    } else {
      cachedStateParam->cmd |= STOP_TWEENING;
    }
  }
  co_await AbstractGameState::OnResume();
}

void StateWorldHome::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (const auto* refresh = dynamic_cast<const RefreshWorldMessage*>(&message)) {
    // The same world is refreshed without rebuilding its widget pages.
    if (refresh->worldKey == worldKey) RequestReload(true);
  } else if (dynamic_cast<const WorldJoinMessage*>(&message)) {
    // Unlike the refresh message, this one is not compared with worldKey; having a page is enough.
    if (Page()) RequestReload(true);
  } else if (dynamic_cast<const LoginMessage*>(&message)) {
    // A login only marks the reload as due; it starts none here, even when this state is the
    // current one.
    isReloadInfoOnly = true;
    needReload = true;
    StateParam = cachedStateParam;
  } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    // The one message here that asks for a full reload, widget pages included.
    if (reload->target == eReloadTarget::WorldView && reload->targetKey == worldKey) RequestReload(false);
  }
}

// Starts the reload at once when this state is the current one, otherwise leaves it marked in
// needReload. The mode and the parameter are set first, because OnLoad reads both.
void StateWorldHome::RequestReload(bool infoOnly) {
  isReloadInfoOnly = infoOnly;
  StateParam = cachedStateParam;
  if (game && iGameState && iGameState->IsCurrent(this))
    game->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
  else
    needReload = true;
}

// The weak pointer keeps a waiting reload from holding the state alive. Once locked, self keeps
// the state alive until Reload has finished.
Routine StateWorldHome::RunReload(std::weak_ptr<AbstractGameState> state) {
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

void StateWorldHome::OnClick_TopBar(int32_t type) {
  // The back button of the world's top bar.
  constexpr int32_t kBtnBack = 1;
  if (type != kBtnBack) return;
  // A press is ignored while another state is current. Without iGameState the test is skipped and
  // Back still runs.
  if (iGameState && !iGameState->IsCurrent(this)) return;
  Back();
}

void StateWorldHome::Dispose(bool disposing) {
  // Has to come before the page pointers are cleared below, since Page() answers null from then
  // on.
  if (iUI && Page()) Page()->DestroyWidgetEditor();
  AbstractGameState::Dispose(disposing);
  uiWorldHome = nullptr;
  uiWorldHomeObject = nullptr;
}

// ---- bought widget items ------------------------------------------------------------------------

void StateWorldHome::ClearPurchaseItemList() {
  // The keys and the catalogue's purchase marks are reset together, because SetPurchaseItemList
  // fills both anew.
  purchasedItemKey.clear();
  WorldWidgetCatalogue::Loaded().SetPurchaseMarks({});
}

void StateWorldHome::OnReceiveMessage(const WorldItemPurchaseMessage& message) {
  // Purchases in other worlds are ignored. For a package, both its own key and those of its
  // contents are recorded.
  if (message.world_key != worldKey) return;
  AddPurchaseItem(message.item_key);
  for (int32_t key : message.itemsInPackage) AddPurchaseItem(key);
}

// Replaces the earlier list. Unreadable entries are logged and skipped, so one bad record does not
// stop the rest. packageItemList is not const because each accepted entry gets its catalogue key
// written back.
void StateWorldHome::SetPurchaseItemList(const std::vector<BuyItemStructure>& itemList,
                                         std::vector<BuyItemInPackageStructure>& packageItemList) {
  ClearPurchaseItemList();
  const WorldWidgetCatalogue table = WorldWidgetCatalogue::Loaded();
  for (const BuyItemStructure& item : itemList) {
    const std::optional<int32_t> key = ReadBuyItemPropertyKey(item.property);
    if (!key) {
      Debug::LogError("Invalid property:[" + item.property + "]");
      continue;
    }
    // The key counts as bought for any item type; only types 20 to 23 go on to mark a catalogue
    // row as paid.
    AddPurchaseItem(item.item_key);
    if (!IsWidgetItemType(item.item_type)) continue;
    if (auto row = table.Find(*key))
      row->isPaid_Mod = true;
    else
      Debug::LogError(platform::text::Format("Invalid widget key:[{0}]", *key));
  }
  for (BuyItemInPackageStructure& entry : packageItemList) {
    const std::optional<int32_t> key = ReadBuyItemPropertyKey(entry.property);
    if (!key) {
      Debug::LogError("Invalid property:[" + entry.property + "]");
      continue;
    }
    if (!IsWidgetItemType(entry.item_type)) {
      Debug::LogError(
          platform::text::Format("처리 되지 않은 아이템 타입.(현재 상태에서 아이템키 없음):[{0}]", entry.item_type));
      continue;
    }
    // Written before the lookup, so the entry keeps the key even when the catalogue has no such
    // row.
    entry.table_key_Mod = *key;
    if (auto row = table.Find(*key)) {
      // For package contents the item key comes from the catalogue row, so an entry without a row
      // adds nothing to the list.
      AddPurchaseItem(row->item_key);
      row->isPaid_Mod = true;
    } else {
      Debug::LogError(platform::text::Format("Invalid parts key:[{0}]", *key));
    }
  }
  std::sort(purchasedItemKey.begin(), purchasedItemKey.end());
  isSetPurchasedItems = true;
}

// Key 0 is never reported as bought. The binary search depends on the list being in ascending
// order.
bool StateWorldHome::IsPurchasedItem(int32_t itemKey) const {
  return itemKey != 0 && std::binary_search(purchasedItemKey.begin(), purchasedItemKey.end(), itemKey);
}

// Inserts in place, so the order holds after each call: with 3, 7, 9 in the list, 8 goes in before
// 9, and a second 7 changes nothing.
void StateWorldHome::AddPurchaseItem(int32_t itemKey) {
  auto at = std::lower_bound(purchasedItemKey.begin(), purchasedItemKey.end(), itemKey);
  if (at == purchasedItemKey.end() || *at != itemKey) purchasedItemKey.insert(at, itemKey);
}

}  // namespace GameState
