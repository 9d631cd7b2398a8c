#include "client/client_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "app/states/screen_class_map.h"
#include "app/states/state_registry.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

// A screen that loads nothing, for the others to be pushed over.
class StateQuietBase : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::None; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
};

TestHost::Options QuietHost() {
  TestHost::Options o = testhost::WithRealBackend();
  o.registerTemplates = RegisterClientPages;
  o.registerStates = [](StateRegistry& states) { states.Register<StateQuietBase>("StateQuietBase"); };
  return o;
}

std::string CurrentClass(GameManager& gm) {
  return gm.CurrentState() ? gm.stateRegistry().ClassNameOf(*gm.CurrentState()) : std::string();
}

TEST(ClientRootTest, EveryScreenClassIsRegisteredUnderItsName) {
  TestHost host(QuietHost());
  for (const ScreenClassEntry& entry : ScreenClasses()) {
    const std::string name(entry.className);
    SCOPED_TRACE(name);
    const StateType* type = host.states().Find(name);
    ASSERT_NE(type, nullptr);
    StatePtr made = type->make();
    EXPECT_EQ(made->GameState(), entry.id);
    EXPECT_EQ(host.states().ClassNameOf(*made), name);
  }
}

// Two start-up screens are the start-up itself and are walked by the start-up and restart tests: the logo
// screen's load is the content download, and the reset screen restarts the whole client as it opens.
bool IsStartUpItself(std::string_view name) { return name == "StateLogo" || name == "StateReset"; }

// Screens whose load fails without what they cannot do without (the make-world tag step needs the signed-in tag
// list, a world's category list its world, the chapter editor its chapter's record, the novel settings its book's, the
// wizard's link step its record, the dashboards and the withdrawal request a writer's session, a profile its
// nickname, the level page a session): the failed load drops them and the screen below stays.
bool FailsItsLoadForAGuest(std::string_view name) {
  return name == "StateMakeWorld_HashTag" || name == "StateWorldManage_CategoryList" ||
         name == "StateBookChapterEditor" || name == "StateEditNovel" || name == "StateMakeNovel_With" ||
         name.starts_with("StateDashboard") || name == "StateBalanceRequest" || name == "StateOtherUserInfo" ||
         name == "StateLevelDetail";
}

// The test scenes' screens have no loading routine: only a test host's plain change enters them, and a push fails.
bool IsEnteredOnlyByAPlainChange(std::string_view name) { return name == "StateUITest" || name == "StateAPITest"; }

// Screens whose load waits for the server's answer. Earlier screens of the walk leave the one-at-a-time request
// queue held by a retry popup that nobody answers, so these are walked on a client of their own.
bool AsksTheServerInItsLoad(std::string_view name) {
  return name == "StateShopCoins" || name == "StateNotification" || name == "StateMission";
}

TEST(ClientRootTest, EveryScreenClassIsPushedOverTheCurrentScreenAndPoppedAgain) {
  TestHost host(QuietHost());
  auto settled = [&host] { return host.WaitFor([&host] { return host.HasHost() && !host.host().IsChanging(); }, 5); };
  host.host().ChangeStateAsync("StateQuietBase", nullptr, nullptr, false);
  ASSERT_TRUE(settled());
  for (const ScreenClassEntry& entry : ScreenClasses()) {
    const std::string name(entry.className);
    if (IsStartUpItself(name) || AsksTheServerInItsLoad(name)) continue;
    SCOPED_TRACE(name);
    const StateType* type = host.states().Find(name);
    ASSERT_NE(type, nullptr);
    host.host().PushStateAsync(*type, std::make_shared<LoadStateParam>());
    EXPECT_TRUE(settled());
    if (FailsItsLoadForAGuest(name) || IsEnteredOnlyByAPlainChange(name)) {
      EXPECT_EQ(CurrentClass(host.host()), "StateQuietBase");
      continue;
    }
    EXPECT_EQ(CurrentClass(host.host()), name);
    host.host().PopStateAsync();
    ASSERT_TRUE(settled());
    ASSERT_EQ(CurrentClass(host.host()), "StateQuietBase");
  }
}

TEST(ClientRootTest, ScreensThatAskTheServerInTheirLoadArePushedAndPoppedOnAFreshClient) {
  for (const ScreenClassEntry& entry : ScreenClasses()) {
    const std::string name(entry.className);
    if (!AsksTheServerInItsLoad(name)) continue;
    SCOPED_TRACE(name);
    TestHost host(QuietHost());
    auto settled = [&host] { return host.WaitFor([&host] { return host.HasHost() && !host.host().IsChanging(); }, 5); };
    host.host().ChangeStateAsync("StateQuietBase", nullptr, nullptr, false);
    ASSERT_TRUE(settled());
    host.host().PushStateAsync(*host.states().Find(name), std::make_shared<LoadStateParam>());
    EXPECT_TRUE(settled());
    EXPECT_EQ(CurrentClass(host.host()), name);
    host.host().PopStateAsync();
    ASSERT_TRUE(settled());
    EXPECT_EQ(CurrentClass(host.host()), "StateQuietBase");
  }
}

}  // namespace
