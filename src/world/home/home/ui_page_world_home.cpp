/*
 * Runs the page of one world: it takes the world's record, sets top bar, role menu and join button
 * by it, and turns taps into requests, popups and further screens. Set-up wires the widgets once,
 * and later SetData calls replace the record and the flags worked out from it, which the click
 * handlers read at the time of the tap. Leaving, deleting and counting visitors are coroutines
 * that wait for the server before they touch the page. A change of membership is announced by a
 * refresh message instead of being worked into the record here. The last part builds the widget
 * tree and connects it to the page.
 */
#include "world/home/home/ui_page_world_home.h"

#include <optional>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "app/popups/popup_types.h"
#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "kit/boards/report_state_param.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/utilities/utilities.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_report.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"
#include "world/community/members/state_world_manage_apply_detail.h"
#include "world/community/members/state_world_manage_apply_member.h"
#include "world/home/home/refresh_world_message.h"
#include "world/home/home/share_sheet_part.h"
#include "world/home/home/ui_contents_world_details.h"
#include "world/home/home/ui_world_home_button_collection.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_visit.h"
#include "world/home/world_common_state_param.h"

namespace UI {

using platform::Routine;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

namespace {

constexpr float kToastSeconds = 1.0f;
// The world type the join-allowed event reports is an integer.
constexpr const char* kShareLinkFormat = "world_key%7C{0}";

}  // namespace

UI_Page_World_Home::~UI_Page_World_Home() = default;

// ---- set-up ---------------------------------------------------------------------------------------

void UI_Page_World_Home::Awake() {
  Base::Awake();
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  if (txtBottomTabGuide) txtBottomTabGuide->text = TxtMgr::Get("Widget_Guide_0");
}

void UI_Page_World_Home::InitAfterCreation(IGameUI* iGameUI) {
  // The base comes first: SetUp reads iGame and iGameUI, and this method does not assign them
  // itself.
  Base::InitAfterCreation(iGameUI);
  SetUp();
  SetUpLayout();
}

void UI_Page_World_Home::SetUp() {
  // Without a game the four interfaces are null; the code below tests iUser and iFunction before
  // it uses them.
  iData = iGame ? iGame->GetWorld<IWorldData>() : nullptr;
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  iStorage = iGame ? iGame->GetWorld<IWorldStorage>() : nullptr;
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar_World::eType::Type_WorldHome);
    topBar->SetTextBtn_L(TxtMgr::Get("Complete"));
    topBar->SetEditMode(false);
    // The callback captures this and is therefore bound to lifetime(). The button type is passed
    // on as a plain number, which OnClickTopBar compares with the kBtn constants.
    topBar->onClickBtn.Subscribe(
        lifetime(), [this](UI_Contents_MainMenuBar_World::eType type) { OnClickTopBar(static_cast<int32_t>(type)); });
  }
  if (modalMenu) {
    modalMenu->Init(iGameUI);
    modalMenu->gameObject().SetActive(false);
  }
  if (worldDetails) {
    worldDetails->Initialize(iGame);
    worldDetails->gameObject().SetActive(false);
  }
  if (iUser)
    iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
      if (topBar) topBar->SetTxtCoin(platform::text::Format("{0:N0}", coin));
    });
  if (buttonCollection) {
    // The collection keeps the callback for later taps, so it is bound to the page through Ref(),
    // as are the menu, popup and join callbacks below.
    buttonCollection->Initialize(
        iGameUI, this, platform::BindToOwner<AbstractWidget*>(Ref(), [this](AbstractWidget* w) { OnClickWidget(w); }));
    buttonCollection->Hide();
  }
  if (objTextDetail) objTextDetail->SetActive(false);
  if (btnCloseTextDetail)
    btnCloseTextDetail->onClick().Subscribe(lifetime(), [this] {
      if (objTextDetail) objTextDetail->SetActive(false);
    });
  if (btnJoinWorld)
    btnJoinWorld->onClick().Subscribe(lifetime(), [this] { OnClickRequestJoin(isOriginalWorldType, data.title); });
  if (imgBg) imgBg->transform().Stretch();
}

// ---- the world ------------------------------------------------------------------------------------

