// The routing facet of World: reserved screens, home-module actions, the world-join flow, the world-page opener
// and the entries to world and novel creation.

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/reward_ad_watcher.h"
#include "services/world/member_count_full_popup.h"
#include "services/world/screen_routes.h"
#include "services/world/world.h"

using platform::Routine;

namespace {

// Codes of the join-state and sign-up replies.
constexpr int kJoinPending = 0;
constexpr int kJoinApplied = 1;
constexpr int kJoinRejected = 2;
constexpr int kJoinRequestAlready = 46;
constexpr int kWorldMemberFull = 47;
constexpr int kWorldQuitMember = 60;
constexpr int kWorldBanMember = 61;
// allow_yn of a pending join state: the last application was rejected.
constexpr int kAllowRejected = 2;
constexpr int kMyPageTab = 3;  // the main screen's MyPage tab
constexpr float kToastSeconds = 1;
constexpr float kApplyPopupTweenSeconds = 0.25f;
// The maker's web site, opened by an external-link action without a link.
constexpr const char* kMakerSiteUrl = "https://www.lumendeck.com/";

// Only web addresses leave the app: a link from server data could otherwise start any handler of the device.
bool IsWebAddress(const std::string& link) {
  auto startsWith = [&link](std::string_view prefix) {
    if (link.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(link[i])) != prefix[i]) return false;
    return true;
  };
  const bool controls = std::any_of(link.begin(), link.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
  return !controls && (startsWith("http://") || startsWith("https://"));
}

// An empty titleKey gives an empty title without a table lookup. ui may be null, as callers get it
// from a dynamic_cast of the game; then nothing is shown.
void ShowPopup(IGameUI* ui, const std::string& titleKey, const std::string& textKey) {
  if (ui) ui->OpenPopupNormal(titleKey.empty() ? std::string() : TxtMgr::Get(titleKey), TxtMgr::Get(textKey));
}

}  // namespace

// ---- reserved screens ---------------------------------------------------------------------------

void World::MovePushNotificationState() {
  ++movePushNotificationRequests_;
  FirebaseAgent& agent = FirebaseAgent::Instance();
  if (agent.ReserveState == EGameState::None) return;
  std::vector<int32_t> keys;
  // Moves the queue into a vector in its order, so keys[0] is the first value pushed, and leaves
  // the queue empty for the next reservation.
  while (!agent.ReserveStateContent.empty()) {
    keys.push_back(agent.ReserveStateContent.front());
    agent.ReserveStateContent.pop();
  }
  MoveState(agent.ReserveState, keys);
}

// Opens one reserved screen. The first switch admits the states that may be opened this way, and
// the second chooses how: two of them return to the main screen and publish a message there, the
// rest go through the route table. state is taken by value, which matters because
// MovePushNotificationState passes ReserveState itself and this method clears it midway.
void World::MoveState(EGameState state, const std::vector<int32_t>& content) {
  switch (state) {
    case EGameState::MyInfoEdit:
    case EGameState::Mission:
    case EGameState::Novel:
    case EGameState::ChapterViewer:
    case EGameState::NovelComment:
    case EGameState::NovelReply:
    case EGameState::WorldView:
    case EGameState::WorldCategoryDetailList:
    case EGameState::WorldManageApplyDetail:
    case EGameState::WorldManageApplyMember:
    case EGameState::WorldTalk:
    case EGameState::WorldTalkReply:
    case EGameState::WorldCategoryReply:
    case EGameState::WorldMailbox:
    case EGameState::WorkroomNovelList:
    case EGameState::SettingNotice:
    case EGameState::Notification:
    case EGameState::SupportHistory:
      break;
    default:
      return;
  }
  // Cleared before any request, so a reservation opens its screen at most once however many views ask.
  FirebaseAgent::Instance().ReserveState = EGameState::None;
  platform::AmbientOwner::Scope scope(Ref());
  switch (state) {
    case EGameState::MyInfoEdit:
      PopAllToMain(&World::JobOnFinishmyinfo);
      break;
    case EGameState::WorkroomNovelList:
      // With no content, or a first value other than 0 and 1, no screen opens; the reservation is
      // spent all the same.
      if (content.empty()) break;
      if (content[0] == 0)
        PopAllToMain(&World::JobOnFinishWorld);
      else if (content[0] == 1)
        PopAllToMain(&World::JobOnFinishdetail);
      break;
    default:
      // A route whose folder did not register logs and stays put.
      routes_.OpenRoute(state, *this, content);
      break;
  }
}

