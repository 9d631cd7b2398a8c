/*
 * Fills the notification list and turns a tapped row's action into a change of screen. SetData
 * rebuilds the cells from an answer and binds each notification to OnClickNoti, which splits the
 * action into words, lets FirebaseAgent choose the state and keys, and passes them to the world's
 * router under a latch. A pull runs the other way: OnRefresh only sends a ReloadMessage, and the
 * state asks the server, then calls SetData and CompleteReload.
 */
#include "account/notifications/ui_page_notification.h"

#include <utility>

#include "account/notifications/noti_cell_data.h"
#include "account/notifications/ui_contents_unit_alert.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"

namespace UI {

using platform::GameObject;

void UI_Page_Notification::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("Alert"));
    // The member onClickBack is read at the tap, so the state can set it after Awake has run.
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_Notification_Empty");
  // The user is looking at the list now: the main screen's mark goes, whatever the list's request answers.
  FirebaseAgent::Instance().OnNewNotice(false);
}

void UI_Page_Notification::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] { return OnRefresh(); });
}

// Starts from nothing on each call, so a reload replaces the rows. The ad setting is also read
// anew, and the banner is added or taken out to match.
void UI_Page_Notification::SetData(const std::vector<NotiRequestStruct>& notif) {
  cells_.clear();
  if (scrollView) scrollView->Clear();
  const bool ads = iApp && iApp->IsShowAdsNative();
  if (scrollView && objAdBanner) {
    if (ads)
      scrollView->AddPrecedeCell(objAdBanner);
    else
      scrollView->RemovePrecedeCell(objAdBanner);
  }
  if (objAdBanner) objAdBanner->SetActive(ads);
  // With ads on, a plain container stands first for the banner: two notifications then make three
  // cells, the first notification at index 1.
  if (ads) cells_.push_back(std::make_shared<CellDataContainer>());
  // The list was cleared above and is given nothing here, so the banner's container does not reach
  // it on its own.
  if (notif.empty()) {
    if (objEmpty) objEmpty->SetActive(true);
    return;
  }
  if (objEmpty) objEmpty->SetActive(false);
  for (const NotiRequestStruct& record : notif) {
    auto cell = std::make_shared<NotiCellData>(NotiCellData::FromRecord(record));
    cell->onClick =
        platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& click) { OnClickNoti(click); });
    cells_.push_back(std::move(cell));
  }
  if (scrollView) scrollView->SetData(cells_, iGameUI);
}

void UI_Page_Notification::OnClickNoti(const std::string& stateContent) {
  if (stateContent.empty() || openLatch_.IsHeld()) return;
  std::vector<std::string> words;
  size_t start = 0;
  // Splits at each dash: newbook-201-7 gives newbook, 201 and 7. A string without a dash gives one
  // word, and a dash at the end gives an empty last word.
  while (true) {
    const size_t dash = stateContent.find('-', start);
    words.push_back(stateContent.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  FirebaseAgent& agent = FirebaseAgent::Instance();
  // A word that opens nothing must not open what an earlier push left reserved.
  agent.ReserveState = EGameState::None;
  agent.SetNotificationState(words);
  // Still None after the call means that the words named no screen.
  if (agent.ReserveState == EGameState::None) return;
  std::vector<int32_t> keys;
  // Empties the agent's queue, front first, so the keys keep their order and none is left for a
  // later opening. This comes before the router check, so it happens even when there is no router.
  while (!agent.ReserveStateContent.empty()) {
    keys.push_back(agent.ReserveStateContent.front());
    agent.ReserveStateContent.pop();
  }
  auto* router = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  if (!router) return;
  // Many screens are opened only once their request answers: a second tap meanwhile would open a second one.
  if (auto open = openLatch_.Guard(WaitForOpening())) {
    router->MoveState(agent.ReserveState, keys);
    StartRoutine(std::move(*open));
  }
}

platform::Routine UI_Page_Notification::WaitForOpening() {
  co_await platform::Until([this] {
    const HttpConnector& net = HttpConnector::Instance();
    // The counts cover the whole connector, so an unrelated request also prolongs the hold. The
    // check for a hidden page ends it once the new screen has covered this one and switched it
    // off.
    return !gameObject().activeInHierarchy() || (net.PendingCount() == 0 && net.QueueLength() == 0);
  });
}

void UI_Page_Notification::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_Notification::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

bool UI_Page_Notification::OnRefresh() {
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::Notification), true);
  return true;
}

std::unique_ptr<GameObject> UI_Page_Notification::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Notification>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  view->scrollView = ListPage::BuildList(*root, {.listName = "InfinityScroll",
                                                 .dragSurface = true,
                                                 .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Alert>()})
                         .view;
  view->topChecker = ListPage::AddPullToRefresh(*view->scrollView);
  std::unique_ptr<GameObject> native = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
  native->SetName("AdBanner");
  native->transform().sizeDelta = {0, Native_Small_Static_Ad_Format_ForTmp::kCellHeight};
  // The scroll view's object takes ownership, and the page keeps a plain pointer. The banner stays
  // hidden until SetData has read the ad setting.
  view->objAdBanner = view->scrollView->gameObject().Adopt(std::move(native));
  view->objAdBanner->SetActive(false);
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  view->objEmpty = empty.obj;
  view->textEmpty = empty.text;
  // Hidden until an answer proves the list empty; otherwise the notice would show while the first
  // request is still out.
  view->objEmpty->SetActive(false);
  return root;
}

}  // namespace UI
