/*
 * Switches the main page between its tab contents, loads what a selected tab needs, keeps the
 * alarm dot up to date and builds the page's object tree. BuildTemplate creates the tree and
 * stores the pointers that the other methods use; Awake, InitAfterCreation and Start attach the
 * callbacks. A tab tap comes from the bottom bar through onClickTab to OnClickTab, which records
 * curTabIndex, the value ScrollToTop goes by. The dot is worked out from two requests made one
 * after the other, first the notices and then the postbox, at the start and whenever the app
 * regains focus.
 */
#include "home/main/ui_page_main.h"

#include <memory>
#include <tuple>

#include "account/notifications/state_notification.h"
#include "account/profile/my_info_edit_state_param.h"
#include "account/state_setting.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "home/focus_home_tab.h"
#include "home/main/ui_contents_main_bottom_bar.h"
#include "home/main/workroom_screen_openers.h"
#include "home/my/ui_main_contents_my_info.h"
#include "home/ui_main_contents_home.h"
#include "kit/main/ui_contents_writing_button.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "net/service_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/boot/state_reset.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/community/postbox/state_world_mailbox.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::text::Format;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

// One row for each entry that FillAlarmMenu sets, kAlarmEntry and kMailboxEntry; a further entry
// needs a larger number here.
constexpr int kAlarmMenuRows = 2;
// These two heights just inset the tab contents. They are not handed to the bars, so a bar that
// changes its height needs the matching change here.
constexpr float kTopBarHeight = 140;
constexpr float kBottomBarHeight = 160;
// OnClickCheat switches by whether this key exists, not by its value.
constexpr const char* kCheatLangPref = "_Cheat_Lang_";

// Whether the postbox entry still waits for the user: not agreed to, and not past its end. An end that cannot be
// read counts as past, so a broken date never keeps the dot on.
bool IsPending(const WorldMailboxStructure& entry) {
  // Any nonzero agree_gb counts as answered, whatever the end date says.
  if (entry.agree_gb != 0) return false;
  // An entry without an end date has no deadline and stays pending until it is answered.
  if (entry.end_dt.empty()) return true;
  platform::Result<platform::text::LocalDateTime> end = platform::text::ReadDateTime(entry.end_dt);
  if (!end) return false;
  const platform::text::LocalDateTime now = platform::Runtime::Instance().LocalNow();
  // Tuples compare from the first field on, so 31 May 23:59:59 comes before 1 June 00:00:00 of the
  // same year: the month decides before the day is looked at.
  auto key = [](const platform::text::LocalDateTime& t) {
    return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
  };
  // The end itself still counts as pending; the entry lapses one second later. The end date is
  // compared with local time as it stands, with no time zone conversion.
  return key(now) <= key(end.value());
}

// A tab's content fills the page between the two bars.
GameObject* FitBetweenBars(GameObject* go) {
  // The bottom edge moves up by 160 and the top edge down by 140, so on a page 1920 high the
  // content gets 1620.
  go->transform().Stretch();
  go->transform().SetOffsetMin({0, kBottomBarHeight});
  go->transform().SetOffsetMax({0, -kTopBarHeight});
  return go;
}

}  // namespace

// The top bar holds the state of the dot; the page keeps no copy, and without a top bar the answer
// is false.
bool UI_Page_Main::IsNewNoticeMarkOn() const { return topBar && topBar->HasNewAlarm(); }

void UI_Page_Main::Awake() {
  // The contents activated below all stay active until the first OnClickTab switches off those
  // that were not selected.
  Base::Awake();
  // Each content is made live once, so that its view exists before the first selection of its tab.
  for (GameObject* content : objTabContents)
    if (content) content->SetActive(true);
  if (topBar) {
    topBar->onClickTop = [this] { ScrollToTop(); };
    topBar->onClickMenu = [this] {
      if (modalMenu) modalMenu->Show();
    };
  }
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  // Tied to the page's lifetime, because the handler uses this.
  platform::MessageBroker::Default().Receive<FocusHomeTab>(lifetime(),
                                                           [this](const FocusHomeTab& m) { OnFocusHomeTab(m); });
}

