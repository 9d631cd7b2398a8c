#pragma once

#include "app/host/game_manager.h"
#include "app/states/e_game_state.h"

// The host of a test scene: the scene chooses the first screen, and the views placed by hand in the scene are used
// as they are instead of being loaded.
class GameManagerForTest : public GameManager {
 public:
  static constexpr const char* kUnsupportedStateError =
      "<color=red>지정된 GameState에 대해 구현되지 않았습니다! 확인해 주세요! : [{0}]</color>";

  GameManagerForTest(SceneObjects scene, const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings,
                     EGameState firstState);

  // The first screen: Init, UITest or APITest; any other is reported and nothing is entered.
  EGameState gameState;

  void InitializeState() override;

 protected:
  void InitializeUI() override;
};
