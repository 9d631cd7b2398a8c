/*
 * Starts a game host on a screen chosen at construction: gameState is kept until InitializeState
 * turns it into a state change, and the UI step takes up views already placed.
 */
#include "testscenes/game_manager_for_test_host.h"

#include <string>

#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/boot/state_init.h"
#include "testscenes/state_apitest.h"
#include "testscenes/state_uitest.h"

GameManagerForTest::GameManagerForTest(SceneObjects scene, const StateRegistry& registry, const HostHooks& hooks,
                                       ClientSettings settings, EGameState firstState)
    : GameManager(scene, registry, hooks, std::move(settings)), gameState(firstState) {}

void GameManagerForTest::InitializeState() {
  switch (gameState) {
    case EGameState::Init:
      ChangeState<GameState::StateInit>(nullptr);
      return;
    case EGameState::UITest:
      ChangeState<GameState::StateUITest>(nullptr);
      return;
    case EGameState::APITest:
      ChangeState<Test::StateAPITest>(nullptr);
      return;
    // The error names the state, or gives its number when ToString has no name for it. No state is
    // entered, so CurrentState stays null.
    default: {
      std::string name(ToString(gameState));
      if (name.empty()) name = std::to_string(static_cast<int>(gameState));
      Debug::LogError(platform::text::Format(kUnsupportedStateError, name));
    }
  }
}

void GameManagerForTest::InitializeUI() { uiManager().InitializePlacedUI(); }
