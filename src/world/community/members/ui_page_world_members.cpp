/*
 * Shows the members of a world and, in manage mode, lets the owner hand the world over or banish a
 * member. SetData chooses the mode, its header cell and the first rows; OnReachEndOfScroll and
 * NextPage add further pages and carry the numbering on. OnClickMenu stores the tapped cell in
 * selectedUnit before the menu opens, and OnClickTransfer and OnClickBanish read it from there.
 * The banish form is held in popupWithdraw from its opening until it is destroyed, which keeps a
 * second one from opening and lets OnDestroy take it down. A pull to refresh sends a message to
 * the state, and CompleteReload ends it.
 */
#include "world/community/members/ui_page_world_members.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_popup_report.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"
#include "services/world/world_common_state_param.h"
#include "world/community/members/state_world_manage_apply_member.h"

namespace UI {

namespace {

using platform::GameObject;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

constexpr platform::Vector2 kManageSize{1000, 160};
constexpr platform::Vector2 kViewerSize{1000, 120};
constexpr platform::Vector2 kCountTitlePlace{-300, 0};
constexpr platform::Vector2 kCountPlace{-100, 0};
constexpr platform::Vector2 kRequestListPlace{330, 0};
constexpr platform::Vector2 kRequestListSize{300, 90};
constexpr float kToastSeconds = 2;
constexpr float kBanishTweenSeconds = 0.25f;

// Member rows, each holding its own copy, numbered on from after.
std::vector<CellRow> MemberRows(const std::vector<WorldMemberStructure>& members, bool isManage, int32_t after) {
  std::vector<CellRow> rows;
  rows.reserve(members.size());
  for (const WorldMemberStructure& member : members) {
    // A copy is needed because the mode and the number are written into the record, while the
    // source is const.
    auto record = std::make_shared<WorldMemberStructure>(member);
    record->isManage = isManage;
    // Counted up before it is stored: after = 0 numbers the first page 1, 2, 3, and after = 20
    // makes the next row 21.
    record->rank_Mod = ++after;
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::move(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_World_Members::Awake() {
  Base::Awake();
  // Stays hidden until OnClickMenu has a cell for it to act on.
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  if (mainTopBar) mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  if (btnRequestList) btnRequestList->onClick().Subscribe(lifetime(), [this] { OnClickRequestList(); });
  if (textbtnRequestList) textbtnRequestList->text = TxtMgr::Get("Page_World_Member_Request_List");
  if (textMemberCountTitle) textMemberCountTitle->text = TxtMgr::Get("World_Member_List");
  if (textMemberCount_Viewer_Title) textMemberCount_Viewer_Title->text = TxtMgr::Get("World_Member_List");
  // The first callback prepares each cell the list adds, the second asks for the next page at the
  // list's end.
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddMemberUnit(cell); }, [this] { OnReachEndOfScroll(); });
}

void UI_Page_World_Members::OnDestroy() {
  // The banish form belongs to the page: it must not outlive it bound to nothing.
  if (UI_Popup_Report* popup = PopupWithdraw(); popup && iGameUI) iGameUI->DestroyUI(popup);
  Base::OnDestroy();
}

void UI_Page_World_Members::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  // Nothing is fetched here: the state is asked to reload the members, and the pull stays open
  // until CompleteReload is called.
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] {
    if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::WorldMembers), true);
    return true;
  });
  if (modalMenu) {
    modalMenu->Init(ui);
    modalMenu->ResetIndex();
    // One callback serves both entries; the index each was set with comes back to OnClickModalMenu
    // and tells them apart.
    auto onClick = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); });
    modalMenu->SetData(kMenuGive, MenuIcon::icon_give, TxtMgr::Get("Modal_Give"), onClick);
    modalMenu->SetData(kMenuOut, MenuIcon::icon_out, TxtMgr::Get("Modal_Out"), onClick);
  }
}

// A form already marked for destruction counts as gone, so it is neither destroyed twice nor in
// the way of a new one.
UI_Popup_Report* UI_Page_World_Members::PopupWithdraw() const {
  GameObject* go = popupWithdraw.get();
  return go && !go->destroyPending() ? go->GetComponent<UI_Popup_Report>() : nullptr;
}

