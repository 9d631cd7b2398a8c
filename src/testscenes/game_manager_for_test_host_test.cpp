/*
 * Checks the test scene's host: which first screens it accepts, that Init matches a normal start,
 * that a hand-placed view is found and can be closed, and that the test screens refuse an
 * asynchronous push. TestSceneHost builds a host that has not started, loads the test scene into
 * it and runs the first frame; the tests then look at the resulting state, log and views.
 */
#include "testscenes/game_manager_for_test_host.h"

#include <gtest/gtest.h>

#include "services/boot/request_layer_links.h"
#include "testing/test_host.h"
#include "testscenes/state_apitest.h"
#include "testscenes/state_uitest.h"
#include "testscenes/test_scene.h"
#include "testscenes/ui_top_debug.h"

namespace {

// A client whose scene is a test scene starting on firstState; place runs before its first frame, as a developer's
// hand-placed views are there when the scene starts.
class TestSceneHost {
 public:
  // The order matters: the scene must be registered before it can be loaded by name, and place
  // needs the loaded scene but has to run before the first frame.
  explicit TestSceneHost(EGameState firstState, std::function<void(TestScene&)> place = nullptr) : host_(NotStarted()) {
    TestScene::Register(host_.runtime().scenes(), host_.states(), host_.hooks(), host_.host().Settings(), firstState);
    host_.runtime().scenes().LoadScene(TestScene::kSceneName);
    LinkRequestLayer(host_.host());
    if (place) place(*dynamic_cast<TestScene*>(host_.mainScene()));
    host_.RunFrames(1);
  }

  testhost::TestHost& host() { return host_; }
  // The reference cast throws std::bad_cast if the running host is of another type, so a wrong
  // scene cannot pass unnoticed.
  GameManagerForTest& gm() { return dynamic_cast<GameManagerForTest&>(host_.host()); }

 private:
  // With start off, the TestHost leaves the first scene to the constructor above.
  static testhost::TestHost::Options NotStarted() {
    testhost::TestHost::Options o;
    o.start = false;
    return o;
  }
  testhost::TestHost host_;
};

TEST(GameManagerForTestTest, FirstScreenByItsId) {
  struct Case {
    EGameState first;
    // Empty when the id is refused: no state may be entered and the error must be logged.
    std::optional<EGameState> entered;
  };
  const Case cases[] = {
      {EGameState::Init, EGameState::Init},       {EGameState::UITest, EGameState::UITest},
      {EGameState::APITest, EGameState::APITest}, {EGameState::Logo, std::nullopt},
      {EGameState::Home, std::nullopt},
  };
  for (const Case& c : cases) {
    // Puts the enum's number in failure messages, so the failing row can be told from the others.
    SCOPED_TRACE(static_cast<int>(c.first));
    TestSceneHost scene(c.first);
    if (c.entered) {
      ASSERT_NE(scene.gm().CurrentState(), nullptr);
      EXPECT_EQ(scene.gm().CurrentStateId(), *c.entered);
      EXPECT_FALSE(scene.host().log().ContainsError("구현되지 않았습니다"));
    } else {
      EXPECT_EQ(scene.gm().CurrentState(), nullptr);
      // The expected message holds the name from ToString, so these rows cover ids that have a
      // name, not the fallback to a number.
      const std::string name(ToString(c.first));
      EXPECT_TRUE(scene.host().log().ContainsError(
          "<color=red>지정된 GameState에 대해 구현되지 않았습니다! 확인해 주세요! : [" + name + "]</color>"));
    }
  }
}

// Compares the state and the whole stack with those of a TestHost built with default options, so
// the test follows the normal start-up when that changes.
TEST(GameManagerForTestTest, InitStartsLikeTheNormalStartUp) {
  TestSceneHost scene(EGameState::Init);
  testhost::TestHost normal;
  EXPECT_EQ(scene.gm().CurrentStateId(), normal.host().CurrentStateId());
  EXPECT_EQ(scene.gm().StateStack(), normal.host().StateStack());
}

TEST(GameManagerForTestTest, HandPlacedTopViewIsUsedAsPlaced) {
  TestSceneHost scene(EGameState::UITest, [](TestScene& s) {
    s.host().TopRectTransform().gameObject().Adopt(UI::UI_Top_Debug::BuildTemplate());
  });
  // GetUILoaded finding the view shows that the host took up the placed object, though nothing in
  // the test loaded it.
  platform::GameObject* placed = scene.gm().GetUILoaded(UIHeader::EName::UI_Top_Debug);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->activeInHierarchy());
  // The reference reads null once its object is destroyed, so the check after the tap never
  // touches the raw pointer.
  platform::ObjectRef ref(placed);
  ASSERT_EQ(scene.host().Tap("UICanvas/TopPanel/UI_Top_Debug/btnStop"), platform::TapResult::Clicked);
  scene.host().RunFrames(1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(scene.gm().GetUILoaded(UIHeader::EName::UI_Top_Debug), nullptr);
}

TEST(GameManagerForTestTest, TestScreensCannotBeEnteredWithALoadingRoutine) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> push;
  };
  const Case cases[] = {
      {"StateUITest", [](GameManager& gm) { gm.PushStateAsync<GameState::StateUITest>(nullptr); }},
      {"StateAPITest", [](GameManager& gm) { gm.PushStateAsync<::Test::StateAPITest>(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::TestHost host;
    // Fixes the starting point: the last check proves a refused push only if the state was Init
    // before it.
    ASSERT_EQ(host.host().CurrentStateId(), EGameState::Init);
    c.push(host.host());
    ASSERT_TRUE(host.Settle());
    EXPECT_EQ(host.host().CurrentStateId(), EGameState::Init);
  }
}

}  // namespace