void UI_Page_World_Home::SetRole(eWorldRole newRole) {
  role = newRole;
  if (worldDetails) worldDetails->SetRole(newRole);
}

// Takes over a server reply and derives from it whatever depends on the kind of world. The two
// interfaces are kept as plain pointers, so they must live as long as the page uses them.
void UI_Page_World_Home::SetData(const WorldViewHome_Ack& reply, IWorldPurchesedItem* purchased,
                                 IWorldWidgetManage* widgetMgr, bool isReload) {
  iPurchasedItem = purchased;
  iWidgetMgr = widgetMgr;
  // An empty list leaves the earlier record in place, and the steps below then work on that one.
  if (!reply.worldlist.empty()) data = reply.worldlist.front();
  worldtag = reply.worldtag;
  if (topBar) topBar->SetInfoTitle(data.title);
  if (worldDetails) {
    // New data closes the panel, so it does not stay open over a record it was not filled from.
    worldDetails->gameObject().SetActive(false);
    // A reload's record is shown afresh the next time the panel opens.
    if (isReload) worldDetails->ResetData();
  }
  // Type 1 is an original world and type 2 a contract partner's; isOriginalWorldType covers both.
  // Another value, such as 7, leaves the three flags false, and the world counts as ordinary.
  isContractUser = data.original_type == 2;
  isOriginalWorld = data.original_type == 1;
  isOriginalWorldType = data.original_type == 1 || data.original_type == 2;
  isPersonalWorld = data.personal_type == 1;
  // Ownership goes by the writer's nickname and is kept apart from role; without a user it is
  // false.
  isOwner = iUser && iUser->IsMyNickName(data.nick_nm);
  // Must come after the flags, because the menu leaves out its report entry according to
  // isOriginalWorldType.
  SetTopBarMenu(role);
  // Joining is offered to visitors alone, and not for a personal world.
  if (btnJoinWorld) btnJoinWorld->gameObject().SetActive(!isPersonalWorld && role == eWorldRole::Not_Joined);
  ReadBgSettings(data.property);
}

// Standby means that an application is waiting for an answer: the button stays where it is but is
// disabled and relabelled. Whether it is visible is decided in SetData.
void UI_Page_World_Home::SetJoinState(bool isStandby) {
  if (btnJoinWorld) btnJoinWorld->interactable = !isStandby;
  if (!txtJoinWorldBtn) return;
  txtJoinWorldBtn->color = isStandby ? COLOR_JOIN_BTN_DISABLE : COLOR_JOIN_BTN_NORMAL;
  txtJoinWorldBtn->text = TxtMgr::Get(isStandby ? "World_Join_Stanby" : "Btn_Join_World_2");
}

int32_t UI_Page_World_Home::GetWorlType_ForGA() const {
  // The order decides when flags overlap: a world that is both original and personal reports 2.
  // For original_type 2 the result is 3, and with no flag set it is 1.
  if (isOriginalWorld) return 2;
  if (isContractUser) return 3;
  if (isPersonalWorld) return 0;
  return 1;
}

// True as soon as one page holds the type; null pages are skipped.
bool UI_Page_World_Home::HasWidget(int type) const {
  for (const UI_Widget_Page* page : pages)
    if (page && page->HasWidget(type)) return true;
  return false;
}

// Fetches today's and the total visitor count. With updateWidget false they are merely stored, and
// ShowVisitorCounts can hand them out later.
Routine UI_Page_World_Home::CheckVisitorCountImpl(bool updateWidget) {
  // Zeroed before the request, so a failure leaves 0 and not the numbers of an earlier load.
  todayVisitorCount = 0;
  totalVisitorCount = 0;
  // Awaited from the state's load as well as from the page's own routines: the page may be gone on the answer.
  const platform::ObjectRef self(&gameObject());
  const RequestAnswer<WorldVisitorCount_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVisitorCount, WorldKey());
  // Nothing of the page may be touched between the wait and this check; even writing the counts
  // would reach into a destroyed object.
  if (!self) co_return;
  // There are two ways to fail: no usable answer came, or the server answered with an error of its
  // own. The error record may be null in the first case, and then 0 is logged.
  if (!answer.ok()) {
    Debug::LogError(
        platform::text::Format("Error - ReqWorldVisitorCount:{0}", answer.error ? answer.error->result_code : 0));
  } else if (answer.reply->result.err != 0) {
    Debug::LogError(platform::text::Format("Error - ReqWorldVisitorCount:{0}", answer.reply->result.err));
  } else {
    todayVisitorCount = answer.reply->todaycnt;
    totalVisitorCount = answer.reply->allcnt;
  }
  // Runs after a failure too, so the widgets then show zeros.
  if (updateWidget) ShowVisitorCounts();
}

