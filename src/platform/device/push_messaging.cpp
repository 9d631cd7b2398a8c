/*
 * Simulates a push platform inside the process: public fields choose the answers, while counters,
 * lists and the journal keep what was asked. Token and topic requests finish at once unless a hold
 * flag is set; then their task sources wait in a vector until a release method or the destructor
 * settles them. Both the direct and the held path end in the same helper, so a late answer has the
 * same effects as an immediate one. Messages and new tokens reach handlers through two separate
 * channels.
 */
#include "platform/device/push_messaging.h"

#include <random>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

constexpr int kTokenBytes = 32;

// Two hex digits per byte, high half first, so 32 bytes give 64 characters; a byte of 0xa7 adds
// "a", then "7".
std::string NewToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  std::string token;
  for (int i = 0; i < kTokenBytes; ++i) {
    const unsigned byte = random() & 0xff;
    token += kHex[byte >> 4];
    token += kHex[byte & 0xf];
  }
  return token;
}

}  // namespace

std::string_view PushDependencyStatusName(PushDependencyStatus status) {
  switch (status) {
    case PushDependencyStatus::Available:
      return "Available";
    case PushDependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case PushDependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case PushDependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case PushDependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case PushDependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case PushDependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case PushDependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

LocalPushMessaging::LocalPushMessaging(EventJournal journal) : journal_(std::move(journal)) {}

// Requests still held are answered with their failure, so that nobody waits on a service that is gone.
LocalPushMessaging::~LocalPushMessaging() {
  // The worker may still be running the caller's callback, and destroying a joinable std::thread
  // ends the program.
  if (checker_.joinable()) checker_.join();
  for (auto& source : heldTokens_) source.SetResult(std::nullopt);
  for (auto& h : heldTopics_) h.done.SetResult(false);
}

void LocalPushMessaging::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> onDone) {
  ++dependencyChecks;
  // Copied now, so changing dependencyStatus after this call does not alter the answer. The
  // callbacks below capture nothing of this object.
  const PushDependencyStatus status = dependencyStatus;
  journal_.Write(JournalEntry("dependency_check").Add("status", PushDependencyStatusName(status)));
  if (answerOnWorkerThread) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier check is
    // waited for first.
    if (checker_.joinable()) checker_.join();
    checker_ = std::thread([status, onDone = std::move(onDone)] {
      if (onDone) onDone(status);
    });
    return;
  }
  // Without a runtime there is no next frame to post to, so the answer comes before this call
  // returns.
  Runtime* runtime = Runtime::TryInstance();
  if (!runtime) {
    if (onDone) onDone(status);
    return;
  }
  runtime->Post([status, onDone = std::move(onDone)] {
    if (onDone) onDone(status);
  });
}

void LocalPushMessaging::AskNotificationPermission() {
  ++notificationPermissionAsks;
  notificationPermission = grantWhenAsked;
  journal_.Write(JournalEntry("notification_permission_asked").Add("granted", notificationPermission));
}

Task<bool> LocalPushMessaging::RequestPermission() {
  ++permissionRequests;
  journal_.Write(JournalEntry("permission_requested"));
  return Task<bool>::FromResult(true);
}

std::optional<std::string> LocalPushMessaging::IssueToken() {
  // A token already issued is returned with no new journal entry or announcement. A new one is
  // stored before it is sent, so a handler reading currentToken() sees the value it was given.
  if (token_.empty()) {
    token_ = NewToken();
    journal_.Write(JournalEntry("token_issued"));
    tokens_.Send(token_);
  }
  return token_;
}

Task<std::optional<std::string>> LocalPushMessaging::GetToken() {
  ++tokenRequests;
  journal_.Write(JournalEntry("token_requested").Add("held", holdToken));
  if (holdToken) {
    heldTokens_.emplace_back();
    return heldTokens_.back().GetTask();
  }
  return Task<std::optional<std::string>>::FromResult(IssueToken());
}

void LocalPushMessaging::ReleaseToken() {
  // Emptied before anyone is answered, so a request made meanwhile goes to the fresh list and not
  // into this loop. With three requests held and no token, the first issues one and the other two
  // get the same.
  auto held = std::move(heldTokens_);
  heldTokens_.clear();
  for (auto& source : held) source.SetResult(IssueToken());
}

Task<bool> LocalPushMessaging::DeleteToken() {
  ++tokenDeletions;
  const bool ok = !failDeleteToken;
  // A failed deletion keeps the token, so the next GetToken returns the same one.
  if (ok) token_.clear();
  journal_.Write(JournalEntry("token_deleted").Add("ok", ok));
  return Task<bool>::FromResult(ok);
}

// failingTopics is read when the request is carried out, so for a held request its contents at
// release decide. A failing topic leaves subscribedTopics as it was.
bool LocalPushMessaging::ApplyTopic(bool subscribe, const std::string& topic) {
  const bool ok = !failingTopics.contains(topic);
  if (ok && subscribe) subscribedTopics.insert(topic);
  if (ok && !subscribe) subscribedTopics.erase(topic);
  journal_.Write(JournalEntry(subscribe ? "subscribe" : "unsubscribe").Add("topic", topic).Add("ok", ok));
  return ok;
}

Task<bool> LocalPushMessaging::TopicRequest(bool subscribe, const std::string& topic) {
  topicCalls.push_back({subscribe, topic});
  if (holdSubscriptions) {
    heldTopics_.push_back({subscribe, topic, TaskSource<bool>()});
    return heldTopics_.back().done.GetTask();
  }
  return Task<bool>::FromResult(ApplyTopic(subscribe, topic));
}

Task<bool> LocalPushMessaging::Subscribe(const std::string& topic) { return TopicRequest(true, topic); }

Task<bool> LocalPushMessaging::Unsubscribe(const std::string& topic) { return TopicRequest(false, topic); }

void LocalPushMessaging::ReleaseSubscriptions() {
  auto held = std::move(heldTopics_);
  heldTopics_.clear();
  for (auto& h : held) h.done.SetResult(ApplyTopic(h.subscribe, h.topic));
}

void LocalPushMessaging::Deliver(PushMessage message) {
  // Only the number of data entries is journaled, and it is read before the message is moved away.
  JournalEntry entry("message");
  entry.Add("notification", message.notification.has_value());
  if (message.notification) entry.Add("click_action", message.notification->clickAction);
  entry.Add("opened", message.notificationOpened).Add("data_entries", message.data.size());
  journal_.Write(entry);
  messages_.Send(std::move(message));
}

void LocalPushMessaging::DeliverOpenedNotification(const std::string& clickAction) {
  PushMessage message;
  message.notification = PushNotification{"", "", clickAction};
  message.data["click_action"] = clickAction;
  message.notificationOpened = true;
  Deliver(std::move(message));
}

Disposable LocalPushMessaging::OnMessageReceived(OwnerRef owner, std::function<void(const PushMessage&)> handler) {
  return messages_.Subscribe(std::move(owner), std::move(handler));
}

Disposable LocalPushMessaging::OnTokenReceived(OwnerRef owner, std::function<void(const std::string&)> handler) {
  return tokens_.Subscribe(std::move(owner), std::move(handler));
}

}  // namespace platform
