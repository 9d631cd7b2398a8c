/*
 * Joins the app to push messaging, analytics, dynamic links, account sign-in and attribution,
 * whose services are made on first use and held in one State. Initialize checks the push
 * dependencies, then binds the handlers on the main loop and asks for a token. The token sets
 * isReady, which lets a job begun by SubscribeNotice go on to the notice and event topics under a
 * watchdog. An incoming message takes another path, from its click action to ReserveState and
 * ReserveStateContent, which name the screen to open. Routines run on a scene object that is made
 * when needed and outlives scene changes.
 */
#include "services/agents/firebase_agent.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/contents_config.h"
#include "content/tables/decimal_int32.h"
#include "content/texts/txt_mgr.h"
#include "net/pelko_network.h"
#include "platform/device/account_auth.h"
#include "platform/device/attribution.h"
#include "platform/device/dynamic_links.h"
#include "platform/device/push_messaging.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"

namespace {

constexpr const char* kObjectName = "(singleton) FirebaseAgent";

using Target = PelkoNetwork::Transaction::eTarget;

std::string LanguageName(int32_t language) {
  // A number outside the table becomes its own digits, so -1 gives "-1" and a topic name can still
  // be built.
  if (language >= 0 && language < TxtMgr::kLanguageCount) return TxtMgr::languageCode[static_cast<size_t>(language)];
  return std::to_string(language);
}

// C#'s Split('-'): empty words are kept.
std::vector<std::string> SplitWords(const std::string& text) {
  // For example, worldtalkreply-12-34 gives three words, and newbook- gives newbook and an empty
  // word. An empty text gives one empty word, so the result has at least one entry.
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    const size_t dash = text.find('-', start);
    words.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) return words;
    start = dash + 1;
  }
}

// A notification action: the screen it reserves and how many keys follow its first word; an entry without keys
// may queue one fixed value.
struct NotificationRoute {
  const char* word;
  int keys;
  EGameState state;
  std::optional<int32_t> fixedKey;
};

// SetNotificationState compares the whole first word, so worldtalk does not catch worldtalkreply.
// With this table newbook-15 reserves Novel and queues 15, while my_work_detail reserves
// WorkroomNovelList and queues the fixed 1.
constexpr NotificationRoute kNotificationRoutes[] = {
    {"newbook", 1, EGameState::Novel, std::nullopt},
    {"chaptercomment", 1, EGameState::NovelComment, std::nullopt},
    {"chaptercommentreply", 2, EGameState::NovelReply, std::nullopt},
    {"worldadd_result", 1, EGameState::WorldView, std::nullopt},
    {"worldaccept", 1, EGameState::WorldView, std::nullopt},
    {"worlddetailcomment", 2, EGameState::WorldCategoryDetailList, std::nullopt},
    {"worldadd", 1, EGameState::WorldManageApplyDetail, std::nullopt},
    {"wordrequest", 1, EGameState::WorldManageApplyMember, std::nullopt},
    {"worldtalk", 1, EGameState::WorldTalk, std::nullopt},
    {"worldtalkreply", 2, EGameState::WorldTalkReply, std::nullopt},
    {"worlddetailcommentreply", 2, EGameState::WorldCategoryReply, std::nullopt},
    {"my_info", 0, EGameState::MyInfoEdit, std::nullopt},
    {"achievement", 0, EGameState::Mission, std::nullopt},
    {"mailboxai4cut", 0, EGameState::WorldMailbox, std::nullopt},
    {"my_work_world", 0, EGameState::WorkroomNovelList, 0},
    {"my_work_detail", 0, EGameState::WorkroomNovelList, 1},
    {"notice", 0, EGameState::SettingNotice, std::nullopt},
    {"support", 0, EGameState::SupportHistory, std::nullopt},
    {"supportreply", 0, EGameState::SupportHistory, std::nullopt},
};

}  // namespace

// What one run of the agent holds. Everything handed to a service or a routine is owned by `life`, so nothing
// reaches a state that was replaced.
struct FirebaseAgent::State {
  platform::Owner life;
  platform::Subject<bool> newNotice;
  std::unique_ptr<platform::PushMessaging> push;
  std::unique_ptr<platform::Analytics> analytics;
  std::unique_ptr<platform::DynamicLinks> dynamicLinks;
  std::unique_ptr<platform::AccountAuth> auth;
  std::unique_ptr<platform::Attribution> attribution;