// Null before a menu has been opened and again after OnForceBanish, so callers must test it.
UI_ContentsUnit_Memberlist* UI_Page_World_Members::SelectedUnit() const {
  GameObject* go = selectedUnit.get();
  return go ? go->GetComponent<UI_ContentsUnit_Memberlist>() : nullptr;
}

void UI_Page_World_Members::SetData(bool manage, const WorldMembers_Ack& data, int32_t key, int32_t typeForGa) {
  worldKey = key;
  isManage = manage;
  world_type_for_GA = typeForGa;
  // The total the server reports, which can be larger than the page of rows that comes with it.
  memberCount = data.worlduser.total;
  if (objManage) objManage->SetActive(isManage);
  if (objViewer) objViewer->SetActive(!isManage);
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    mainTopBar->SetTitle(TxtMgr::Get(isManage ? "World_Member_Management" : "World_Member_List"));
  }
  ShowMemberCount();
  if (scrollView) {
    GameObject* shown = isManage ? objManage : objViewer;
    GameObject* other = isManage ? objViewer : objManage;
    // The other header goes first: a page set again in the other mode would otherwise keep both
    // above its rows.
    if (other) scrollView->RemovePrecedeCell(other);
    if (shown) {
      scrollView->AddPrecedeCell(shown);
      shown->SetActive(true);
    }
  }
  // The rows start with one that holds no record, then the owner, then the members: three members
  // make five rows. Code that walks the rows must therefore expect a null record.
  std::vector<CellRow> rows = {std::make_shared<CellDataContainer>()};
  auto owner = std::make_shared<CellDataContainer>();
  // The owner does not pass through MemberRows, so this record keeps its mode flag and number as
  // received, and numbering starts at 1 with the first member below.
  owner->SetData(std::make_shared<WorldMemberStructure>(data.worldowner));
  rows.push_back(std::move(owner));
  std::vector<CellRow> members = MemberRows(data.worlduser.data, isManage, 0);
  rows.insert(rows.end(), members.begin(), members.end());
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // A page still out belongs to the list this one replaces.
  pager.SetFirstPage(static_cast<int>(data.worlduser.data.size()));
}

// Writes both headers whatever the mode, as the hidden one is not seen. With memberCount 12 the
// manager reads 12 and the viewer 13.
void UI_Page_World_Members::ShowMemberCount() {
  // The viewer's count takes the owner in; the manager's counts only those the owner manages.
  if (textMemberCount) textMemberCount->text = TxtMgr::Get("World_Member_Count", memberCount);
  if (textMemberCount_Viewer) textMemberCount_Viewer->text = TxtMgr::Get("World_Member_Count", memberCount + 1);
}

void UI_Page_World_Members::Clear() {
  // Cleared before the rows, so that the emptied list reaching its end finds nothing to continue;
  // a page still out is dropped as well.
  pager.Clear();
  if (scrollView) scrollView->Clear();
}

void UI_Page_World_Members::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_World_Members::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

void UI_Page_World_Members::OnAddMemberUnit(GameObject& obj) {
  auto* unit = obj.GetComponent<UI_ContentsUnit_Memberlist>();
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  unit->onClickProfile = platform::BindToOwner<UI_ContentsUnit_Memberlist&>(
      Ref(), [this](UI_ContentsUnit_Memberlist& tapped) { OnClickPortrait(tapped); });
  // The tap position is passed on in two parts, but OnClickMenu does not use it: the menu opens in
  // the same way for every row.
  unit->onClickMenu = platform::BindToOwner<UI_ContentsUnit_Memberlist&, platform::Vector2>(
      Ref(), [this](UI_ContentsUnit_Memberlist& tapped, platform::Vector2 position) {
        OnClickMenu(tapped, position.x, position.y);
      });
}

