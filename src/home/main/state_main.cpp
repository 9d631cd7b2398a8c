/*
 * Builds the main page, keeps it beneath the screens pushed over it, and turns messages from
 * elsewhere into calls on its tabs. OnLoad creates the page and fetches its data; OnChangedState
 * runs a pending deep link or reservation afterwards, once this state is current. Messages arrive
 * by two roads, the broker subscriptions made in Init and OnReceiveMessage, and both work on
 * uiPageMain or pop back to this state first. Targets that must survive such a pop wait in the
 * goto members until the callback reads them. Routines ask IsPageLive again after a wait before
 * they touch the page.
 */
#include "home/main/state_main.h"

#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/state_shop.h"
#include "home/main/ui_page_main.h"
#include "home/search/state_search.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "kit/main/ui_popup_event.h"
#include "kit/main/ui_popup_tutorial.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_added_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/account_requests.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "reading/state_novel.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"
#include "writing/editor/book_list_state_param.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/write_register_state_param.h"

namespace GameState {

using platform::Routine;

namespace {

// A missing key and a stored 0 count alike as a guide still to be shown. OnLoad only reads this
// key.
constexpr const char* kTutorialPref = "Tutorial";
// The error codes of a pushed screen's load that this screen answers.
constexpr int kErrorToast = 1;
// Both session codes get the same answer, the login screen pushed over this one.
constexpr int kErrorSessionExpired = 401;
constexpr int kErrorSessionReplaced = 419;

}  // namespace

void StateMain::Set(IGame& g) {
  AbstractGameState::Set(g);
  game = &g;
  // Null when the host does not implement IGameApplication, so each use below tests it first.
  iApplication = dynamic_cast<IGameApplication*>(&g);
}

void StateMain::Init(IGame& g) {
  AbstractGameState::Init(g);
  // A second call within one visit must not subscribe again, or one message would be handled
  // twice.
  if (isInitialized) return;
  isInitialized = true;
  auto& broker = platform::MessageBroker::Default();
  // The handlers capture a bare this, so they depend on lifetime() ending the subscriptions with
  // the visit.
  broker.Receive<GoToWorkRoomMessage>(lifetime(), [this](const GoToWorkRoomMessage& m) { OnGoToWorkRoom(m); });
  broker.Receive<GoToHomeMessage>(lifetime(), [this](const GoToHomeMessage& m) { OnGoToHome(m); });
  broker.Receive<GoToNovelView_FromHome_Message>(
      lifetime(), [this](const GoToNovelView_FromHome_Message& m) { OnGoToNovelView(m); });
  // This is a condition, not the action: the back key concerns this screen only while its page is
  // live and active in the hierarchy.
  SetBackKeyEvent([this] { return IsPageLive() && uiPageMain->gameObject().activeInHierarchy(); });
}

// The raw pointer keeps its value when the page goes away, so it proves nothing by itself. It
// counts only while it is also the page this state owns.
bool StateMain::IsPageLive() const { return uiPageMain && uiOwn() == static_cast<const UI::Base*>(uiPageMain); }

// Runs the entry as one routine in a fixed order: page, image address, genres, first home tab,
// MyPage data, top bar, tween, popups. Without a page it logs and ends before it sends a request.
Routine StateMain::OnLoad(IGame& g) {
  Set(g);
  // Cleared first, so that without iUI the check below ends the load instead of going on with a
  // page from an earlier visit.
  uiPageMain = nullptr;
  if (iUI) uiPageMain = co_await iUI->GetUIAsyc<UI::UI_Page_Main>();
  SetUiOwn(uiPageMain);
  if (!uiPageMain) {
    Debug::LogError("StateMain - UI_Page_Main is missing!");
    co_return;
  }
  uiPageMain->Show();

  // A signed-in user's image address came with the sign-in.
  if (!iUser || !iUser->HasToken()) {
    const GetImageUrl_Ack image = co_await HttpConnector::Instance().AwaitReply(&AccountRequests::ReqGetImageUrl);
    // A refused reply or an empty address leaves the earlier address in place, and the loading
    // goes on.
    if (image.result.err == 0 && !image.Image_URL.empty()) Common::Globals::SetImageUrl(image.Image_URL);
  }
  // An error goes to the host's common handling but does not end the load: the home tab is fetched
  // even when there is no genre list.
  const GenreList_Ack genres = co_await HttpConnector::Instance().AwaitReply(&BookRequests::ReqGenreList);
  if (genres.result.err != 0)
    g.HandleCommonError(genres.result.err);
  else if (iData)
    iData->SetStoryGenre(std::make_shared<const std::vector<GenreInfo>>(genres.genrelist));
  // One check serves both requests above, because neither reply touches the page.
  if (!IsPageLive()) co_return;

  co_await uiPageMain->LoadFirstHomeTab();
  if (!IsPageLive()) co_return;
  uiPageMain->InitHomeTab();
  co_await platform::NextFrame();
  if (!IsPageLive()) co_return;
  // Marks the workroom as still to be filled. While this is set, OnReceiveMessage treats the
  // workroom as absent.
  uiPageMain->NeedSetWorkroomData = true;
  co_await uiPageMain->LoadMyInfo();
  if (!IsPageLive()) co_return;

  // The command has to be read before the reset below. The reset uses the entry parameter up, so
  // that a later ResumeProcess does not act on it.
  if (HasCmd(StateParam, FIRST_SIBLING)) uiPageMain->gameObject().SetAsFirstSibling();
  StateParam.reset();
  if (UI::UI_Contents_MainMenuBar* bar = uiPageMain->topBar) {
    // Bound to Ref() because the lambdas capture a bare this and are stored in the bar, not in
    // this state.
    bar->onClickStore = platform::BindToOwner<>(Ref(), [this] { OnClickShop(); });
    bar->onClickSearch = platform::BindToOwner<>(Ref(), [this] { OnClickSearch(); });
  }
  // The tab is chosen before the cover comes down, so the page appears with a tab already
  // selected.
  uiPageMain->ForceClick1stTab();
  iUI->HideLoadingUI();
  co_await uiPageMain->Play_TP(UI::ETweenDirection::None, kEntryTweenSeconds, false);

  // The deep-link screen takes the cover down; the action itself runs once this state is current.
  if (iApplication && iApplication->GetDynamicLinkData()) {
    // The cover was taken down just above and goes up again for the link. Returning here also
    // skips the promotions and the guide; OnChangedState carries on.
    iUI->ShowLoadingUI(true, true);
    co_return;
  }
  // Promotions do not replace the guide. When both are due both popups open, the guide second.
  if (iApplication && iApplication->HasPromotions()) {
    UI::UI_Popup_Event* popup = co_await iUI->GetUIAsyc<UI::UI_Popup_Event>();
    if (popup && iApplication->GetContentsConfig())
      popup->SetDataAndShow(iApplication->GetContentsConfig()->promotions.data);
  }
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  if (!prefs.HasKey(kTutorialPref) || prefs.GetInt(kTutorialPref) == 0) {
    // Only a tutorial opened on demand closes on the back key; the first-start one asks for skip or start.
    iUI->ShowUI<UI::UI_Popup_Tutorial>();
  }
}

void StateMain::OnClickShop() {
  if (game) PushOverCurrent<StateShop>(*game, std::make_shared<LoadStateParam>());
}

void StateMain::OnClickSearch() {
  if (game) PushOverCurrent<StateSearch>(*game, std::make_shared<LoadStateParam>());
}

// A waiting link goes before a reservation. The early return leaves ReserveState as it was, so the
// reservation is still there for a later occasion.
void StateMain::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (DynamicLinkData* link = iApplication ? iApplication->GetDynamicLinkData() : nullptr) {
    // Copied before the host lets go of the link, since the pointer may dangle after that.
    // Clearing it before the action runs keeps a further call of this method from running the same
    // link again.
    const DynamicLinkData pending = *link;
    iApplication->SetDynamicLinkData(nullptr);
    if (iFunction)
      iFunction->ExcuteHomeModuleAction(static_cast<eHomeModuleActionType>(pending.actionType), "", pending.targetKey,
                                        0, "");
    StartOnHost(JobReleaseCoverWhenNothingOpened());
    return;
  }
  if (FirebaseAgent::Instance().ReserveState != EGameState::None && iFunction) iFunction->MovePushNotificationState();
}