  platform::ObjectRef object;
  // Starts as true because focus changes are heard only once the scene object exists. While it is
  // false, OnMessageReceived reserves a screen but does not move to it.
  bool hasFocus = true;
  std::vector<platform::Disposable> bindings;
  std::vector<platform::RoutineHandle> jobs;
  DynamicLinkHandler onDynamicLink;

  IGameApplication* app = nullptr;
  platform::OwnerRef appOwner;
  IWorldUser* iUser = nullptr;
  platform::OwnerRef userOwner;
  std::string originalNickName;
  std::optional<std::string> user;
  bool signedIn = false;

  bool analyticsCollectionEnabled = false;
  // Set when InitializeFirebase gets a token and cleared by Initialize; JobWaitForToken polls it.
  bool isReady = false;
  // False from the start of a topic run until its last step. The early returns of
  // TaskSubscribeNotice leave it false, so false does not mean that a run is still going.
  bool isFinished = false;
  // Dependency answers that arrive after this state is gone are dropped.
  std::shared_ptr<const int> alive = std::make_shared<const int>(0);

  ~State();
  // The services' handlers removed (UnInitializeFirebase).
  void Unbind() {
    // The list is emptied after disposal, so a further call, such as OnDestroy followed by ~State,
    // finds nothing left to do.
    for (auto& b : bindings) b.Dispose();
    bindings.clear();
  }

  // The raw pointer is handed out only while its owner lives; after that callers get null and have
  // to check for it.
  IGameApplication* App() const { return app && appOwner.Alive() ? app : nullptr; }
  IWorldUser* User() const { return iUser && userOwner.Alive() ? iUser : nullptr; }
};

// The agent's presence in the scene: its routines run here, it hears the app's focus, and its end ends the
// services' bindings.
class FirebaseAgent::SceneObject : public platform::Component {
 public:
  State* state = nullptr;

 protected:
  void OnApplicationFocus(bool focus) override {
    if (state) state->hasFocus = focus;
  }
  void OnDestroy() override {
    if (state) state->Unbind();
  }
};

FirebaseAgent::State::~State() {
  // First, so that no answer given while the services end reaches this state.
  life.lifetime().End();
  // Stopping a token renewal that is under way makes it answer false through its guard.
  for (auto& job : jobs) job.Stop();
  Unbind();
  if (platform::GameObject* go = object.get()) {
    // The object can outlast this state, and its OnDestroy would otherwise call Unbind on freed
    // memory.
    if (auto* o = go->GetComponent<SceneObject>()) o->state = nullptr;
    platform::GameObject::Destroy(go);
  }
}

// ---- names ---------------------------------------------------------------------------------------------------

std::string FirebaseAgent::ServerTargetName(int32_t target) {
  // The number may lie outside the enum. Such a value matches no case and leaves the switch for
  // the last line, which returns its digits.
  switch (static_cast<Target>(target)) {
    case Target::Local:
      return "Local";
    case Target::QA:
      return "QA";
    case Target::Live:
      return "Live";
    case Target::Dev:
      return "Dev";
    case Target::Temp:
      return "Temp";
    case Target::PC:
      return "PC";
    case Target::PCQA:
      return "PCQA";
  }
  return std::to_string(target);
}

// Works out the names for one server and language. For QA the new topics are the prefix followed
// by _notice_QA_ or _event_QA_ and the language code, and the old ones are noticeQA and eventQA;
// for Live the old ones are plain notice and event. The new topic names double as preference keys
// that mark a finished subscription, so a change of format also loses the marks already stored.
FirebaseAgent::TopicNames FirebaseAgent::TopicNamesFor(int32_t serverTarget, int32_t language) {
  const std::string prefix = std::string(kProductName) + "_firebase";
  const std::string target = ServerTargetName(serverTarget);
  const std::string lang = LanguageName(language);
  const std::string oldSuffix = static_cast<Target>(serverTarget) == Target::Live ? "" : target;
  TopicNames names;
  names.previousKey = prefix + "_previous";
  names.noticeTopic = platform::text::Format("{0}_notice_{1}_{2}", prefix, target, lang);
  names.eventTopic = platform::text::Format("{0}_event_{1}_{2}", prefix, target, lang);
  names.oldNoticeTopic = "notice" + oldSuffix;
  names.oldEventTopic = "event" + oldSuffix;
  return names;
}

