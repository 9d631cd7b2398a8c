/*
 * Runs a paged list that mixes fixed rows laid out in the template with world rows that come from
 * the server. SetData with worlds rebuilds the list from the first page; after that, reaching the
 * end makes OnReachEnd take a ticket from the pager and NextPage fetch and append the following
 * page. Both paths filter through RowsOf, which keeps rows_ and worlds_ in step, while the pager
 * is told the unfiltered page sizes. A pull sends a reload message, and CompleteReload ends its
 * indicator.
 */
#include "account/levels/ui_page_level_detail.h"

#include <optional>
#include <string>
#include <utility>

#include "account/levels/ui_contents_unit_user_mission_progress.h"
#include "account/levels/ui_contents_unit_world_mission_progress.h"
#include "account/levels/ui_popup_user_level_info.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {
using platform::GameObject;
using platform::Vector2;

constexpr float kSectionHeight = 100;
constexpr float kEmptyHeight = 300;
constexpr Vector2 kInfoButtonSize{60, 60};
// The sheet shows the whole level track.
constexpr int32_t kWorldLevelSheetLevel = 100;

// Makes a container with no data, to hold the list position of a row whose object already exists
// in the layout.
CellRow Placeholder() { return std::make_shared<CellDataContainer>(); }

// A leading cell of the list: a row of the given height under the list's content.
GameObject* LeadingRow(const char* name, GameObject* content, float height) {
  GameObject* row = GameObject::Create(name, content);
  row->transform().sizeDelta = {1000, height};
  return row;
}
}  // namespace

void UI_Page_LevelDetail::Awake() {
  Base::Awake();
  if (txtMyLevelTitle) txtMyLevelTitle->text = TxtMgr::Get("Popup_UserLevel_Info_Title");
  if (txtWorldLevelTitle) txtWorldLevelTitle->text = TxtMgr::Get("Popup_WorldLevel_Info_Title");
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Empty_World_2");
  // The notice stays hidden until the first list of worlds tells whether it is needed.
  if (objWorldEmpty) objWorldEmpty->SetActive(false);
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->SetTitle(TxtMgr::Get("Page_LevelDetail_Title"));
    // The member is looked up at the moment of the tap, so the owner may set or replace
    // onClickBack after Awake has run.
    topBar->onClickBack = [this] {
      if (onClickBack) onClickBack();
    };
    topBar->onClickTop = [this] { ScrollToTop(); };
  }
  if (btnUserLevelDesc)
    btnUserLevelDesc->onClick().Subscribe(lifetime(), [this] { UI_Popup_UserLevel_Info::Open(iGameUI); });
  if (btnWorldLevelDesc) btnWorldLevelDesc->onClick().Subscribe(lifetime(), [this] { OnClickWorldLevelDesc(); });
  ListPage::BindList(Ref(), scrollView, nullptr, [this] { OnReachEnd(); });
}

void UI_Page_LevelDetail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (unitUserLevel) unitUserLevel->InitAfterCreation(ui);
  // The same host is asked for two other interfaces; when it does not offer IGameState, a pull
  // sends no message.
  auto* states = dynamic_cast<IGameState*>(ui);
  ListPage::BindRefresh(Ref(), dynamic_cast<IGame*>(ui), topChecker, [states] {
    if (states) states->SendMessage(ReloadMessage(eReloadTarget::LevelDetail), true);
    return true;
  });
}

void UI_Page_LevelDetail::SetData(const UserLevelStructure& level) {
  if (unitUserLevel) unitUserLevel->SetData(level);
}

// Appends the listable worlds to rows_ and worlds_ and returns only the rows just added, which is
// what NextPage hands to the scroll view. SetData ignores the result and passes all of rows_
// instead.
std::vector<CellRow> UI_Page_LevelDetail::RowsOf(const std::vector<WorldLevelStructure>& worlds) {
  std::vector<CellRow> added;
  for (const WorldLevelStructure& world : worlds) {
    // A world that may not be listed stays out of every page.
    if (world.allow_yn != 1) continue;
    auto row = std::make_shared<CellDataContainer>();
    // The row owns its own copy of the world, because the page it was read from lives only as long
    // as the server's answer.
    row->SetData(std::make_shared<WorldLevelStructure>(world));
    added.push_back(row);
    rows_.push_back(row);
    worlds_.push_back(world);
  }
  return added;
}

void UI_Page_LevelDetail::SetData(const std::vector<WorldLevelStructure>& worlds) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  rows_.clear();
  worlds_.clear();
  if (scrollView) scrollView->Clear();
  // World rows start after the placeholders, so the first world sits at index 3 of rows_ but at
  // index 0 of worlds_.
  for (int i = 0; i < kLeadingCells; ++i) rows_.push_back(Placeholder());
  RowsOf(worlds);
  // Taken after the filter: a first page whose worlds all have allow_yn other than 1 shows the
  // notice too.
  const bool empty = worlds_.empty();
  if (scrollView) {
    if (empty) {
      // The notice needs a row of its own as well as its precede cell, so the two are added
      // together.
      rows_.push_back(Placeholder());
      scrollView->AddPrecedeCell(objWorldEmpty);
    } else {
      scrollView->RemovePrecedeCell(objWorldEmpty);
    }
  }
  if (objWorldEmpty) objWorldEmpty->SetActive(empty);
  // The rows go over in full: two listable worlds give 5 rows, and none gives 4, the three leading
  // ones and the notice.
  if (scrollView) scrollView->SetData(rows_, iGameUI);
  // A page shorter than a whole one ends the list, whatever it held after the filter.
  pager.SetFirstPage(static_cast<int>(worlds.size()));
}