// Offers the counts to the widgets of all pages without asking for their type; what a widget does
// with them is its own affair.
void UI_Page_World_Home::ShowVisitorCounts() {
  for (const UI_Widget_Page* page : pages) {
    if (!page) continue;
    for (AbstractWidget* widget : page->Widgets()) {
      if (widget) widget->SetVisitorCounts(todayVisitorCount, totalVisitorCount);
    }
  }
}

// ---- role menu ----------------------------------------------------------------------------------

void UI_Page_World_Home::SetTopBarMenu(eWorldRole forRole) {
  if (!modalMenu) return;
  // Clears the former entries' numbering before the menu is filled again, as roles have between
  // one and six entries.
  modalMenu->ResetIndex();
  auto entry = [this](int index, MenuIcon icon, const char* key) {
    modalMenu->SetData(index, icon, TxtMgr::Get(key),
                       platform::BindToOwner<int>(Ref(), [this](int i) { OnClickModalMenu(i); }));
  };
  switch (forRole) {
    case eWorldRole::Owner:
      entry(0, MenuIcon::icon_decorate, "Modal_Widget_Edit");
      entry(1, MenuIcon::icon_edit, "Title_Edit_World");
      entry(2, MenuIcon::icon_setting, "Page_World_Member_Request_List");
      entry(3, MenuIcon::icon_setting, "Modal_Category");
      entry(4, MenuIcon::icon_share, "Modal_Share");
      entry(5, MenuIcon::icon_delete_modal, "Modal_Del_World");
      break;
    case eWorldRole::Manager:
    case eWorldRole::Creator:
      entry(0, MenuIcon::icon_share, "Modal_Share");
      entry(1, MenuIcon::icon_out, "Do_Leave");
      if (!isOriginalWorldType) entry(2, MenuIcon::icon_warn, "Alert_Report_Title");
      break;
    // Visitors, and a role not named above, get no entry for leaving. Reporting needs a signed-in
    // user and a world that is neither original nor a contract partner's.
    default:
      entry(0, MenuIcon::icon_share, "Modal_Share");
      if (!isOriginalWorldType && IsSignedIn()) entry(1, MenuIcon::icon_warn, "Alert_Report_Title");
      break;
  }
}

// Gives the action behind each menu index, worked out afresh at the tap. Sign-in may have changed
// since the menu was filled, but that just adds or drops Report at the end, so index 0 remains
// Share for a visitor.
std::vector<UI_Page_World_Home::MenuAction> UI_Page_World_Home::MenuActions() const {
  switch (role) {
    case eWorldRole::Owner:
      return {MenuAction::EditWidgets, MenuAction::EditWorld, MenuAction::JoinApplications,
              MenuAction::Categories,  MenuAction::Share,     MenuAction::Delete};
    case eWorldRole::Manager:
    case eWorldRole::Creator:
      if (isOriginalWorldType) return {MenuAction::Share, MenuAction::Leave};
      return {MenuAction::Share, MenuAction::Leave, MenuAction::Report};
    default:
      if (isOriginalWorldType || !IsSignedIn()) return {MenuAction::Share};
      return {MenuAction::Share, MenuAction::Report};
  }
}

