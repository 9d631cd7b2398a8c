#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "app/states/e_game_state.h"
#include "platform/device/analytics.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

class IGameApplication;
class IWorldUser;
namespace platform {
class PushMessaging;
class DynamicLinks;
class AccountAuth;
class Attribution;
struct PushMessage;
}  // namespace platform

// The agent of the push platform (token, topics, incoming messages and opened notifications), the analytics
// service and dynamic links; it also holds the screen reservation a notification leaves for the router.
//
// One instance for the process, reached by Instance() like the other start-up services, so that it outlives
// the host and survives a restart. What must follow the running scene (its routines, the app's focus, the end
// of the services when the scene goes) lives on a scene object of its own, made on first need and kept across
// scene loads. Main thread only, except where said.
class FirebaseAgent {
 public:
  static constexpr const char* FIREBASE_NOTICE_CODE_KEY = "fm_notice_code";
  // The app's product name, the prefix of its topic names.
  static constexpr const char* kProductName = "LumenDeck";
  static constexpr const char* kOfficialNickNameKey = "FM_Official_NickName";
  // SubscribeNotice looks for the token this often, without limit.
  static constexpr double kTokenPollSeconds = 1;
  // A topic subscription still running after this long is abandoned and run once more with a new token.
  static constexpr double kSubscribeWatchdogSeconds = 10;

  using DynamicLinkHandler = std::function<void(const std::string& url)>;

  // The topic scheme for one server target and text language: the preference keys and the topics.
  struct TopicNames {
    std::string previousKey;
    // The notice and event topics; each is also the integer preference that records its subscription.
    std::string noticeTopic;
    std::string eventTopic;
    // The topics of the earlier scheme, left once.
    std::string oldNoticeTopic;
    std::string oldEventTopic;
  };
  static TopicNames TopicNamesFor(int32_t serverTarget, int32_t language);
  // The name topics carry for a server target ("QA", "Live").
  static std::string ServerTargetName(int32_t target);
  // The names built with the current server target and text language.
  static TopicNames CurrentTopicNames();
  // Events not sent while the official account is signed in, sorted.
  static const std::vector<std::string>& ExcludedEventNames();

  static FirebaseAgent& Instance();

  FirebaseAgent();
  ~FirebaseAgent();
  FirebaseAgent(FirebaseAgent&&) noexcept;
  FirebaseAgent& operator=(FirebaseAgent&&) noexcept;

  // Asks for the notification permission and starts the push platform; once its dependency check passes the
  // handlers are bound and the token is asked for. The host calls it at every creation.
  static void Initialize(IGameApplication& app, DynamicLinkHandler onDynamicLink);
  static void SetAnalyticsCollectionEnabled();
  bool IsAnalyticsCollectionEnabled() const;
  void InitializeAttribution();
  // The session facet for the official-account rule; it is forgotten when its object goes.
  void SetWorld(IWorldUser* user);
  // Subscribes the topics once the token has arrived.
  static void SubscribeNotice();

  // Sends the event unless the server target is neither Live nor PC, or the official account is signed in and
  // the event is excluded.
  void LogEvent(const std::string& evtName, const std::vector<platform::AnalyticsParameter>& parameters = {});
  // True when done.
  platform::Task<bool> Subscribe(const std::string& topic);
  platform::Task<bool> UnSubscribe(const std::string& topic);
  // Records the reservation a notification action asks for (the action text split on "-").
  void SetNotificationState(const std::vector<std::string>& words);
  void OnNewNotice(bool isNew);
  // Renews the device token: true once the old one is deleted and a new one has arrived.
  platform::Task<bool> DeleteTokenAsync();
  void DeleteTokenAsyncWrapper(std::function<void(bool)> onResult);
  void GoogleSignOut();
  void GoogleDeleteUser();

  // The push token has arrived since the last Initialize.
  static bool IsReady();
  // The last topic subscription ran to its end.
  bool IsFinished() const;

  std::string Token;
  // Tells whether a new notice is waiting; the main page listens while it lives.
  platform::Subject<bool>& ObservableNewNotice();
  EGameState ReserveState = EGameState::None;
  std::queue<int32_t> ReserveStateContent;

  // The services behind the agent: this machine's stand-ins, made on first use (the driver and tests drive
  // them through these).
  platform::PushMessaging& push();
  platform::Analytics& analytics();
  platform::DynamicLinks& dynamicLinks();
  platform::AccountAuth& auth();
  platform::Attribution& attribution();

 private:
  struct State;
  class SceneObject;

  SceneObject* EnsureObject();
  // Starts the routine made by make on the agent's scene object, owned by this instance's state.
  platform::RoutineHandle Start(const std::function<platform::Routine()>& make);
  void InitializeFirebase(DynamicLinkHandler onDynamicLink);
  void OnMessageReceived(const platform::PushMessage& message);
  void AuthStateChanged();
  bool IsOfficialAccount() const;

  platform::Routine JobWaitForToken();
  platform::Routine JobSubscribeNotice(std::shared_ptr<platform::RoutineHandle> self);
  platform::Routine JobCheckTime(std::shared_ptr<platform::RoutineHandle> job);
  platform::Routine TaskSubscribeNotice();
  platform::Routine JobDeleteToken(platform::TaskSource<bool> done);
  void DeleteKeys();

  std::unique_ptr<State> state_;
};