FirebaseAgent::TopicNames FirebaseAgent::CurrentTopicNames() {
  return TopicNamesFor(static_cast<int32_t>(PelkoNetwork::Transaction::TARGE),
                       static_cast<int32_t>(TxtMgr::CurrentLanguage()));
}

// Sorted once, on first use, because LogEvent searches it with binary_search, which needs that
// order. New names can therefore go anywhere in the list.
const std::vector<std::string>& FirebaseAgent::ExcludedEventNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"shop_coin_buy",
                                  "shop_item_buy",
                                  "shop_energy_buy",
                                  "make_world_register",
                                  "make_world_cancel",
                                  "make_story_register",
                                  "make_story_cancel",
                                  "req_add_world_detail",
                                  "like_world_category",
                                  "add_comment_world_detail",
                                  "editor_quib",
                                  "quib_recommend",
                                  "quib_recommend_cancel",
                                  "quib_recommend_select",
                                  "quib_recommend_repeat",
                                  "quib_create",
                                  "quib_create_cancle",
                                  "quib_create_select",
                                  "quib_create_repeat",
                                  "chapter_like",
                                  "chapter_view",
                                  "chapter_vote",
                                  "fm_aiimage_make",
                                  "fm_aiimage_click_change_setting",
                                  "fm_aiimage_click_try_again",
                                  "fm_click_aiimage_photocard_save",
                                  "fm_click_aiimage_save"};
    std::sort(n.begin(), n.end());
    return n;
  }();
  return names;
}

// ---- the instance --------------------------------------------------------------------------------------------

FirebaseAgent& FirebaseAgent::Instance() {
  static FirebaseAgent instance;
  return instance;
}

FirebaseAgent::FirebaseAgent() : state_(std::make_unique<State>()) {}
// Defaulted here, like the moves, because deleting the State through its unique_ptr needs the
// complete type, which this source defines.
FirebaseAgent::~FirebaseAgent() = default;
FirebaseAgent::FirebaseAgent(FirebaseAgent&&) noexcept = default;
// The State that is replaced gets destroyed, which stops its jobs, removes its handlers and
// destroys its scene object.
FirebaseAgent& FirebaseAgent::operator=(FirebaseAgent&&) noexcept = default;

// Like the four getters after it, fills an empty slot with a local service that has its journal in
// the data folder. The service belongs to the State, so a reference must not be kept across a
// replacement of the agent.
platform::PushMessaging& FirebaseAgent::push() {
  if (!state_->push)
    state_->push =
        std::make_unique<platform::LocalPushMessaging>(platform::EventJournal::InDataFolder("push_messaging.jsonl"));
  return *state_->push;
}

platform::Analytics& FirebaseAgent::analytics() {
  if (!state_->analytics)
    state_->analytics =
        std::make_unique<platform::LocalAnalytics>(platform::EventJournal::InDataFolder("analytics.jsonl"));
  return *state_->analytics;
}

platform::DynamicLinks& FirebaseAgent::dynamicLinks() {
  if (!state_->dynamicLinks)
    state_->dynamicLinks =
        std::make_unique<platform::LocalDynamicLinks>(platform::EventJournal::InDataFolder("dynamic_links.jsonl"));
  return *state_->dynamicLinks;
}

platform::AccountAuth& FirebaseAgent::auth() {
  if (!state_->auth)
    state_->auth = std::make_unique<platform::LocalAccountAuth>(platform::EventJournal::InDataFolder("account.jsonl"));
  return *state_->auth;
}

platform::Attribution& FirebaseAgent::attribution() {
  if (!state_->attribution)
    state_->attribution =
        std::make_unique<platform::LocalAttribution>(platform::EventJournal::InDataFolder("attribution.jsonl"));
  return *state_->attribution;
}

// Gives the component that routines run on, making a new object when there is none or the old one
// is about to be destroyed. Without a runtime it gives null, which Start turns into an empty
// handle.
FirebaseAgent::SceneObject* FirebaseAgent::EnsureObject() {
  if (platform::GameObject* go = state_->object.get(); go && !go->destroyPending())
    return go->GetComponent<SceneObject>();
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (!runtime) return nullptr;
  platform::GameObject* go = platform::GameObject::Create(kObjectName, &runtime->scene().root());
  // Like the other single instances, it outlives the scene that first needed it.
  go->SetDontDestroyOnLoad(true);
  auto* object = go->AddComponent<SceneObject>();
  // This pointer stays right when the agent is moved, since a move hands over the State without
  // changing its address.
  object->state = state_.get();
  state_->object = platform::ObjectRef(go);
  state_->hasFocus = true;
  return object;
}

