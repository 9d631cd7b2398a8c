/*
 * Runs a whole client in a test host, feeds it links and checks the route, the pending action and
 * the screen stack that result. Most links go in through the local link service and reach the host
 * when a frame runs; the last test calls the host's own intake for full addresses. The pending
 * action ties the steps together: a link sets it, and opening the target from the main screen
 * clears it. Links may be opened only once FirebaseAgent is ready.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/dynamic_link_data.h"
#include "app/host/e_home_module_action_type.h"
#include "app/host/game_manager.h"
#include "client/client_root.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "platform/device/dynamic_links.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/world.h"
#include "testing/test_host.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace {

using testhost::TestHost;

// The link data holds its action as a plain integer, so the enum values are cast once here for the
// comparisons.
constexpr int32_t kWorldView = static_cast<int32_t>(eHomeModuleActionType::WorldView);
constexpr int32_t kNovelView = static_cast<int32_t>(eHomeModuleActionType::NovelView);
constexpr const char* kLinkBase = "https://link.lumendeck.example/share";

TestHost::Options WithPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  return o;
}

// A client whose agent has bound the link service: links opened on the device reach the host.
class DeepLinkTest : public testing::Test {
 protected:
  // A fatal failure in SetUp makes the framework skip the test body, so no test opens a link
  // before the agent is ready.
  void SetUp() override {
    ASSERT_TRUE(t.WaitFor([] { return FirebaseAgent::IsReady(); }));
  }

  GameManager& gm() { return t.host(); }
  // The cast is to a reference, so it throws if the agent runs on another link service, instead of
  // quietly losing the link.
  void Open(const std::string& url) {
    dynamic_cast<platform::LocalDynamicLinks&>(FirebaseAgent::Instance().dynamicLinks()).Open(url);
  }
  // The short run lets work due in the next frames begin before the wait for idle. A failed ASSERT
  // here leaves only this helper; the calling test carries on.
  void Settle() {
    t.RunFor(0.1);
    ASSERT_TRUE(t.Settle());
  }
  // Doesn't check where it ends up, because a waiting link can take the client on into a world
  // before this returns. GoToMain adds that check for tests with no link waiting.
  void ChangeToMain() {
    gm().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    Settle();
  }
  void GoToMain() {
    ChangeToMain();
    ASSERT_EQ(gm().CurrentStateId(), EGameState::Main);
  }
  // An empty optional means no action is waiting, and it compares unequal to any pair.
  std::optional<std::pair<int32_t, int32_t>> Pending() {
    const DynamicLinkData* data = gm().GetDynamicLinkData();
    if (!data) return std::nullopt;
    return std::make_pair(data->actionType, data->targetKey);
  }
  // Returns -1 when the current screen isn't a world home or has another kind of parameter, so a
  // wrong screen shows up as a failed comparison and not a crash.
  int32_t CurrentWorldKey() {
    auto* state = gm().GetCurrent<GameState::StateWorldHome>();
    auto* param = state ? dynamic_cast<const WorldCommonStateParam*>(state->StateParam.get()) : nullptr;
    return param ? param->worldKey : -1;
  }

  TestHost t{WithPages()};
};

// The stored route is decoded, with %20 turned into a space, while the log line keeps the address
// as it came.
TEST_F(DeepLinkTest, AtStartUpTheInflowRouteIsSavedAndTheWorldWaitsForTheMainScreen) {
  ASSERT_EQ(gm().CurrentStateId(), EGameState::Init);
  Open(std::string(kLinkBase) + "?fm_from=ad%20campaign&data=world_key%7C12");
  t.RunFrames(1);
  EXPECT_EQ(gm().InflowRoute(), "ad campaign");
  EXPECT_EQ(t.runtime().prefs().GetString(GameManager::kInflowRoutePrefKey), "ad campaign");
  EXPECT_TRUE(t.log().ContainsError(
      "==> Received dynamic link /share?fm_from=ad%20campaign&data=world_key%7C12, [?fm_from=ad%20campaign&data="
      "world_key%7C12]"));
  EXPECT_EQ(Pending(), std::make_pair(kWorldView, 12));
  // A full second on the first screen shows that the waiting action doesn't open the world by
  // itself.
  t.RunFor(1);
  EXPECT_EQ(gm().CurrentStateId(), EGameState::Init);

  // The main screen runs the waiting action as soon as it is current.
  ChangeToMain();
  Settle();
  EXPECT_EQ(CurrentWorldKey(), 12);
  EXPECT_EQ(gm().StateStack(), (std::vector<EGameState>{EGameState::Main, EGameState::WorldHome}));
  EXPECT_FALSE(Pending());
}

// A plain TEST, since each row needs a client of its own and the fixture supplies just one per
// test.
TEST(DeepLinkTableTest, WhatALinkLeavesPending) {
  struct Case {
    const char* name;
    std::vector<std::string> queries;
    std::optional<std::pair<int32_t, int32_t>> pending;
    const char* inflowRoute;
  };
  // The separator is accepted both as | and as %7C. A value must be a key name and one number:
  // "world_key|5|7" has three parts and leaves nothing pending.
  const Case cases[] = {
      {"inflow route only", {"?fm_from=ad%20campaign"}, std::nullopt, "ad campaign"},
      {"a book", {"?data=book_key%7C7"}, std::make_pair(kNovelView, 7), ""},
      {"a key that is not a number", {"?data=book_key|abc"}, std::nullopt, ""},
      {"three parts", {"?data=world_key|5|7"}, std::nullopt, ""},
      {"no query", {""}, std::nullopt, ""},
      {"the second link replaces the first",
       {"?data=world_key|5", "?fm_from=b&data=book_key|9"},
       std::make_pair(kNovelView, 9),
       "b"},
      {"a bad link keeps the last good one",
       {"?data=world_key|5", "?data=world_key|x"},
       std::make_pair(kWorldView, 5),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each row keeps one row's route and pending action out of the next.
    TestHost host(WithPages());
    ASSERT_TRUE(host.WaitFor([] { return FirebaseAgent::IsReady(); }));
    auto& links = dynamic_cast<platform::LocalDynamicLinks&>(FirebaseAgent::Instance().dynamicLinks());
    // All of a row's links are opened before a frame runs, so the two-link rows also cover links
    // that arrive together.
    for (const std::string& q : c.queries) links.Open(kLinkBase + q);
    host.RunFrames(1);
    const DynamicLinkData* data = host.host().GetDynamicLinkData();
    // Must come before the dereference of c.pending below: once both sides agree, having data
    // means that the row expects a pair.
    ASSERT_EQ(data != nullptr, c.pending.has_value());
    if (data) {
      EXPECT_EQ(std::make_pair(data->actionType, data->targetKey), *c.pending);
    }
    EXPECT_EQ(host.host().InflowRoute(), c.inflowRoute);
  }
}

TEST_F(DeepLinkTest, OnTheMainScreenTheWorldOpensAtOnce) {
  GoToMain();
  Open(std::string(kLinkBase) + "?data=world_key%7C12");
  t.RunFrames(1);
  Settle();
  EXPECT_EQ(CurrentWorldKey(), 12);
  EXPECT_EQ(gm().StateStack(), (std::vector<EGameState>{EGameState::Main, EGameState::WorldHome}));
  EXPECT_FALSE(Pending());
}

// World 5 has to be gone, not covered. Had the new world been pushed on top, the stack would hold
// two WorldHome entries.
TEST_F(DeepLinkTest, OverAPushedWorldItReturnsToMainThenOpensTheLinkedWorld) {
  GoToMain();
  gm().CurrentWorld()->ExcuteHomeModuleAction(eHomeModuleActionType::WorldView, "", 5, 0, "");
  Settle();
  ASSERT_EQ(CurrentWorldKey(), 5);

  Open(std::string(kLinkBase) + "?data=world_key%7C34");
  t.RunFrames(1);
  Settle();
  // Two transitions follow one another, back to the main screen and then into world 34, so the
  // test settles twice.
  Settle();
  EXPECT_EQ(CurrentWorldKey(), 34);
  EXPECT_EQ(gm().StateStack(), (std::vector<EGameState>{EGameState::Main, EGameState::WorldHome}));
  EXPECT_FALSE(Pending());
}

TEST_F(DeepLinkTest, ALinkDuringATransitionIsCarriedOutAfterIt) {
  GoToMain();
  gm().CurrentWorld()->ExcuteHomeModuleAction(eHomeModuleActionType::WorldView, "", 5, 0, "");
  // Proves that the link really arrives in mid-transition; settling before this point would defeat
  // the test.
  ASSERT_TRUE(gm().IsChanging());
  Open(std::string(kLinkBase) + "?data=world_key%7C34");
  t.RunFrames(1);
  Settle();
  Settle();
  EXPECT_EQ(CurrentWorldKey(), 34);
  EXPECT_EQ(gm().StateStack(), (std::vector<EGameState>{EGameState::Main, EGameState::WorldHome}));
}

// The two parts of a link are taken separately: the route "x" is kept although "abc" is no number,
// and world 5 stays open.
TEST_F(DeepLinkTest, AMalformedLinkOverAPushedWorldLeavesTheWorldOpen) {
  GoToMain();
  gm().CurrentWorld()->ExcuteHomeModuleAction(eHomeModuleActionType::WorldView, "", 5, 0, "");
  Settle();
  Open(std::string(kLinkBase) + "?fm_from=x&data=book_key|abc");
  t.RunFrames(1);
  Settle();
  EXPECT_EQ(CurrentWorldKey(), 5);
  EXPECT_EQ(gm().InflowRoute(), "x");
}

TEST_F(DeepLinkTest, FullDeepLinkAddressesAreReadLikeTheShareLinkWritesThem) {
  // The share link is built from these texts, so they must be set before GetShareLink is called.
  TxtMgr::SetTable({{"dynamic_link_prefix", "link.lumendeck.example"},
                    {"home_page_url", "https://www.lumendeck.example"},
                    {"app_identifier", "com.lumendeck.app"},
                    {"isi_number", "1234567890"}});
  const std::string url = Utilities::GetShareLink("world_key%7C12");
  // No frame is run before the checks, so this intake has to finish its work within the call.
  gm().onDeepLinkActivated(url);
  EXPECT_EQ(gm().deeplinkURL(), url);
  EXPECT_TRUE(t.log().Contains("onDeepLinkActivated:" + url));
  EXPECT_EQ(gm().InflowRoute(), "share");
  EXPECT_EQ(Pending(), std::make_pair(kWorldView, 12));

  // Clears the first address's action, so that the next check can see only what the second one
  // leaves. Its inner link has no query, so nothing becomes pending and the route stays "share".
  gm().SetDynamicLinkData(nullptr);
  gm().onDeepLinkActivated("https://link.lumendeck.example/?link=https://www.lumendeck.example/");
  EXPECT_FALSE(Pending());
  EXPECT_EQ(gm().InflowRoute(), "share");
}

}  // namespace