// Pops the state stack back to the main screen and then runs onFinish, a member routine that
// publishes where to go. Does nothing when the game has no state interface or no main screen is
// registered.
void World::PopAllToMain(Routine (World::*onFinish)()) {
  auto* states = dynamic_cast<IGameState*>(&game_);
  const StateType* main = routes_.Target(eScreenTarget::Main);
  if (!states || !main) return;
  // The callback runs after the pop, when World may already be gone. It therefore asks its own
  // OwnerRef first and touches this only if the owner lives; otherwise it returns an empty
  // routine.
  platform::OwnerRef self = Ref();
  states->PopAllStateAsync(*main, std::make_shared<LoadStateParam>(routes_.MainReturnCmd()), nullptr,
                           [self, this, onFinish]() -> Routine {
                             if (!self.Alive()) return Routine();
                             return (this->*onFinish)();
                           });
}

Routine World::JobOnFinishmyinfo() {
  co_await platform::NextFrame();
  // Back to the MyPage tab (3) the profile editor was opened from; tab 2 would open the AI image maker.
  platform::MessageBroker::Default().Publish(GoToHomeMessage(kMyPageTab));
}

Routine World::JobOnFinishWorld() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(0));
}

Routine World::JobOnFinishdetail() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(1));
}

// ---- home-module actions ------------------------------------------------------------------------

void World::ExcuteHomeModuleAction(eHomeModuleActionType actionType, const std::string& link, int path_key,
                                   int world_key, const std::string& strParam0) {
  platform::AmbientOwner::Scope scope(Ref());
  if (actionType == eHomeModuleActionType::ExternalLink) {
    OpenExternalLink(link);
    return;
  }
  if (!routes_.OpenAction(actionType, *this, HomeModuleAction{link, path_key, world_key, strParam0}))
    Debug::LogErrorFormat("ExcuteHomeModuleAction - [{0}] is not managed!", ToString(actionType));
}

void World::OpenExternalLink(const std::string& link) {
  // An empty link becomes the maker's site. A link that is present but not a web address is not
  // replaced: it opens nothing, and the log entry leaves the link out.
  const std::string address = link.empty() ? std::string(kMakerSiteUrl) : link;
  if (!IsWebAddress(address)) {
    Debug::LogError("ExcuteHomeModuleAction - ExternalLink opens only http and https addresses");
    return;
  }
  platform::Runtime::Instance().device().OpenURL(address);
}

// ---- world pages --------------------------------------------------------------------------------

void World::GoToWorldCategoryDetail(const HomeModuleWorldDetailStructure* homeModule_data) {
  // One opening at a time: while the flag is set, further calls are dropped, not queued. It is set
  // before the routine starts, so a second tap ahead of the first reply already finds it.
  if (!homeModule_data || isRecevingWorldCategoryData) return;
  isRecevingWorldCategoryData = true;
  crtWorldCategoryData_.Stop();
  platform::AmbientOwner::Scope scope(Ref());
  crtWorldCategoryData_ = game_.SurrogateMono().StartRoutine(JobGoToWorldCategoryDetail(*homeModule_data));
}

// data is taken by value because a coroutine keeps its parameters in its frame; a reference to the
// caller's record could dangle once the first co_await suspends.
Routine World::JobGoToWorldCategoryDetail(HomeModuleWorldDetailStructure data) {
  // However the routine ends, run through or stopped while a reply is withheld, the opener is free again.
  struct ClearBusyOnExit {
    World* world;
    platform::OwnerRef alive;
    ~ClearBusyOnExit() {
      // The frame may be destroyed after World, so the flag is written only while the owner lives.
      if (alive.Alive()) world->isRecevingWorldCategoryData = false;
    }
  } clearBusy{this, Ref()};

  HttpConnector& net = HttpConnector::Instance();
  // The role is fetched first and handed to the page viewer later. A failed role reply is not
  // fatal: the user is then treated as Not_Joined. A failed page reply opens nothing.
  const WorldRole_Ack roleAck = co_await net.AwaitReply(&WorldRequests::ReqWorldRole, data.world_key);
  const int role = roleAck.result.err == 0 ? roleAck.role : static_cast<int>(eWorldRole::Not_Joined);
  const WorldCategoryDetail_Ack page =
      co_await net.AwaitReply(&WorldRequests::ReqWorldCategoryDetail, data.world_list_detail_key);
  if (page.result.err == 0)
    routes_.OpenPageViewer(*this, page.world_detail,
                           WorldPageContext{data.world_key, role, data.worldnm, data.worldimg_url,
                                            data.world_list_detail_key, data.catalog_key, true, false});
}

// ---- joining a world ----------------------------------------------------------------------------