// Runs a routine on the scene object and keeps its handle so that ~State can stop it. The lambdas
// passed in are not coroutines themselves: they call member coroutines, whose by-value arguments
// are copied into the coroutine frame, so the lambda may end before the routine does.
platform::RoutineHandle FirebaseAgent::Start(const std::function<platform::Routine()>& make) {
  SceneObject* object = EnsureObject();
  if (!object) return {};
  // Without this the list would grow with each subscription and renewal.
  std::erase_if(state_->jobs, [](const platform::RoutineHandle& h) { return !h.IsRunning(); });
  // Opened before make is called, so life is the ambient owner both while the routine is made and
  // while it starts.
  platform::AmbientOwner::Scope scope(state_->life.Ref());
  platform::RoutineHandle handle = object->StartRoutine(make());
  state_->jobs.push_back(handle);
  return handle;
}

// ---- start-up ------------------------------------------------------------------------------------------------

void FirebaseAgent::Initialize(IGameApplication& app, DynamicLinkHandler onDynamicLink) {
  FirebaseAgent& agent = Instance();
  State& s = *agent.state_;
  s.app = &app;
  s.appOwner = app.SurrogateMono().Ref();
  agent.EnsureObject();
  platform::PushMessaging& push = agent.push();
  if (!push.HasNotificationPermission()) push.AskNotificationPermission();
  // Makes topic jobs wait for the token of this start, even when an earlier start had already set
  // the flag.
  s.isReady = false;

  platform::Runtime* runtime = platform::Runtime::TryInstance();
  // The answer may come after the State was replaced. The posted part tests this marker first,
  // because Instance() would otherwise bind a State that did not ask.
  std::weak_ptr<const int> alive = s.alive;
  push.CheckAndFixDependencies(
      [runtime, alive, handler = std::move(onDynamicLink)](platform::PushDependencyStatus status) mutable {
        // This may be the platform's thread: the answer is only handed to the main loop from here.
        if (!runtime) return;
        runtime->Post([alive, status, handler = std::move(handler)]() mutable {
          if (alive.expired()) return;
          if (status == platform::PushDependencyStatus::Available) {
            Instance().InitializeFirebase(std::move(handler));
          } else {
            Debug::LogError(platform::text::Format("Could not resolve all Firebase dependencies: {0}",
                                                   platform::PushDependencyStatusName(status)));
          }
        });
      });
}

// Binds the push, link and sign-in handlers, then asks for permission and a token. It runs on the
// main loop once the dependency check has passed. When no token comes, isReady stays false and the
// jobs in JobWaitForToken go on polling.
void FirebaseAgent::InitializeFirebase(DynamicLinkHandler onDynamicLink) {
  State& s = *state_;
  // A second start (a restart) binds afresh rather than twice.
  s.Unbind();
  s.onDynamicLink = std::move(onDynamicLink);

  const platform::OwnerRef me = s.life.Ref();
  s.bindings.push_back(
      push().OnMessageReceived(me, [this](const platform::PushMessage& message) { OnMessageReceived(message); }));
  s.bindings.push_back(push().OnTokenReceived(me, [](const std::string&) {}));
  s.bindings.push_back(dynamicLinks().OnLinkReceived(me, [this](const std::string& url) {
    if (state_->onDynamicLink) state_->onDynamicLink(url);
  }));
  s.bindings.push_back(auth().OnStateChanged(me, [this] { AuthStateChanged(); }));

  // Makes life the owner of the two continuations below; the second writes to this agent and must
  // not run for a State that has ended.
  platform::AmbientOwner::Scope scope(me);
  push().RequestPermission().Then([](const bool&) {});
  push().GetToken().Then([this](const std::optional<std::string>& token) {
    if (!token) return;
    Token = *token;
    state_->isReady = true;
  });
}