void UI_Page_Main::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  // Null when ui does not offer this interface; AddUserReport then drops its reports.
  iGameUGS = dynamic_cast<IGameUGS*>(ui);
  if (bottomBar) {
    bottomBar->Initialize(iGame);
    // The bar calls this for a selected tab. ForceClickTab relies on it too, since it goes through
    // the bar rather than calling OnClickTab itself.
    bottomBar->onClickTab = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickTab(index); });
  }
  if (contentHome) contentHome->Initialize(iGame);
  if (contentMyInfo) contentMyInfo->Initialize(iGame);
  if (contentWorkroom) {
    // The openers are set before Initialize, so that they are in place for whatever it sets up.
    contentWorkroom->screens = WorkroomScreenOpeners(iGame);
    contentWorkroom->Initialize(iGame);
  }
  if (topBar) topBar->SetType(UI_Contents_MainMenuBar::eType::Type_DefaultMain);
  if (modalMenu) modalMenu->Init(ui);
}

void UI_Page_Main::Start() {
  // The dot starts off and stays so until the server or a push says otherwise.
  OnNewNoticeMark(false);
  FillAlarmMenu();
  if (topBar) {
    topBar->onClickAlarm = [this] { OnClickAlarmBtn(); };
    topBar->onClickSettings = [this] {
      if (iGame) PushOverCurrent<GameState::StateSetting>(*iGame, std::make_shared<LoadStateParam>());
    };
    topBar->onClickCheat = [this] { OnClickCheat(); };
  }
  // A push that arrives while the page lives lights the dot; the subscription ends with the page.
  FirebaseAgent::Instance().ObservableNewNotice().Subscribe(lifetime(), [this](bool on) { OnNewNoticeMark(on); });
  // Needs iUser from InitAfterCreation; without it the page counts as signed out and nothing is
  // asked.
  ReqNoticeAlarm();
}

void UI_Page_Main::OnApplicationFocus(bool focus) {
  Base::OnApplicationFocus(focus);
  // Notices may have come in while the app was in the background. Losing the focus asks nothing.
  if (focus) ReqNoticeAlarm();
}

void UI_Page_Main::ScrollToTop() {
  // The AI image tab has no content here and -1 means that no tab is selected yet; both fall to
  // the default and scroll nothing.
  switch (curTabIndex) {
    case kHomeTab:
      if (contentHome) contentHome->ScrollToTop();
      break;
    case kWorkroomTab:
      if (contentWorkroom) contentWorkroom->ScrollToTop();
      break;
    case kMyPageTab:
      if (contentMyInfo) contentMyInfo->ScrollToTop();
      break;
    default:
      break;
  }
}

void UI_Page_Main::OnClickTab(int index) {
  // A second tap on the current tab scrolls up and loads nothing again. As curTabIndex starts at
  // -1, the first selection is never taken for a repeat, not even that of Home.
  if (index == curTabIndex) {
    ScrollToTop();
    return;
  }
  curTabIndex = index;
  // For the AI image tab no slot matches, because its own is null, so the three contents are all
  // switched off.
  for (int i = 0; i < kTabCount; ++i)
    if (objTabContents[i]) objTabContents[i]->SetActive(i == index);
  switch (index) {
    case kMyPageTab:
      // The profile is asked anew whenever the user comes to MyPage from another tab.
      ReqMyPage();
      break;
    case kAIimageTab:
      if (iFunction) iFunction->GoToAIimage();
      break;
    case kWorkroomTab:
      if (NeedSetWorkroomData) {
        // Cleared before the routine starts, so that leaving the tab and coming back during the
        // load does not start a second one. Nothing in this class sets it again; that is left to
        // whoever needs the lists reloaded.
        NeedSetWorkroomData = false;
        StartRoutine(JobWorkroom());
      }
      break;
    default:
      break;
  }
}

platform::Routine UI_Page_Main::JobWorkroom() {
  if (!contentWorkroom) co_return;
  // The lists load one after another: the novels wait for the worlds, and the categories for the
  // novels.
  co_await contentWorkroom->SetWorldListImpl();
  co_await contentWorkroom->SetNovelListImpl();
  co_await contentWorkroom->SetCategoryListImpl();
}