void UI_Page_World_Members::OnReachEndOfScroll() {
  // Before the first page there is nothing to continue: the empty list's end is reached at once.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_World_Members::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldMembers, worldKey, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Fail comes first so that the pager learns of every failure. The error is shown if the page
    // was still wanted and a reply came; a request without a reply is not reported here.
    if (pager.Fail(ticket) && answer.ok() && iGame) iGame->HandleCommonError(answer.reply->result.err);
    co_return;
  }
  const std::vector<WorldMemberStructure>& page = answer.reply->worlduser.data;
  // Accept must see the size even of an empty page and so precedes the empty test. It also turns
  // away a page asked for before SetData or Clear.
  if (!pager.Accept(ticket, static_cast<int>(page.size())) || page.empty() || !scrollView) co_return;
  // Numbering goes on from the last row's own number: 20 there makes the new page start at 21. The
  // row count would not do, since 20 members make 22 rows with the blank one and the owner. A last
  // row without a record leaves 0.
  int32_t last = 0;
  if (!scrollView->Datas().empty())
    if (const CellRow& row = scrollView->Datas().back())
      if (std::shared_ptr<WorldMemberStructure> member = row->Data<WorldMemberStructure>()) last = member->rank_Mod;
  scrollView->AddData(MemberRows(page, isManage, last));
}

void UI_Page_World_Members::OnClickMenu(UI_ContentsUnit_Memberlist& unit, float, float) {
  // Set before the menu shows, because its entries carry an index and no member.
  selectedUnit = &unit.gameObject();
  if (modalMenu) modalMenu->Show();
}

void UI_Page_World_Members::OnClickModalMenu(int index) {
  switch (index) {
    case kMenuGive:
      OnClickTransfer();
      break;
    case kMenuOut:
      OnClickBanish();
      break;
    default:
      Debug::LogError(platform::text::Format("[{0}] is not managed!", index));
      // An unknown index leaves the menu open; the two known ones close it after their action has
      // started.
      return;
  }
  if (modalMenu) modalMenu->Hide();
}

void UI_Page_World_Members::OnClickTransfer() {
  UI_ContentsUnit_Memberlist* unit = SelectedUnit();
  if (!unit || !iGameUI) return;
  // The key is copied before the question opens: by the time it is answered, the cell may show
  // another member or be gone.
  const int32_t target = unit->UserKey();
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_World_Owner_Transfer"),
                            TxtMgr::Get("Msg_World_Owner_Transfer", unit->NickName()),
                            TxtMgr::Get("World_Owner_Transfer_Y"), TxtMgr::Get("World_Owner_Transfer_N"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, target](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              // While a transfer is out, Guard gives no routine and a further Yes
                              // is dropped.
                              if (auto send = transferLatch_.Guard(Transfer(target))) StartRoutine(std::move(*send));
                            }));
}

platform::Routine UI_Page_World_Members::Transfer(int32_t targetUserKey) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldTransfer, worldKey, targetUserKey);
  // A failed request is the request layer's to tell.
  if (!answer.ok() || !iGameUI) co_return;
  const int err = answer.reply->result.err;
  // A target who is no longer a member gets a text of its own; other errors go to the common
  // handler. Either way the page stays in manage mode and onTransferred is not called.
  if (err == kErrMemberNotFound) {
    iGameUI->OpenPopupNormal("", TxtMgr::Get("Not_Found_World_Member"));
    co_return;
  }
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    co_return;
  }
  iGameUI->ShowToastMessage(TxtMgr::Get("Complete_World_Owner_Transfer"), kToastSeconds);
  // Screens that show this world learn of its new owner before onTransferred runs.
  if (iGameState) iGameState->SendMessage(RefreshWorldMessage(worldKey), false);
  // The former owner has nothing left to manage here.
  if (onTransferred) onTransferred();
}

void UI_Page_World_Members::OnClickBanish() {
  UI_ContentsUnit_Memberlist* unit = SelectedUnit();
  // A form that is still sliding out counts as open, so a new one has to wait until CloseWithdraw
  // has destroyed it.
  if (!unit || !iGameUI || PopupWithdraw()) return;
  const int32_t worldUserKey = unit->WorldUserKey();
  UI_Popup_Report* popup = iGameUI->GetUI<UI_Popup_Report>();
  if (!popup) return;
  // Held before the form is filled and shown, so that from here on OnDestroy can find it.
  popupWithdraw = &popup->gameObject();
  // The page sends no banish request itself. It gives the form the keys and the name, and
  // OnForceBanish then brings the list up to date when the form calls back.
  popup->SetData_ForBanish(worldUserKey, unit->NickName(), worldKey,
                           platform::BindToOwner<>(Ref(), [this, worldUserKey] { OnForceBanish(worldUserKey); }));
  // Closing from the form's bar goes through CloseWithdraw, so the slide out and the release of
  // popupWithdraw happen together.
  if (UI_Contents_TotalDepthMenu* bar = popup->TopBar())
    bar->onClose = platform::BindToOwner<>(Ref(), [this] { StartRoutine(CloseWithdraw()); });
  // Moved to the start of its slide before Show, so that it is not seen at its final place first.
  popup->SetToTweenStartPosition(ETweenDirection::Bottom_Top);
  popup->Show();
  // The slide in runs on the form, not on the page, and so ends with the form if that is destroyed
  // early.
  popup->StartRoutine(popup->Play_TP(ETweenDirection::Bottom_Top, kBanishTweenSeconds, false));
}