void UI_Page_World_Home::OnClickModalMenu(int index) {
  const std::vector<MenuAction> actions = MenuActions();
  // The sign is tested first, since -1 cast to size_t would become a huge number. An index past
  // the end is possible when the menu was filled under other conditions than those of the tap.
  if (index < 0 || static_cast<size_t>(index) >= actions.size()) {
    // The one-entry menu of an original or contract world's visitor has nothing more to say.
    if (!(role == eWorldRole::Not_Joined && isOriginalWorldType))
      Debug::LogError(platform::text::Format("[{0}] is not managed!", index));
    return;
  }
  switch (actions[static_cast<size_t>(index)]) {
    case MenuAction::EditWidgets:
      // The menu is closed before editing starts, so that it does not lie over the widgets to be
      // edited.
      if (modalMenu) modalMenu->Hide();
      SetEditMode(true);
      break;
    case MenuAction::EditWorld: {
      auto param = std::make_shared<EditWorldStateParam>();
      param->worldKey = WorldKey();
      // The edit screen gets a clone, so that its changes do not show up in this page's record
      // before they are saved.
      param->worldInfo = data.Clone();
      param->worldTags = worldtag;
      if (iGame) PushOverCurrent<GameState::StateEditWorld>(*iGame, param);
      break;
    }
    case MenuAction::JoinApplications:
      if (iGame) PushOverCurrent<GameState::StateWorldManage_ApplyMember>(*iGame, WorldParam());
      break;
    case MenuAction::Categories:
      if (iGame) PushOverCurrent<GameState::StateWorldManage_ApplyDetail>(*iGame, WorldParam());
      break;
    case MenuAction::Share:
      ShareWorld();
      break;
    case MenuAction::Report:
      ReportWorld();
      break;
    case MenuAction::Leave:
      LeaveWorld();
      break;
    case MenuAction::Delete:
      DeleteWorld();
      break;
  }
}

// Makes a new parameter at each call, so screens opened one after another do not share one.
std::shared_ptr<WorldCommonStateParam> UI_Page_World_Home::WorldParam() const {
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = WorldKey();
  param->worldTitle = data.title;
  param->world_type_for_ga = GetWorlType_ForGA();
  return param;
}

// A page without a user interface counts as signed out.
bool UI_Page_World_Home::IsSignedIn() const { return iUser && iUser->HasToken(); }

void UI_Page_World_Home::ShareWorld() {
  // %7C is the encoded form of a vertical bar, so world 101 yields world_key%7C101. If no link
  // comes back, nothing is shared and no message appears.
  const std::string link = Utilities::GetShareLink(platform::text::Format(kShareLinkFormat, WorldKey()));
  if (link.empty()) return;
  platform::ShareContent content{TxtMgr::Get("App_Name"), link, link};
  // The answer says nothing the page acts on; the sheet outlives the call on its own.
  (void)ShareSheetPart::Sheet().Share(std::move(content));
}

void UI_Page_World_Home::ReportWorld() {
  if (!iGame) return;
  // The visitor's menu already drops Report when signed out, but the menu of managers and creators
  // does not look at sign-in, so it is tested here. After the login screen the user has to choose
  // Report again.
  if (!IsSignedIn()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = eReportType::World;
  param->targetKey = WorldKey();
  param->strTarget = data.title;
  PushOverCurrent<GameState::StateReport>(*iGame, param);
}

// Asks first and returns at once; the answer comes through the callback, and a result other than
// Yes changes nothing.
void UI_Page_World_Home::LeaveWorld() {
  if (!iGameUI) return;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Exit_World"), TxtMgr::Get("Alert_Exit_World_Desc"),
                            TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              if (result == ePopupResult::Yes) StartRoutine(LeaveWorldImpl());
                            }));
}

// Does not check after the wait whether the page still exists, so it has to run as the page's own
// routine and not be awaited from elsewhere.
Routine UI_Page_World_Home::LeaveWorldImpl() {
  if (iGameUI) iGameUI->ShowLoadingUI(true, true);
  const RequestAnswer<WorldWithdraw_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldWithdraw, WorldKey());
  // Taken down before the result is looked at, so that failure and success both give the screen
  // back.
  if (iGameUI) iGameUI->HideLoadingUI();
  // A failed request is no withdrawal either: the user is told, and stays a member.
  const int err = answer.ok() ? answer.reply->result.err : (answer.error ? answer.error->result_code : -1);
  // Here err is the server's code if it answered, otherwise the transport's code, or -1 if there
  // is no error record. Zero alone counts as having left.
  if (err != 0) {
    if (iGame) iGame->HandleCommonError(err);
    co_return;
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Success_Exit_World"), kToastSeconds);
  FirebaseAgent::Instance().LogEvent("join_world_allow", {{"user", iUser ? iUser->NickNameForTracking() : ""},
                                                          {"world_title", data.title},
                                                          {"world_key", static_cast<int64_t>(WorldKey())},
                                                          {"world_type", static_cast<int64_t>(GetWorlType_ForGA())},
                                                          {"fm_from", iApp ? iApp->InflowRoute() : ""}});
  CloseAfterWorldGone();
}