void UI_Page_Main::ForceClickTab(int index) {
  // Goes through the bar so that its sign-in check applies: a guest who is sent to MyPage gets the
  // sign-in screen and the page keeps its tab.
  if (bottomBar) bottomBar->ForceClickTab(index);
}

void UI_Page_Main::ResetToWritesTab() {
  // SetTabIndex moves the mark without an event, so the selection has to be made separately below.
  // If Home is already the current tab, that call just scrolls it to the top.
  if (bottomBar) bottomBar->SetTabIndex(kHomeTab);
  OnClickTab(kHomeTab);
}

void UI_Page_Main::OnNewNoticeMark(bool on) {
  if (topBar) topBar->OnNewNoticeMark(on);
}

void UI_Page_Main::ReqMyPage() {
  // The level request is sent from the profile's callback, so the two answers are handled in a
  // fixed order, OnMyUserInfo before OnMyUserLevel.
  ServiceRequests::ReqWriterMyUserInfo(
      platform::BindToOwner<const MyUserInfo_Ack&>(Ref(),
                                                   [this](const MyUserInfo_Ack& info) {
                                                     // A refused profile leaves the one shown before in
                                                     // place.
                                                     if (info.result.err == 0) OnMyUserInfo(info);
                                                     // The level is asked whatever the profile said.
                                                     ServiceRequests::ReqMyUserLevel(
                                                         platform::BindToOwner<const MyUserLevel_Ack&>(
                                                             Ref(), [this](const MyUserLevel_Ack& level) {
                                                               // A refused level likewise changes nothing on the
                                                               // screen.
                                                               if (level.result.err == 0) OnMyUserLevel(level.userlist);
                                                             }));
                                                   }),
      nullptr);
}

void UI_Page_Main::OnMyUserInfo(const MyUserInfo_Ack& info) {
  // The stored user is updated along with the view, so that other readers of the description and
  // the picture address get the new values as well.
  if (iUser) {
    iUser->SetUserDescription(info.intro);
    if (UserPrefs* user = iUser->User()) user->profileUrl = info.profile_url;
  }
  if (contentMyInfo) contentMyInfo->SetData(info);
}

void UI_Page_Main::OnMyUserLevel(const UserLevelStructure& level) {
  if (contentMyInfo) contentMyInfo->SetLevelData(level);
}
void UI_Page_Main::RefreshUserInfoUi() {
  if (contentMyInfo) contentMyInfo->RefreshMyInfo();
}
void UI_Page_Main::OnFocusHomeTab(const FocusHomeTab& message) {
  // The message can only aim at Home's sub-tabs; any other main tab is logged and ignored.
  if (message.tabIndex != kHomeTab) {
    Debug::LogError(Format("[{0}] is not managed!", message.tabIndex));
    return;
  }
  // A sub-tab of -1 means that none is asked for. The main tab is not changed here, so a message
  // that arrives while MyPage is shown selects the sub-tab behind it.
  if (message.subTabIndex != -1) ForceClickHomeTab(message.subTabIndex);
}

platform::Routine UI_Page_Main::LoadFirstHomeTab() {
  // With no Home content, no sub-tabs or an empty first slot, the routine simply ends, so a caller
  // that awaits it is not held up.
  if (!contentHome || contentHome->TabContents().empty() || !contentHome->TabContents().front()) co_return;
  co_await contentHome->TabContents().front()->Load(false);
}

void UI_Page_Main::InitHomeTab() {
  if (contentHome) contentHome->InitTab();
}

void UI_Page_Main::ForceClickHomeTab(int subTabIndex) {
  if (contentHome) contentHome->ForceClickTab(subTabIndex);
}
platform::Routine UI_Page_Main::LoadMyInfo() {
  if (contentMyInfo) co_await contentMyInfo->SetAllTabContentsImpl();
}
void UI_Page_Main::SetMyInfoNeedRefresh(eRefreshType target) {
  if (!contentMyInfo) return;
  // Just notes what is out of date; no request is made here. A target that matches none of the
  // three changes nothing.
  if (target == eRefreshType::RecentNovels) contentMyInfo->NeedRefresh_RecentNovels = true;
  if (target == eRefreshType::Bookmark) contentMyInfo->NeedRefresh_Bookmark = true;
  if (target == eRefreshType::FavoriteNovel) contentMyInfo->NeedRefresh_Favorite = true;
}
bool UI_Page_Main::IsMyInfoEditUpdate(const AbstractGameStateParam* param) const {
  // A null param and one of another type both give null from the cast, and so the answer false.
  const auto* edit = dynamic_cast<const MyInfoEditStateParam*>(param);
  return edit && edit->isUpdated;
}