void World::RequestWorldJoin(int worldKey, bool isOriginalWorld, const std::string& worldTitle,
                             std::function<void()> onCompleted, std::function<void()> onRequested,
                             std::function<void(int err, int allow_yn)> onResultJoinState) {
  platform::AmbientOwner::Scope scope(Ref());
  // The latch lets one join run at a time; a second tap gets no hold and returns without any
  // callback. Both reply handlers below own a copy, and whichever runs releases it.
  UI::TapLatch::Hold hold = joinLatch_.TryHold();
  if (!hold) return;
  // An original world signs up at once, without an application. That path calls onCompleted alone;
  // the application path below uses onRequested and onResultJoinState and never onCompleted.
  if (isOriginalWorld) {
    JoinAtOnce(worldKey, worldTitle, std::move(onCompleted), std::move(hold));
    return;
  }
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  auto onReply = [this, ui, worldKey, worldTitle, onRequested, onResultJoinState, hold](const WorldJoinState_Ack& ack) {
    // Released before the callback and the popups, so a join started from one of them is not
    // turned away.
    hold.Release();
    const int err = ack.result.err;
    // The caller sees the raw values of every reply, before any message is shown; a failed request
    // does not reach it.
    if (onResultJoinState) onResultJoinState(err, ack.allow_yn);
    switch (err) {
      case kJoinPending:
        // Code 0 covers two cases: with allow_yn 2 the last application was rejected, with any
        // other value one is still in progress.
        if (ack.allow_yn == kAllowRejected)
          ShowPopup(ui, "Alert_Join_Rejected", "Alert_Rejoin_Desc");
        else
          ShowPopup(ui, "", "Alert_Join_Request_Progressing");
        return;
      case kJoinApplied:
        if (ui) ui->ShowToastMessage(TxtMgr::Get("Alert_Join_Applied"), kToastSeconds);
        return;
      case kJoinRejected:
        ShowPopup(ui, "Alert_Join_Rejected", "Alert_Rejoin_Desc");
        return;
      case kWorldMemberFull:
        ShowPopup(ui, "Alert_World_Member_Full", "Alert_World_Level_MemberCnt_Noti");
        return;
      case kWorldQuitMember:
        ShowPopup(ui, "Alert_World_Quit_Member_Title", "Alert_World_Quit_Member");
        return;
      case kWorldBanMember:
        ShowPopup(ui, "Alert_World_Ban_Member_Title", "Alert_World_Ban_Member");
        return;
      default:
        ShowApplyWorldPopup(worldKey, worldTitle, onRequested);
        return;
    }
  };
  // A failed exchange also leads to the application popup, not to an error message.
  auto onError = [this, worldKey, worldTitle, onRequested, hold](const Http_Ack_Error&) {
    hold.Release();
    ShowApplyWorldPopup(worldKey, worldTitle, onRequested);
  };
  WorldRequests::ReqWorldJoinState(worldKey, platform::BindToOwner<const WorldJoinState_Ack&>(Ref(), onReply),
                                   platform::BindToOwner<const Http_Ack_Error&>(Ref(), onError));
}

void World::JoinAtOnce(int worldKey, const std::string& worldTitle, std::function<void()> onCompleted,
                       UI::TapLatch::Hold hold) {
  // Logged before the request goes out, so the event counts attempts, also those the server then
  // refuses. The application path logs after its popup has reported a request.
  LogJoinWorld(worldKey, worldTitle);
  auto* ui = dynamic_cast<IGameUI*>(&game_);
  WorldRequests::ReqWorldSignup(worldKey, TxtMgr::Get("Noti_Original_Request_Default_Ment"),
                                platform::BindToOwner<const WorldSignup_Ack&>(
                                    Ref(),
                                    [ui, worldKey, onCompleted, hold](const WorldSignup_Ack& ack) {
                                      hold.Release();
                                      switch (ack.result.err) {
                                        case 0:
                                          if (onCompleted) onCompleted();
                                          if (ui)
                                            ui->ShowToastMessage(TxtMgr::Get("Alert_Join_Completed"), kToastSeconds);
                                          return;
                                        case kJoinRequestAlready:
                                          ShowPopup(ui, "", "Alert_World_Join_Request_Already");
                                          return;
                                        case kWorldMemberFull:
                                          ShowMemberCountFullPopup(ui, worldKey);
                                          return;
                                        case kWorldQuitMember:
                                          ShowPopup(ui, "Alert_World_Quit_Member_Title", "Alert_World_Quit_Member");
                                          return;
                                        case kWorldBanMember:
                                          ShowPopup(ui, "Alert_World_Ban_Member_Title", "Alert_World_Ban_Member");
                                          return;
                                        default:
                                          return;
                                      }
                                    }),
                                nullptr);
}