void UI_Page_World_Home::DeleteWorld() {
  if (!iGameUI) return;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Del_World"), TxtMgr::Get("Alert_Del_World_Desc"),
                            TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                              if (result == ePopupResult::Yes) StartRoutine(DeleteWorldImpl());
                            }));
}

// Works like LeaveWorldImpl, but one popup serves for all failures, whichever code came back.
Routine UI_Page_World_Home::DeleteWorldImpl() {
  if (iGameUI) iGameUI->ShowLoadingUI(true, true);
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldDelete, WorldKey());
  if (iGameUI) iGameUI->HideLoadingUI();
  // Both parts are needed: the reply may be read only if the request itself went through, and it
  // can still carry a refusal.
  const bool deleted = answer.ok() && answer.reply->result.err == 0;
  if (!deleted) {
    // A transport failure is not a deletion either: the world stays and the user is told.
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Del_World_0"), TxtMgr::Get("Alert_Del_World_0_Desc"));
    co_return;
  }
  if (iGameUI) iGameUI->ShowToastMessage(eToastIconType::Book, TxtMgr::Get("Toast_Del_World"), kToastSeconds);
  CloseAfterWorldGone();
}

// Shared ending of leaving and deleting. The refresh message goes out before the step back,
// because that step may close this page.
void UI_Page_World_Home::CloseAfterWorldGone() {
  // With no game, or one that does not handle states, the cast gives null and the message is left
  // out.
  if (auto* states = dynamic_cast<IGameState*>(iGame))
    states->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
  OnClickTopBar(kBtnBack);
}

// ---- top bar and joining ------------------------------------------------------------------------

void UI_Page_World_Home::OnClickTopBar(int32_t type) {
  switch (type) {
    // Going back needs nothing from the page; the listener called at the end acts on it.
    case kBtnBack:
      break;
    case kBtnHome:
      if (iGameUI) iGameUI->ShowLoadingUI(true, true);
      platform::MessageBroker::Default().Publish(GoToHomeMessage(-1));
      break;
    case kBtnInfo:
      ShowWorldDetails();
      break;
    case kBtnMenu:
      if (modalMenu) modalMenu->Show();
      break;
    // The left text button reads Complete, as set in SetUp, and ends edit mode.
    case kBtnTextL:
      SetEditMode(false);
      break;
    case kBtnCoin: {
      auto param = std::make_shared<ShopCoinsStateParam>();
      param->tweenDir = ETweenDirection::Right_Left;
      if (iGame) PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
      break;
    }
    case kBtnDelete:
      OnClickDeletePage();
      break;
    default:
      Debug::LogError(platform::text::Format("[{0}] is not managed!", type));
      break;
  }
  // Kept last, since the listener may close the page and no member should be used after that.
  if (onClickTopBar) onClickTopBar(type);
}

void UI_Page_World_Home::ShowWorldDetails() {
  if (!worldDetails) return;
  // Runs at every opening, yet the fill takes effect just once for a record: on reopening, SetData
  // returns without fetching the pictures again. The panel gets the address of worldtag, so it
  // sees an empty list, not null, for a world without tags.
  worldDetails->Show();
  worldDetails->SetData(data, &worldtag, WorldKey(), data.title, GetWorlType_ForGA());
}