// ---- alarm ---------------------------------------------------------------------------------------

void UI_Page_Main::FillAlarmMenu() {
  if (!modalMenu) return;
  // One handler serves both rows and tells them apart by the index it receives.
  auto onClick = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); });
  // The menu is filled at the start and again at each tap on the alarm button, so the index goes
  // back before the rows are set anew.
  modalMenu->ResetIndex();
  modalMenu->SetData(kAlarmEntry, MenuIcon::icon_alarm, TxtMgr::Get("Alert"), onClick);
  modalMenu->SetData(kMailboxEntry, MenuIcon::icon_mail, TxtMgr::Get("Mailbox"), onClick);
}

void UI_Page_Main::OnClickAlarmBtn() {
  // Checked at the tap and not once at the start, since the user may sign in or out while the page
  // lives.
  if (!iUser || !iUser->HasToken()) {
    if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  FillAlarmMenu();
  if (modalMenu) modalMenu->Show();
}

void UI_Page_Main::OnClickModalMenu(int index) {
  // Asked again although OnClickAlarmBtn has checked, because the top bar's onClickMenu shows the
  // same menu without asking for a token.
  const bool signedIn = iUser && iUser->HasToken();
  if (iGame) {
    if (index == kAlarmEntry)
      PushOverCurrent<GameState::StateNotification>(*iGame, std::make_shared<LoadStateParam>());
    else if (index == kMailboxEntry && signedIn)
      PushOverCurrent<GameState::StateWorldMailbox>(*iGame, std::make_shared<LoadStateParam>());
    else if (index == kMailboxEntry)
      PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    else
      Debug::LogError(Format("[{0}] is not managed!", index));
  }
  // Reached for an unknown index too, so the menu closes whatever was chosen.
  if (modalMenu) modalMenu->Hide();
}

void UI_Page_Main::ReqNoticeAlarm() {
  // Without a token no request is made, and a dot left from an earlier session is put out.
  if (!iUser || iUser->Token().empty()) {
    OnNewNoticeMark(false);
    return;
  }
  // Each call asks on its own; when two overlap, the later answer sets the dot last.
  ServiceRequests::ReqNewNoti(
      platform::BindToOwner<const NewNoti_Ack&>(Ref(), [this](const NewNoti_Ack& reply) { OnNewNoti(reply); }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this](const Http_Ack_Error& error) {
        // After the report the failure is handled like an empty reply, so the postbox is still
        // asked.
        ReportAlarmError(error);
        OnNewNoti(NewNoti_Ack{});
      }));
}

void UI_Page_Main::OnNewNoti(const NewNoti_Ack& reply) {
  // Copied out because the postbox callback runs later, when the reference to reply may no longer
  // be valid.
  const bool newNotice = reply.new_notif;
  // Shows the notices' answer at once; the postbox answer below can then light the dot but not put
  // out one that a notice has lit.
  OnNewNoticeMark(newNotice);
  if (modalMenu) modalMenu->SetNew(kAlarmEntry, newNotice);
  // Just the first entry of the reply is looked at, so an older pending entry behind an answered
  // one does not light the dot.
  WorldRequests::ReqWorldMailbox(
      1, 1,
      platform::BindToOwner<const WorldMailboxList_Ack&>(Ref(),
                                                         [this, newNotice](const WorldMailboxList_Ack& mailbox) {
                                                           // An empty postbox leaves the dot and the mailbox
                                                           // row as they are.
                                                           if (mailbox.postbox.data.empty()) return;
                                                           const bool pending = IsPending(mailbox.postbox.data.front());
                                                           // With no new notice but a pending entry the dot
                                                           // goes on; with a new notice and nothing pending it
                                                           // stays on. The menu rows keep the two causes apart.
                                                           OnNewNoticeMark(newNotice || pending);
                                                           if (modalMenu) modalMenu->SetNew(kMailboxEntry, pending);
                                                         }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(),
                                                   [this](const Http_Ack_Error& error) { ReportAlarmError(error); }));
}