void FirebaseAgent::SetAnalyticsCollectionEnabled() {
  FirebaseAgent& agent = Instance();
  agent.state_->analyticsCollectionEnabled = true;
  agent.analytics().SetAnalyticsCollectionEnabled(true);
}

bool FirebaseAgent::IsAnalyticsCollectionEnabled() const { return state_->analyticsCollectionEnabled; }

void FirebaseAgent::InitializeAttribution() { attribution().Initialize(); }

void FirebaseAgent::SetWorld(IWorldUser* user) {
  state_->iUser = user;
  // Only a user that is also an Owner has a lifetime to watch. A null user passes through the cast
  // as null and gets an empty reference.
  auto* owner = dynamic_cast<platform::Owner*>(user);
  state_->userOwner = owner ? owner->Ref() : platform::OwnerRef{};
  // Read once here, so IsOfficialAccount goes on comparing with this text after a language change,
  // until SetWorld runs again.
  state_->originalNickName = TxtMgr::Get(kOfficialNickNameKey);
}

bool FirebaseAgent::IsReady() { return Instance().state_->isReady; }

bool FirebaseAgent::IsFinished() const { return state_->isFinished; }

// ---- analytics -----------------------------------------------------------------------------------------------

bool FirebaseAgent::IsOfficialAccount() const {
  // Without a living user the answer is false, so LogEvent then drops nothing on the official
  // account's behalf.
  IWorldUser* user = state_->User();
  return user && user->IsMyNickName(state_->originalNickName);
}

// Two filters stand before the service. The official account's events are dropped when
// ExcludedEventNames lists them, and events of any account are dropped unless the server target is
// Live or PC. An ordinary user's chapter_like thus passes on Live and stops at the second filter
// on QA.
void FirebaseAgent::LogEvent(const std::string& evtName, const std::vector<platform::AnalyticsParameter>& parameters) {
  const auto& excluded = ExcludedEventNames();
  if (IsOfficialAccount() && std::binary_search(excluded.begin(), excluded.end(), evtName)) return;
  const Target target = PelkoNetwork::Transaction::TARGE;
  if (target != Target::Live && target != Target::PC) return;
  analytics().LogEvent(evtName, parameters);
}

// ---- topics --------------------------------------------------------------------------------------------------

platform::Task<bool> FirebaseAgent::Subscribe(const std::string& topic) { return push().Subscribe(topic); }

platform::Task<bool> FirebaseAgent::UnSubscribe(const std::string& topic) { return push().Unsubscribe(topic); }

// Each call starts its own job, which waits without a time limit for a token, so calling this
// before the token is there merely delays the subscription.
void FirebaseAgent::SubscribeNotice() {
  FirebaseAgent& agent = Instance();
  agent.Start([&agent] { return agent.JobWaitForToken(); });
}

platform::Routine FirebaseAgent::JobWaitForToken() {
  while (!state_->isReady) {
    platform::Seconds poll{kTokenPollSeconds};
    co_await poll;
  }
  // Start returns the handle only after the job has begun, too late to pass it by value. The job
  // shares this holder instead, and the watchdog reads it after its wait, when it has been filled.
  auto self = std::make_shared<platform::RoutineHandle>();
  *self = Start([this, self] { return JobSubscribeNotice(self); });
}

// The watchdog gets its own job's handle, so a later subscription's job is never the one it stops.
platform::Routine FirebaseAgent::JobSubscribeNotice(std::shared_ptr<platform::RoutineHandle> self) {
  // Started before the topic run, so its time covers the whole run, including a token renewal
  // inside it.
  platform::RoutineHandle watchdog = Start([this, self] { return JobCheckTime(self); });
  co_await TaskSubscribeNotice();
  // Needed after an early return too: isFinished is still false then, and the watchdog would take
  // that for a hang and renew the token.
  watchdog.Stop();
}

// Gives a subscription kSubscribeWatchdogSeconds to finish. After that it stops the job, renews
// the token and goes through the topics again, this time with no watchdog over the run. A failed
// renewal ends the attempt and leaves the stored keys as they are.
platform::Routine FirebaseAgent::JobCheckTime(std::shared_ptr<platform::RoutineHandle> job) {
  platform::Seconds wait{kSubscribeWatchdogSeconds};
  co_await wait;
  if (state_->isFinished) co_return;
  job->Stop();
  platform::Task<bool> renewed = DeleteTokenAsync();
  co_await renewed;
  if (!renewed.Result()) co_return;
  // The stopped run may already have stored the current code, and the second run would then return
  // at once, as with 4 stored and 4 configured.
  DeleteKeys();
  co_await TaskSubscribeNotice();
}