// Starts joining or applying, whichever the world allows. A signed-out user is sent to the login
// screen, and the request is not taken up again afterwards.
void UI_Page_World_Home::OnClickRequestJoin(bool joinsAtOnce, const std::string& worldTitle) {
  if (!iGame) return;
  if (!IsSignedIn()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  if (!iFunction) return;
  // The three callbacks stand for joined, application waiting, and a result given as two numbers.
  iFunction->RequestWorldJoin(WorldKey(), joinsAtOnce, worldTitle,
                              platform::BindToOwner<>(Ref(), [this] { OnJoinedAsCreator(); }),
                              platform::BindToOwner<>(Ref(),
                                                      [this] {
                                                        SetJoinState(true);
                                                        SendRefreshWorld();
                                                      }),
                              platform::BindToOwner<int, int>(Ref(), [this](int err, int allow_yn) {
                                // Code 1 is handled like a successful join. Code 0 with allow_yn 0
                                // shows the waiting state and refreshes, and with another allow_yn
                                // it just refreshes. Other codes change nothing on this page.
                                if (err == 1) {
                                  OnJoinedAsCreator();
                                } else if (err == 0) {
                                  if (allow_yn == 0) SetJoinState(true);
                                  SendRefreshWorld();
                                }
                              }));
}

void UI_Page_World_Home::OnJoinedAsCreator() {
  // Set before the message goes out, so that whatever it sets off already finds the new role here.
  // Menu and join button follow with the next SetData.
  SetRole(eWorldRole::Creator);
  SendRefreshWorld();
}

void UI_Page_World_Home::SendRefreshWorld() {
  if (auto* states = dynamic_cast<IGameState*>(iGame)) states->SendMessage(RefreshWorldMessage(WorldKey()), true);
}

// Removes the widget editor by its type name and forgets the pointer in either case, so a second
// call finds null and does nothing.
void UI_Page_World_Home::DestroyWidgetEditor() {
  if (uiPopupWidget && iGameUI) iGameUI->DestroyUIByTypeName("UI_Popup_Widget");
  uiPopupWidget = nullptr;
}

}  // namespace UI

// ---- template -----------------------------------------------------------------------------------

namespace UI {

namespace {

// Also the amount by which the page strip is shortened at its top, so a change here moves both.
constexpr float kTopBarHeight = 120;
constexpr platform::Vector2 kJoinButtonPos{0, 140};
constexpr platform::Vector2 kJoinButtonSize{560, 100};
constexpr platform::Vector2 kPageCountPos{0, UI_Page_World_Home::kPageCountHeightNormal};
constexpr platform::Vector2 kPageCountSize{160, 40};
constexpr platform::Vector2 kAddPageSize{600, 900};
constexpr platform::Vector2 kAddPageButtonSize{200, 200};
constexpr platform::Vector2 kTextDetailSize{640, 800};
constexpr platform::Vector2 kCloseButtonPos{280, 360};
constexpr platform::Vector2 kCloseButtonSize{80, 80};
constexpr platform::Vector2 kBottomGuidePos{0, 200};

}  // namespace

// Builds the whole tree without a running page: it creates the widgets, adds the page component to
// the root and hands it plain pointers to them. The returned root owns the tree, and the pointers
// are valid as long as it lives.
std::unique_ptr<platform::GameObject> UI_Page_World_Home::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();

  GameObject* bg = GameObject::Create("ImgBg", r);
  bg->transform().Stretch();
  auto* imgBg = bg->AddComponent<platform::RawImage>();
  auto* fitter = bg->AddComponent<ImageAspectRatioFitter>();

  GameObject* strip = GameObject::Create("ScrollRect", r);
  strip->transform().Stretch();
  // The offset is measured upwards from the top edge, so the negative value lowers the strip's
  // upper end by 120 to make room for the top bar.
  strip->transform().SetOffsetMax({0, -kTopBarHeight});
  auto* snap = strip->AddComponent<PageSnapScrollRect>();
  GameObject* content = GameObject::Create("Content", strip);
  platform::RectTransform& contentRt = content->transform();
  // Pinned to the left edge over the full height with no width of its own; with the pivot on the
  // left, it grows to the right as pages widen it.
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  contentRt.sizeDelta = {0, 0};
  snap->SetContent(content);

  // Parked under the scroll view, outside its pages, until edit mode offers it.
  GameObject* addPage = parts::Place("AddPage", strip, {}, kAddPageSize);
  addPage->AddComponent<platform::Image>();
  platform::Text* addLabel = nullptr;
  platform::Button* btnAddPage = parts::TextButton("BtnAddPage", addPage, {}, kAddPageButtonSize, addLabel);
  addLabel->text = "+";
  // Stays off at the start, so the strip shows no place for a new page outside edit mode.
  addPage->SetActive(false);

