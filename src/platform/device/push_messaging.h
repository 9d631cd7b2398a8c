#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/device/held_until_heard.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

namespace platform {

// What the push platform reports after checking the services it needs on the phone.
enum class PushDependencyStatus : int32_t {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view PushDependencyStatusName(PushDependencyStatus status);

struct PushNotification {
  std::string title;
  std::string body;
  // The action text the app decodes into a screen to open.
  std::string clickAction;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  std::map<std::string, std::string> data;
  // The user opened the app by tapping this message's notification.
  bool notificationOpened = false;
};

// The push messaging platform: its dependency check, permissions, this device's token, topics, and the messages
// and tokens it hands the app. Every answer except the dependency check's comes back on the main thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // onDone may be called on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) = 0;
  // The phone's own permission to show notifications ("android.permission.POST_NOTIFICATIONS").
  virtual bool HasNotificationPermission() = 0;
  virtual void AskNotificationPermission() = 0;
  // The push platform's own permission prompt; true when granted.
  virtual Task<bool> RequestPermission() = 0;
  // This device's token; nothing when none could be had.
  virtual Task<std::optional<std::string>> GetToken() = 0;
  // Deletes the token; the next GetToken makes a new one. True when it was deleted.
  virtual Task<bool> DeleteToken() = 0;
  virtual Task<bool> Subscribe(const std::string& topic) = 0;
  virtual Task<bool> Unsubscribe(const std::string& topic) = 0;
  // Messages and new tokens, each delivered with owner ambient while it lives.
  virtual Disposable OnMessageReceived(OwnerRef owner, std::function<void(const PushMessage&)> handler) = 0;
  virtual Disposable OnTokenReceived(OwnerRef owner, std::function<void(const std::string&)> handler) = 0;
};

// The push platform of this machine. Tests and the driver choose its answers (held answers wait until released)
// and deliver messages; it records every request, and journals it without the token.
class LocalPushMessaging final : public PushMessaging {
 public:
  explicit LocalPushMessaging(EventJournal journal = {});
  ~LocalPushMessaging() override;
  LocalPushMessaging(const LocalPushMessaging&) = delete;
  LocalPushMessaging& operator=(const LocalPushMessaging&) = delete;

  // ---- what the next answers are
  PushDependencyStatus dependencyStatus = PushDependencyStatus::Available;
  // The dependency check answers in the next frame, so that every run starts alike; with this set it answers
  // from a thread of its own, as the phone's platform does.
  bool answerOnWorkerThread = false;
  bool notificationPermission = false;
  bool grantWhenAsked = true;
  bool holdToken = false;
  bool holdSubscriptions = false;
  bool failDeleteToken = false;
  std::set<std::string> failingTopics;
  // Answers the held requests, each as it would have been answered when it was made.
  void ReleaseToken();
  void ReleaseSubscriptions();
  size_t heldSubscriptions() const { return heldTopics_.size(); }

  // Hands a message to the app as the platform does: to the handler, or to the first one bound later.
  void Deliver(PushMessage message);
  // A tapped notification with that click action, carrying one data entry.
  void DeliverOpenedNotification(const std::string& clickAction);

  // ---- what it received
  struct TopicCall {
    bool subscribe = true;
    std::string topic;
  };
  std::vector<TopicCall> topicCalls;
  std::set<std::string> subscribedTopics;
  int tokenRequests = 0;
  int tokenDeletions = 0;
  int permissionRequests = 0;
  int notificationPermissionAsks = 0;
  int dependencyChecks = 0;
  // The token now issued (empty when none); tests compare the app's copy with it. Never journaled.
  const std::string& currentToken() const { return token_; }

  void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) override;
  bool HasNotificationPermission() override { return notificationPermission; }
  void AskNotificationPermission() override;
  Task<bool> RequestPermission() override;
  Task<std::optional<std::string>> GetToken() override;
  Task<bool> DeleteToken() override;
  Task<bool> Subscribe(const std::string& topic) override;
  Task<bool> Unsubscribe(const std::string& topic) override;
  Disposable OnMessageReceived(OwnerRef owner, std::function<void(const PushMessage&)> handler) override;
  Disposable OnTokenReceived(OwnerRef owner, std::function<void(const std::string&)> handler) override;

 private:
  struct HeldTopic {
    bool subscribe;
    std::string topic;
    TaskSource<bool> done;
  };
  std::optional<std::string> IssueToken();
  bool ApplyTopic(bool subscribe, const std::string& topic);
  Task<bool> TopicRequest(bool subscribe, const std::string& topic);

  EventJournal journal_;
  std::string token_;
  std::vector<TaskSource<std::optional<std::string>>> heldTokens_;
  std::vector<HeldTopic> heldTopics_;
  HeldUntilHeard<PushMessage> messages_;
  HeldUntilHeard<std::string> tokens_;
  std::thread checker_;
};

}  // namespace platform