// Brings the topic subscriptions in line with the configured code. With 3 stored and 4 configured
// it renews the token, clears the keys, stores 4 and goes through the topics; with 4 stored it
// returns before them. When no code is stored yet, 4 is written without a renewal. A code of 0,
// which also stands in for absent contents, skips this check and makes the topic steps ignore
// their marks.
platform::Routine FirebaseAgent::TaskSubscribeNotice() {
  State& s = *state_;
  s.isFinished = false;
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  IGameApplication* app = s.App();
  const ContentsConfig* contents = app ? app->GetContentsConfig() : nullptr;
  const int32_t code = contents ? contents->config.firebaseTopicAdditionCode : 0;

  if (code > 0) {
    if (Utilities::HasPrefs(FIREBASE_NOTICE_CODE_KEY)) {
      if (Utilities::LoadPrefsInt(FIREBASE_NOTICE_CODE_KEY) >= code) co_return;
      platform::Task<bool> renewed = DeleteTokenAsync();
      co_await renewed;
      if (!renewed.Result()) co_return;
      // The marks belong to the deleted token; left in place, they would make the steps below skip
      // their topics.
      DeleteKeys();
    }
    Utilities::WritePrefsInt(FIREBASE_NOTICE_CODE_KEY, code);
    prefs.Save();
  }

  const TopicNames names = CurrentTopicNames();
  if (!(Utilities::HasPrefs(names.previousKey) && code != 0)) {
    platform::Task<bool> leftNotice = UnSubscribe(names.oldNoticeTopic);
    co_await leftNotice;
    platform::Task<bool> leftEvent = UnSubscribe(names.oldEventTopic);
    co_await leftEvent;
    // Records that both old topics were asked to be left, whatever the two calls answered.
    Utilities::WritePrefsInt(names.previousKey, 1);
    prefs.Save();
  }
  if (!(Utilities::HasPrefs(names.noticeTopic) && code != 0)) {
    platform::Task<bool> subscribed = Subscribe(names.noticeTopic);
    co_await subscribed;
    // A refused subscription writes no mark, and the run still goes on to the event topic.
    if (subscribed.Result()) {
      Utilities::WritePrefsInt(names.noticeTopic, 1);
      prefs.Save();
    }
  }
  if (!(Utilities::HasPrefs(names.eventTopic) && code != 0)) {
    platform::Task<bool> subscribed = Subscribe(names.eventTopic);
    co_await subscribed;
    if (subscribed.Result()) {
      Utilities::WritePrefsInt(names.eventTopic, 1);
      prefs.Save();
    }
  }
  // Reached once both topics have been dealt with, even if one was refused: it tells the watchdog
  // that the run got to its end, not that it succeeded.
  s.isFinished = true;
}

// Starts the renewal as a job and returns a task that becomes true once a new token is stored in
// Token.
platform::Task<bool> FirebaseAgent::DeleteTokenAsync() {
  platform::TaskSource<bool> done;
  // Without a runtime no job exists to give an answer, so false is set here. A job that ended
  // within Start has answered already, and the second test leaves that answer alone.
  if (!Start([this, done] { return JobDeleteToken(done); }).IsRunning() && !done.IsCompleted()) done.SetResult(false);
  return done.GetTask();
}

platform::Routine FirebaseAgent::JobDeleteToken(platform::TaskSource<bool> done) {
  // A renewal stopped half way (the agent replaced) still answers, with its failure.
  struct FailUnlessAnswered {
    platform::TaskSource<bool> done;
    // This also runs after a normal answer, so the code relies on TaskSource keeping the first
    // result it was given.
    ~FailUnlessAnswered() { done.SetResult(false); }
  } guard{done};
  platform::Task<bool> deleted = push().DeleteToken();
  co_await deleted;
  if (!deleted.Result()) {
    done.SetResult(false);
    co_return;
  }
  platform::Task<std::optional<std::string>> token = push().GetToken();
  co_await token;
  if (!token.Result()) {
    done.SetResult(false);
    co_return;
  }
  // Changed only once a new token is in hand; on both failing paths above Token keeps its former
  // value.
  Token = *token.Result();
  done.SetResult(true);
}