  GameObject* counter = parts::Place("PageCount", r, kPageCountPos, kPageCountSize);
  // Anchored to the middle of the bottom edge, like the join button and tab bar below, so the
  // height in its position counts up from there.
  counter->transform().anchorMin = counter->transform().anchorMax = {0.5f, 0};
  platform::Text* txtPageCount = counter->AddComponent<platform::Text>();

  platform::Text* joinLabel = nullptr;
  platform::Button* btnJoin = parts::TextButton("BtnJoinWorld", r, kJoinButtonPos, kJoinButtonSize, joinLabel);
  btnJoin->transform().anchorMin = btnJoin->transform().anchorMax = {0.5f, 0};
  // Added here and fetched again at the end of the method, where it goes into the page's
  // canvasGroup list.
  btnJoin->gameObject().AddComponent<platform::CanvasGroup>();
  // Hidden until SetData knows the role and the kind of world.
  btnJoin->gameObject().SetActive(false);

  auto* tabBar =
      r->Adopt(UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ColorChange, kBottomTabCount))
          ->GetComponent<UI_Common_Tab_Bar>();
  // A fixed name gives the adopted view a stable path in the scene, as with ModalMenu below.
  tabBar->gameObject().SetName("BottomTabBar");
  tabBar->transform().anchorMin = tabBar->transform().anchorMax = {0.5f, 0};
  tabBar->gameObject().SetActive(false);
  platform::Text* guide = parts::Label("TxtBottomTabGuide", &tabBar->gameObject(), kBottomGuidePos);

  auto* collection = BuildViewUnder<UI_WorldHome_ButtonCollection>(r, "ButtonCollection");

  GameObject* detail = parts::Place("TextDetail", r, {}, kTextDetailSize);
  detail->AddComponent<platform::Image>();
  auto* detailTween = detail->AddComponent<platform::TweenScale>();
  platform::Text* detailText = parts::Label("TxtTextDetail", detail);
  platform::Text* closeLabel = nullptr;
  platform::Button* btnClose = parts::TextButton("BtnClose", detail, kCloseButtonPos, kCloseButtonSize, closeLabel);
  closeLabel->text = "X";

  UI_Contents_MainMenuBar_World* topBar = UI_Contents_MainMenuBar_World::BuildUnder(r, "TopBar");
  auto* topBarTouches = topBar->gameObject().AddComponent<platform::CanvasGroup>();
  UI_Contents_World_Details* details = UI_Contents_World_Details::BuildUnder(r, "WorldDetails");
  // Starts closed; ShowWorldDetails opens it on a tap of the info button.
  details->gameObject().SetActive(false);

  auto* menu = r->Adopt(UI_Contents_Modal_Menu::BuildTemplate())->GetComponent<UI_Contents_Modal_Menu>();
  menu->gameObject().SetName("ModalMenu");

  // Added once the widgets exist; the assignments below are what connects them, so a new widget
  // needs its own line here or its pointer stays as it was.
  auto* view = r->AddComponent<UI_Page_World_Home>();
  view->imgBg = imgBg;
  view->ratioFitter = fitter;
  // Both fields point to the same component, which scrolls the strip and also snaps it to pages.
  view->scrollRect = snap;
  view->scrollSnap = snap;
  view->objAddPage = addPage;
  view->btnAddPage = btnAddPage;
  view->txtPageCount = txtPageCount;
  view->rtfPageCount = &counter->transform();
  view->btnJoinWorld = btnJoin;
  view->txtJoinWorldBtn = joinLabel;
  view->bottomTabBar = tabBar;
  view->txtBottomTabGuide = guide;
  view->buttonCollection = collection;
  view->objTextDetail = detail;
  view->tweenTextDetail = detailTween;
  view->txtTextDetail = detailText;
  view->btnCloseTextDetail = btnClose;
  view->modalMenu = menu;
  view->topBar = topBar;
  view->worldDetails = details;
  // Holds the groups of top bar and join button, in this order; the strip, the tab bar and the
  // panels are not part of it.
  view->canvasGroup = {topBarTouches, btnJoin->gameObject().GetComponent<platform::CanvasGroup>()};
  return root;
}

}  // namespace UI