void UI_Page_Main::ReportAlarmError(const Http_Ack_Error& error) {
  // Used by both the notice and the postbox request, so their failures appear under the same
  // heading.
  AddUserReport(Format("JobNoticeAlarm code:[{0}]", error.result_code), error.message);
}

void UI_Page_Main::AddUserReport(const std::string& summary, const std::string& description) {
  if (iGameUGS) iGameUGS->AddUserReport(eUserReportCategory::ServerException, summary, description, true);
}

// ---- QA --------------------------------------------------------------------------------------------

void UI_Page_Main::OnClickCheat() {
  // On other servers the taps are not even counted.
  if (PelkoNetwork::Transaction::TARGE != eServerTarget::QA) return;
  // The count goes up before the comparison, so taps 1 to 10 return here and the 11th switches. It
  // is not set back, so on the same page a 12th would switch again.
  if (++cheatPressCount <= kCheatTapsBeforeSwitch) return;
  if (iGameUI) iGameUI->ShowToastMessage("[Cheat] Language is Changed!", 1);
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  // Works as a toggle: the first switch writes the key and the next one removes it.
  if (prefs.HasKey(kCheatLangPref))
    prefs.DeleteKey(kCheatLangPref);
  else
    prefs.SetInt(kCheatLangPref, 0);
  // Saved before the reset state is entered, so that the new setting is already stored when the
  // app starts over.
  prefs.Save();
  if (iGameState) iGameState->ChangeState<GameState::StateReset>(nullptr);
}

// ---- template ----------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Main::BuildTemplate() {
  // The caller owns the root and the root owns everything below it; the view's plain pointers stay
  // valid as long as that tree does.
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();

  // The contents are built before the bars and the menus, which places them lowest among the
  // root's children.
  UI_Main_Contents_Home* home = UI_Main_Contents_Home::BuildUnder(r, "ContentHome");
  FitBetweenBars(&home->gameObject());
  UI_Main_Contents_Workroom* workroom = UI_Main_Contents_Workroom::BuildUnder(r, "ContentWorkroom");
  FitBetweenBars(&workroom->gameObject());
  UI_Main_Contents_My_Info* myInfo = UI_Main_Contents_My_Info::BuildUnder(r, "ContentMyInfo");
  FitBetweenBars(&myInfo->gameObject());

  UI_Contents_MainMenuBar* topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  topBar->SetType(UI_Contents_MainMenuBar::eType::Type_DefaultMain);
  UI_Contents_MainBottomBar* bottomBar = UI_Contents_MainBottomBar::BuildUnder(r, "BottomBar");
  // Above the bars, so that its background takes every tap while it is open.
  bottomBar->buttons = UI_Contents_WritingButton::BuildUnder(r, "WritingButton");
  // Added last, so the alarm menu lies above the bars and the write menu. Adopt hands the built
  // object over to the root, and the component is then looked up on it.
  auto* menu = r->Adopt(UI_Contents_Modal_Menu::BuildTemplate(kAlarmMenuRows))->GetComponent<UI_Contents_Modal_Menu>();
  menu->gameObject().SetName("ModalMenu");

  // The view is added once its children exist, and its pointers are set by hand here; Awake and
  // InitAfterCreation skip the ones that are null.
  auto* view = r->AddComponent<UI_Page_Main>();
  view->topBar = topBar;
  view->bottomBar = bottomBar;
  view->contentHome = home;
  view->contentWorkroom = workroom;
  view->contentMyInfo = myInfo;
  view->modalMenu = menu;
  // The order must follow the tab constants, since OnClickTab compares the slot number with the
  // tab index. Slot 2 is null for the AI image tab, which is why the loops over this array test
  // for null.
  view->objTabContents = {&home->gameObject(), &workroom->gameObject(), nullptr, &myInfo->gameObject()};
  return root;
}

}  // namespace UI