// The loading routine left the cover up for the deep link's screen to take down; a link that opened no screen
// would leave it blocking every touch for good.
Routine StateMain::JobReleaseCoverWhenNothingOpened() {
  // One frame gives the action time to begin a change of state. If it did, IsCurrent or IsChanging
  // leaves the cover to the new screen.
  co_await platform::NextFrame();
  if (iGameState && iUI && iGameState->IsCurrent(this) && !iGameState->IsChanging()) iUI->HideLoadingUI();
}

// The base handles the code first. Codes without a branch here add nothing, and the result is true
// either way: 7 opens nothing and still returns true.
bool StateMain::OnErrorWhenChangingState(int errorCode) {
  AbstractGameState::OnErrorWhenChangingState(errorCode);
  if (errorCode == kErrorToast && iUI) {
    iUI->ShowToastMessage(TxtMgr::Get("Toast_error_1"), kErrorToastSeconds);
  } else if ((errorCode == kErrorSessionExpired || errorCode == kErrorSessionReplaced) && game) {
    PushOverCurrent<StateLogin>(*game, std::make_shared<LoadStateParam>());
  }
  return true;
}

// Asks before quitting, and only Yes reaches Quit(). Without a UI or a popup the call does
// nothing.
void StateMain::Back() {
  auto* popup = iUI ? iUI->ShowUI<UI::UI_Popup_Common_AB>() : nullptr;
  if (!popup) return;
  popup->Set(TxtMgr::Get("Popup_Quit_App_Desc"), UI::ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<UI::ePopupResult>(Ref(), [](UI::ePopupResult result) {
    if (result == UI::ePopupResult::Yes) platform::Runtime::Instance().device().Quit();
  });
}

// ---- messages -----------------------------------------------------------------------------------

void StateMain::StartOnHost(Routine routine) {
  // Before Set has run there is no host, and the routine is dropped.
  if (game) game->SurrogateMono().StartRoutine(std::move(routine));
}

// Sorts messages by their runtime type and ignores types it does not list. workroom is null both
// without a live page and before the first load, so one test covers the two in each workroom
// branch.
void StateMain::OnReceiveMessage(const AbstractStateMessage& message) {
  // A workroom not yet shown loads everything at its first selection: until then a refresh asks nothing.
  UI::UI_Main_Contents_Workroom* workroom =
      IsPageLive() && !uiPageMain->NeedSetWorkroomData ? uiPageMain->contentWorkroom : nullptr;
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    switch (refresh->target) {
      case eRefreshType::WorldCategoryDetail:
        // Refreshes the category list alone, while the Workroom and WorldAddedMessage cases reload
        // all the data.
        if (workroom) StartOnHost(workroom->SetCategoryListImpl());
        break;
      case eRefreshType::RecentNovels:
      case eRefreshType::Bookmark:
      case eRefreshType::FavoriteNovel:
        // One path serves the three lists: the target itself tells the page which one to flag.
        if (IsPageLive()) uiPageMain->SetMyInfoNeedRefresh(refresh->target);
        break;
      case eRefreshType::Main:
        if (IsPageLive()) uiPageMain->ResetToWritesTab();
        break;
      case eRefreshType::Workroom:
        if (workroom) StartOnHost(workroom->SetAllDataImpl(false));
        break;
      default:
        break;
    }
  } else if (dynamic_cast<const WorldAddedMessage*>(&message)) {
    if (workroom) StartOnHost(workroom->SetAllDataImpl(false));
  } else if (const auto* like = dynamic_cast<const WorldCategoryChangedLikeMessage*>(&message)) {
    // The message brings the new like state and count with it, so no reload routine is started
    // here.
    if (workroom) workroom->ChangeLike(like->worldListDetailKey, like->isLike, like->likeCount);
  } else if (const auto* comment = dynamic_cast<const WorldAddCategoryCommentMessage*>(&message)) {
    if (workroom) workroom->ChangeCommentCount(comment->worldListDetailKey, comment->changedCommentCount);
  } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    if (reload->target == eReloadTarget::HomeModule)
      Debug::Log("ReloadMessage -> HomeModule is not avalilable now!!!!!!!");
  }
}