platform::Routine UI_Page_World_Members::CloseWithdraw() {
  UI_Popup_Report* popup = PopupWithdraw();
  // Closed once: a second close while it slides out does nothing. The form stays held until it is destroyed,
  // so that a page gone meanwhile takes it down.
  if (!popup || isClosingWithdraw) co_return;
  isClosingWithdraw = true;
  co_await popup->PlayReverse_TP(false);
  // Asked for again after the wait, because the form may have been destroyed while it slid out and
  // the earlier pointer would then dangle.
  if (UI_Popup_Report* shown = PopupWithdraw(); shown && iGameUI) iGameUI->DestroyUI(shown);
  popupWithdraw = nullptr;
  // Lowered last; left up, it would keep the next form from closing.
  isClosingWithdraw = false;
}

void UI_Page_World_Members::OnForceBanish(int32_t worldUserKey) {
  if (scrollView) {
    // Matched by world user key. The row without a record and null rows never match, so the head
    // of the list stays.
    scrollView->Remove([worldUserKey](const CellRow& row) {
      std::shared_ptr<WorldMemberStructure> member = row ? row->Data<WorldMemberStructure>() : nullptr;
      return member && member->world_user_key == worldUserKey;
    });
  }
  // Lowered even if the member's row was not found, since the total covers members not loaded yet.
  // 12 becomes 11, and 0 stays 0.
  memberCount = std::max(0, memberCount - 1);
  ShowMemberCount();
  // The cell may be reused for another member, so a later menu action must not find it still
  // selected.
  selectedUnit = nullptr;
  if (modalMenu) modalMenu->Hide();
}

void UI_Page_World_Members::OnClickPortrait(UI_ContentsUnit_Memberlist& unit) {
  // The profile is opened by nickname, not by user key.
  if (iGame) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, unit.NickName());
}

void UI_Page_World_Members::OnClickRequestList() {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = worldKey;
  // SetData does not touch the title; it goes on as last set on the page.
  param->worldTitle = worldTitle;
  param->world_type_for_ga = world_type_for_GA;
  PushOverCurrent<GameState::StateWorldManage_ApplyMember>(*iGame, param);
}

// The returned root owns everything built here, and the view's fields point into it. The menu,
// built as a tree of its own, is handed over by Adopt.
std::unique_ptr<GameObject> UI_Page_World_Members::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Members>();
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Memberlist>()});
  GameObject* content = list.content;
  view->scrollView = list.view;
  view->topChecker = ListPage::AddPullToRefresh(*list.view);
  // The two header cells; the mode picks one.
  view->objManage = Place("ObjManage", content, {}, kManageSize);
  view->textMemberCountTitle = Label("TextMemberCountTitle", view->objManage, kCountTitlePlace);
  view->textMemberCount = Label("TextMemberCount", view->objManage, kCountPlace);
  GameObject* request = Place("BtnRequestList", view->objManage, kRequestListPlace, kRequestListSize);
  view->btnRequestList = request->AddComponent<platform::Button>();
  view->textbtnRequestList = Label("TextBtnRequestList", request, {});
  // Both headers start hidden; SetData shows the one for its mode.
  view->objManage->SetActive(false);
  view->objViewer = Place("ObjViewer", content, {}, kViewerSize);
  view->textMemberCount_Viewer_Title = Label("TextMemberCountViewerTitle", view->objViewer, kCountTitlePlace);
  view->textMemberCount_Viewer = Label("TextMemberCountViewer", view->objViewer, kCountPlace);
  view->objViewer->SetActive(false);
  // Two entries, matching the two that InitAfterCreation fills; a further action needs a larger
  // number here.
  auto menu = UI_Contents_Modal_Menu::BuildTemplate(2);
  menu->SetName("ModalMenu");
  view->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