void FirebaseAgent::DeleteTokenAsyncWrapper(std::function<void(bool)> onResult) {
  // The renewal runs even when no callback is given.
  platform::Task<bool> renewed = DeleteTokenAsync();
  if (onResult) renewed.Then(std::move(onResult));
}

void FirebaseAgent::DeleteKeys() {
  // Covers the server and language in use now; marks stored under another language's topic names
  // stay.
  const TopicNames names = CurrentTopicNames();
  for (const std::string& key :
       {std::string(FIREBASE_NOTICE_CODE_KEY), names.previousKey, names.noticeTopic, names.eventTopic})
    Utilities::ClearPrefs(key);
  platform::Runtime::Instance().prefs().Save();
}

// ---- messages and reservations -------------------------------------------------------------------------------

void FirebaseAgent::OnMessageReceived(const platform::PushMessage& message) {
  // Runs first, because a click action that reserves a screen changes ReserveState from None, and
  // the general Notification reservation below then gives way to it.
  if (message.notification) {
    OnNewNotice(true);
    SetNotificationState(SplitWords(message.notification->clickAction));
  }
  // Only the presence of data matters; one reservation covers all its entries.
  if (!message.notificationOpened || message.data.empty() || ReserveState != EGameState::None) return;
  ReserveState = EGameState::Notification;
  IGameApplication* app = state_->App();
  // The reservation stands from here on, whatever follows. The move is made at once only with
  // focus, a living application and Main on the state stack.
  if (!state_->hasFocus || !app) return;
  auto* states = dynamic_cast<IGameState*>(app);
  auto* router = app->GetWorld<IWorldFunction>();
  if (states && states->StateStackCount(EGameState::Main) > 0 && router)
    router->MoveState(EGameState::Notification, {});
}

void FirebaseAgent::SetNotificationState(const std::vector<std::string>& words) {
  if (words.empty()) return;
  const auto* route = std::find_if(std::begin(kNotificationRoutes), std::end(kNotificationRoutes),
                                   [&](const NotificationRoute& r) { return words[0] == r.word; });
  if (route == std::end(kNotificationRoutes)) return;
  // Too few keys leave an earlier reservation untouched: newbook alone has 0 of 1 and returns.
  // Surplus words are ignored, so newbook-7-9 queues just the 7.
  if (static_cast<int>(words.size()) - 1 < route->keys) return;
  ReserveState = route->state;
  // Emptied first, so that keys of an earlier reservation do not stand ahead of the new ones.
  ReserveStateContent = {};
  if (route->fixedKey) ReserveStateContent.push(*route->fixedKey);
  for (int i = 1; i <= route->keys; ++i) {
    // A word that does not parse as a number cancels the reservation, since the screen would lack
    // one of its keys.
    if (const std::optional<int32_t> key = ParseDecimalInt32(words[static_cast<size_t>(i)]))
      ReserveStateContent.push(*key);
    else
      ReserveState = EGameState::None;
  }
}

platform::Subject<bool>& FirebaseAgent::ObservableNewNotice() { return state_->newNotice; }

void FirebaseAgent::OnNewNotice(bool isNew) { state_->newNotice.OnNext(isNew); }

// ---- the account service -------------------------------------------------------------------------------------

void FirebaseAgent::GoogleSignOut() {
  // Looks at the slot directly and not through auth(), so signing out does not create a service
  // that was not in use. GoogleDeleteUser does the same.
  if (state_->auth) state_->auth->SignOut();
}

void FirebaseAgent::GoogleDeleteUser() {
  if (state_->auth && state_->auth->CurrentUserId()) state_->auth->DeleteCurrentUser();
}

void FirebaseAgent::AuthStateChanged() {
  State& s = *state_;
  const std::optional<std::string> current = auth().CurrentUserId();
  // A report that leaves the user as it was, including none before and none now, ends here and
  // logs nothing.
  if (current == s.user) return;
  const bool signedIn = current.has_value();
  // A direct change from one user to another logs the new sign-in alone, because signedIn is true
  // in that case.
  if (!signedIn && s.user) Debug::Log("Signed out " + *s.user);
  s.user = current;
  s.signedIn = signedIn;
  if (signedIn) Debug::Log("Signed in " + *current);
}