// Selects the workroom among the main tabs, then message.tabIndex among its inner tabs. It pops
// nothing, so a screen lying over main stays current while the page changes beneath it.
void StateMain::OnGoToWorkRoom(const GoToWorkRoomMessage& message) {
  if (!IsPageLive()) return;
  uiPageMain->ForceClickTab(UI::UI_Page_Main::kWorkroomTab);
  if (uiPageMain->contentWorkroom) uiPageMain->contentWorkroom->ForceClickTab(message.tabIndex);
}

// The tabs can be applied only once the pops are done, so they wait in members until
// OnFinishPopAllState. A second message before then overwrites them.
void StateMain::OnGoToHome(const GoToHomeMessage& message) {
  if (!iGameState) return;
  gotoTabIndex = message.tabIndex;
  gotoHomeTabIndex = message.homeTabIndex;
  // The callback may run after this state is gone. A weak pointer lets it notice that and hand
  // back an empty routine.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopAllStateAsync<StateMain>(std::make_shared<LoadStateParam>(kReturnCmd), nullptr, [weak]() -> Routine {
    if (auto self = std::dynamic_pointer_cast<StateMain>(weak.lock())) return self->OnFinishPopAllState();
    return Routine();
  });
}

Routine StateMain::OnFinishPopAllState() {
  // A negative tab returns to main without changing its tab; the home sub-tab goes only with the Home tab.
  if (gotoTabIndex >= 0 && IsPageLive()) {
    uiPageMain->ForceClickTab(gotoTabIndex);
    if (gotoTabIndex == UI::UI_Page_Main::kHomeTab && gotoHomeTabIndex != UI_Main_Contents_Home::eTabIndex::None)
      uiPageMain->ForceClickHomeTab(static_cast<int>(gotoHomeTabIndex));
  }
  // Reached with a negative tab or without a live page too: those skip the choice of a tab, not
  // the removal of the cover.
  co_await platform::NextFrame();
  if (iUI) iUI->HideLoadingUI();
}