void UI_Page_LevelDetail::OnReachEnd() {
  // Without a ticket from the pager no request is started, so reaching the end repeatedly does not
  // by itself ask for more.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

// Fetches the page named by the ticket and appends its listable worlds. The ticket goes back to
// the pager with either Fail or Accept, so the pager can match the outcome to the request it
// belongs to.
platform::Routine UI_Page_LevelDetail::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyWorldLevel, ticket.page, kPageSize);
  // A transport failure and an error code in the reply are treated alike: the rows stay as they
  // are and the pager is told.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldLevelStructure>& page = answer.reply->worldlist.data;
  // The size counted is the one the server sent: 30 worlds of which 4 may not be listed add 26
  // rows but still count as a full page. When the pager does not accept the ticket, the answer is
  // dropped before it touches the rows.
  if (!pager.Accept(ticket, static_cast<int>(page.size()))) co_return;
  const std::vector<CellRow> added = RowsOf(page);
  if (scrollView && !added.empty()) scrollView->AddData(added);
}

void UI_Page_LevelDetail::OnClickWorldLevelDesc() {
  // One sheet for two taps: the button waits for the sheet's request to be answered.
  IWorldRouting* routing = iGameUI ? iGameUI->GetWorld<IWorldRouting>() : nullptr;
  if (!routing) return;
  // Taken only once routing is known to exist, so the early return above has no latch to give
  // back.
  const TapLatch::Hold hold = worldLevelLatch_.TryHold();
  if (!hold) return;
  // The callback carries its own copy of the hold and releases it when it runs. If the sheet could
  // not be opened, the release is done here instead, so that the button can be tapped again.
  if (!routing->Routes().OpenWorldLevelInfo(*routing, kWorldLevelSheetLevel, Ref(), [hold] { hold.Release(); }))
    hold.Release();
}

void UI_Page_LevelDetail::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_LevelDetail::ScrollToTop() {
  // A list that is not active in the hierarchy is left where it is.
  if (scrollView && scrollView->gameObject().activeInHierarchy()) ListPage::ScrollToTop(scrollView);
}

std::unique_ptr<GameObject> UI_Page_LevelDetail::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_LevelDetail>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_WorldMission_Progress>()});
  page->scrollView = list.view;
  page->topChecker = ListPage::AddPullToRefresh(*list.view);

  GameObject* mine = LeadingRow("ObjMyLevelTitle", list.content, kSectionHeight);
  page->txtMyLevelTitle = parts::SizedLabel("TxtMyLevelTitle", mine, {-300, 0}, {400, 60});
  GameObject* userInfo = parts::Place("BtnUserLevelDesc", mine, {450, 0}, kInfoButtonSize);
  userInfo->AddComponent<platform::Image>();
  page->btnUserLevelDesc = userInfo->AddComponent<platform::Button>();

  std::unique_ptr<GameObject> unit = UI_ContentsUnit_UserMission_Progress::BuildTemplate();
  unit->SetName("UnitUserLevel");
  page->unitUserLevel = list.content->Adopt(std::move(unit))->GetComponent<UI_ContentsUnit_UserMission_Progress>();
  // This unit is a fixed row filled by SetData with the user's level, unlike the world cells,
  // which the scroll view binds by index.
  page->unitUserLevel->isLoopCell = false;

  GameObject* worlds = LeadingRow("ObjWorldLevelTitle", list.content, kSectionHeight);
  page->txtWorldLevelTitle = parts::SizedLabel("TxtWorldLevelTitle", worlds, {-300, 0}, {400, 60});
  GameObject* worldInfo = parts::Place("BtnWorldLevelDesc", worlds, {450, 0}, kInfoButtonSize);
  worldInfo->AddComponent<platform::Image>();
  page->btnWorldLevelDesc = worldInfo->AddComponent<platform::Button>();

  page->objWorldEmpty = LeadingRow("ObjWorldEmpty", list.content, kEmptyHeight);
  page->txtEmpty = parts::SizedLabel("TxtEmpty", page->objWorldEmpty, {}, {900, 60});
  // The number and order of these cells must match the kLeadingCells placeholders that SetData
  // puts first in rows_; a new leading row needs both changed. The empty notice is left out
  // because SetData adds and removes it.
  list.view->objPrecedeCells = {mine, &page->unitUserLevel->gameObject(), worlds};
  return root;
}

}  // namespace UI