// Opens the application popup and slides it in. Its close callback carries true when the user
// applied. Either way the sliding-out is started first; onRequested and the log entry follow for
// true alone.
void World::ShowApplyWorldPopup(int worldKey, const std::string& worldTitle, std::function<void()> onRequested) {
  auto onClose = platform::BindToOwner<bool>(Ref(), [this, worldKey, worldTitle, onRequested](bool isRequested) {
    game_.SurrogateMono().StartRoutine(JobCloseApplyWorldPopup());
    if (!isRequested) return;
    if (onRequested) onRequested();
    LogJoinWorld(worldKey, worldTitle);
  });
  UI::Base* popup = routes_.OpenApplyPopup(*this, worldKey, worldTitle, std::move(onClose));
  if (!popup) return;
  // The raw pointer gives access and the ObjectRef tells whether the object still exists. The two
  // are set and cleared together, as popupApplyWorld() hands out the pointer only while the ref
  // holds.
  popupApplyWorld_ = popup;
  popupApplyWorldObject_ = &popup->gameObject();
  game_.SurrogateMono().StartRoutine(popup->Play_TP(UI::ETweenDirection::Bottom_Top, kApplyPopupTweenSeconds, false));
}

UI::Base* World::popupApplyWorld() const { return popupApplyWorldObject_ ? popupApplyWorld_ : nullptr; }

Routine World::JobCloseApplyWorldPopup() {
  UI::Base* popup = popupApplyWorld();
  if (!popup) co_return;
  // A copy, since the member may name a newer popup by the time the animation ends.
  platform::ObjectRef object = popupApplyWorldObject_;
  co_await popup->PlayReverse_TP(false);
  // The popup may have been destroyed by someone else during the wait, and the raw pointer would
  // then dangle.
  if (!object) co_return;
  if (auto* ui = dynamic_cast<IGameUI*>(&game_)) ui->DestroyUI(popup);
  // Another application popup may have opened meanwhile; its pointer and ref must stay.
  if (popupApplyWorld_ == popup) {
    popupApplyWorld_ = nullptr;
    popupApplyWorldObject_ = platform::ObjectRef();
  }
}

void World::LogJoinWorld(int worldKey, const std::string& worldTitle) {
  auto* app = dynamic_cast<IGameApplication*>(&game_);
  const std::string user = NickNameForTracking();
  const std::string inflow = app ? app->InflowRoute() : std::string();
  FirebaseAgent& agent = FirebaseAgent::Instance();
  // The same event goes to analytics and to attribution, with world_key as an integer for the
  // first and as text for the second. fm_from is empty when the game offers no application
  // interface.
  agent.LogEvent("join_world", {{"user", user},
                                {"world_title", worldTitle},
                                {"world_key", static_cast<int64_t>(worldKey)},
                                {"fm_from", inflow}});
  agent.attribution().LogEvent(
      "join_world",
      {{"user", user}, {"world_title", worldTitle}, {"world_key", std::to_string(worldKey)}, {"fm_from", inflow}});
}

// ---- entries ------------------------------------------------------------------------------------

int World::GetMainTabCurrentIndex() {
  // The first state that MainTab answers for wins. The optional keeps tab 0 apart from "not a main
  // screen"; the fallback 0 below does not, so the log entry is the sole sign of a miss.
  if (auto* states = dynamic_cast<IGameState*>(&game_))
    for (const StatePtr& state : states->GetAllStates(true))
      if (std::optional<int> tab = routes_.MainTab(*state)) return *tab;
  Debug::LogError("GetMainTabCurrentIndex - cannot find StateMain!");
  return 0;
}

void World::GoToAIimage() {
  auto* states = dynamic_cast<IGameState*>(&game_);
  if (states && routes_.AIimageEntry()) {
    // Stored before the new screen opens, while the current state is still the one the user comes
    // from. Get_ai_image_from turns it into "bottom_gnb" for Main and "charater_add" for anything
    // else.
    enterStateAiImage_ = states->CurrentStateId();
    routes_.AIimageEntry()(*this);
    return;
  }
  const StateType* intro = routes_.Target(eScreenTarget::AIimageIntro);
  if (!states || !intro) return;
  enterStateAiImage_ = states->CurrentStateId();
  PushOverCurrent(game_, *intro, std::make_shared<LoadStateParam>());
}

void World::GoToWriterRegister() {
  if (const StateType* page = routes_.Target(eScreenTarget::WriterRegister))
    PushOverCurrent(game_, *page, std::make_shared<LoadStateParam>());
}

void World::GotoMakeWorld() { ExcuteHomeModuleAction(eHomeModuleActionType::WorldView_Making, "", 0, 0, ""); }

void World::GotoMakeNovel() { ExcuteHomeModuleAction(eHomeModuleActionType::Novel_Making, "", 0, 0, ""); }

void World::WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete) {
  // Created on first use and kept, so later calls share one watcher.
  if (!rewardAdWatcher_) rewardAdWatcher_ = std::make_shared<RewardAdWatcher>(game_);
  rewardAdWatcher_->WatchRewardAds(itemKey, world_key, std::move(onComplete));
}