// Pops back to main first and asks for the book afterwards, so the novel screen lies over main and
// not over the screen that sent the message.
void StateMain::OnGoToNovelView(const GoToNovelView_FromHome_Message& message) {
  if (!iGameState) return;
  gotoBookKey = message.book_key;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopAllStateAsync<StateMain>(std::make_shared<LoadStateParam>(kReturnCmd), nullptr, [weak]() -> Routine {
    if (auto self = std::dynamic_pointer_cast<StateMain>(weak.lock()))
      return self->OnFinishPopAllState_GoToNovelView_FromHome_Message();
    return Routine();
  });
}

Routine StateMain::OnFinishPopAllState_GoToNovelView_FromHome_Message() {
  const BookPage_Ack book = co_await HttpConnector::Instance().AwaitReply(&ReadingRequests::ReqBookPage, gotoBookKey);
  // The pops are already done here, so a refusal leaves the user on the main screen.
  if (book.result.err != 0 || !game) co_return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = book;
  PushOverCurrent<StateNovel>(*game, param);
}

// ---- resume -------------------------------------------------------------------------------------

void StateMain::Pause() {
  if (IsPageLive()) uiPageMain->Hide();
}

// The awaited form of Resume: it lets a frame pass and takes the cover down before the same work.
// Resume does that work at once and leaves the cover alone.
Routine StateMain::OnResume() {
  co_await platform::NextFrame();
  if (iUI) iUI->HideLoadingUI();
  ResumeProcess();
}

void StateMain::Resume() { ResumeProcess(); }

// The order of the tests decides. A parameter that comes from the book list and also carries
// FROM_CHILD_STATE keeps the tab, because the book list is tested first.
void StateMain::ResumeProcess() {
  if (!IsPageLive()) return;
  uiPageMain->Show();
  uiPageMain->ReqNoticeAlarm();
  const StateParamPtr param = StateParam;
  if (dynamic_cast<const WriteRegisterStateParam*>(param.get())) {
    // The writer registration says nothing the main screen shows.
  } else if (uiPageMain->IsMyInfoEditUpdate(param.get())) {
    uiPageMain->RefreshUserInfoUi();
  } else if (const auto* load = dynamic_cast<const LoadStateParam*>(param.get());
             load && load->stateFrom == EGameState::BookList) {
    // Back from the book list: the tab stays.
  } else if (param && param->Has(FROM_CHILD_STATE)) {
    // The AI image screen returns this way: the empty tab it was opened from gives way to Home.
    param->cmd &= ~FROM_CHILD_STATE;
    uiPageMain->ForceClick1stTab();
  }
  // Each parameter serves one return, so it is dropped even when no branch above matched it.
  StateParam.reset();
}

// ---- book editing -------------------------------------------------------------------------------

void StateMain::ResetPageBindInfo(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage) {
  if (!game) return;
  StateEditNovel::OpenPieces pieces;
  // Only the key and the cover are known here; the routine from JobOpen gathers the rest.
  pieces.bookKey = bookKey;
  pieces.coverImage = std::move(coverImage);
  // A second tap while the book is being gathered opens nothing more.
  if (auto open = editLatch_.Guard(StateEditNovel::JobOpen(*game, std::move(pieces)))) StartOnHost(std::move(*open));
}

// -1 also stands for a page that is not live, so test the result before using it as an index.
int StateMain::CurrentTabIndex() const { return IsPageLive() ? uiPageMain->CurrentTabIndex() : -1; }

void StateMain::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  // From here on IsPageLive answers false, which stops a routine that is resumed later from using
  // the page.
  uiPageMain = nullptr;
  // The subscriptions end with this visit; a later visit of the same object makes them again.
  isInitialized = false;
}

}  // namespace GameState
