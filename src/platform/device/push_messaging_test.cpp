/*
 * Checks when the local push service answers and who hears it. A manually ticked runtime makes
 * "not yet" and "next frame" observable: a test makes a request, checks that nothing has come,
 * then ticks or releases and checks the result. The last test applies the owner rule to dynamic
 * links instead of push messages.
 */
#include "platform/device/push_messaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/dynamic_links.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

class PushMessagingTest : public testing::Test {
 protected:
  // Declared first, so it exists before the service and the owner and is destroyed after them.
  Runtime runtime_{std::make_unique<ManualClock>()};
  LocalPushMessaging push_;
  Owner owner_;
};

TEST_F(PushMessagingTest, TheDependencyCheckAnswersInTheNextFrame) {
  std::optional<PushDependencyStatus> status;
  push_.CheckAndFixDependencies([&](PushDependencyStatus s) { status = s; });
  EXPECT_FALSE(status);
  runtime_.Tick();
  EXPECT_EQ(status, PushDependencyStatus::Available);
}

// No Tick here: the answer must come without the main loop. The status asked for differs from the
// initial Available, so a callback that never stored it would fail the last check.
TEST_F(PushMessagingTest, TheDependencyCheckCanAnswerFromAThreadOfItsOwn) {
  std::atomic<bool> answered{false};
  std::thread::id answeredOn;
  push_.answerOnWorkerThread = true;
  push_.dependencyStatus = PushDependencyStatus::UnavailableUpdating;
  std::atomic<PushDependencyStatus> status{PushDependencyStatus::Available};
  push_.CheckAndFixDependencies([&](PushDependencyStatus s) {
    answeredOn = std::this_thread::get_id();
    status = s;
    // Stored last: once the waiting loop sees it, answeredOn, which is not atomic, has been
    // written and can be read without a race.
    answered = true;
  });
  while (!answered) std::this_thread::yield();
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(status.load(), PushDependencyStatus::UnavailableUpdating);
}

TEST_F(PushMessagingTest, HeldAnswersComeOnReleaseAndADeletedTokenIsReplaced) {
  push_.holdToken = true;
  Task<std::optional<std::string>> token = push_.GetToken();
  EXPECT_FALSE(token.IsCompleted());
  push_.ReleaseToken();
  ASSERT_TRUE(token.IsCompleted() && token.Result());
  const std::string first = *token.Result();
  EXPECT_EQ(first, push_.currentToken());

  // With the hold off, GetToken answers at once; the deletion in between is what forces a
  // different token.
  push_.holdToken = false;
  ASSERT_TRUE(push_.DeleteToken().Result());
  const auto second = push_.GetToken();
  ASSERT_TRUE(second.Result());
  EXPECT_NE(*second.Result(), first);

  push_.holdSubscriptions = true;
  // Set before the release, which is when the held requests are checked against it.
  push_.failingTopics = {"bad"};
  Task<bool> good = push_.Subscribe("good");
  Task<bool> bad = push_.Subscribe("bad");
  EXPECT_FALSE(good.IsCompleted());
  push_.ReleaseSubscriptions();
  EXPECT_TRUE(good.Result());
  EXPECT_FALSE(bad.Result());
  EXPECT_EQ(push_.subscribedTopics, std::set<std::string>{"good"});
}

TEST_F(PushMessagingTest, RequestsStillHeldWhenTheServiceGoesEndAsFailed) {
  auto push = std::make_unique<LocalPushMessaging>();
  push->holdToken = true;
  push->holdSubscriptions = true;
  Task<std::optional<std::string>> token = push->GetToken();
  Task<bool> topic = push->Subscribe("notice");
  // Destroying the service is the step under test; the tasks outlive it and must already be
  // finished, with an empty token and a false topic answer.
  push.reset();
  ASSERT_TRUE(token.IsCompleted() && topic.IsCompleted());
  EXPECT_FALSE(token.Result());
  EXPECT_FALSE(topic.Result());
}

TEST_F(PushMessagingTest, AMessageBeforeAnyHandlerReachesTheFirstOneInTheNextFrame) {
  push_.DeliverOpenedNotification("worldtalk-3");
  std::vector<std::string> heard;
  Disposable d = push_.OnMessageReceived(owner_.Ref(),
                                         [&](const PushMessage& m) { heard.push_back(m.notification->clickAction); });
  EXPECT_TRUE(heard.empty());
  runtime_.Tick();
  EXPECT_EQ(heard, std::vector<std::string>{"worldtalk-3"});
  // A handler is bound now, so this message arrives within the call, without a Tick.
  push_.Deliver({PushNotification{"", "", "notice"}, {}, false});
  EXPECT_EQ(heard.size(), 2u);
  d.Dispose();
  push_.Deliver({PushNotification{"", "", "later"}, {}, false});
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PushMessagingTest, AHandlerWhoseOwnerIsGoneHearsNothing) {
  LocalDynamicLinks links;
  std::vector<std::string> heard;
  auto owner = std::make_unique<Owner>();
  Disposable d = links.OnLinkReceived(owner->Ref(), [&](const std::string& url) { heard.push_back(url); });
  // The subscription d is still alive, so only the owner's end can silence the handler.
  owner.reset();
  links.Open("https://link.example/?data=world_key%7C1");
  runtime_.Tick();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace platform
