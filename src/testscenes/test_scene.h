#pragma once

#include "app/host/main_scene.h"
#include "app/states/e_game_state.h"

// A test scene: the main scene's canvas and panels with the test host in place of the normal one, starting on the
// screen the scene chooses. Views a developer places under its page or top panel before the first frame are used
// as placed.
class TestScene : public MainScene {
 public:
  static constexpr const char* kSceneName = "Scene_Test";

  TestScene(const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings, EGameState firstState);

  // Registers "Scene_Test" starting on firstState; registry and hooks outlive the scenes.
  static void Register(platform::SceneManager& scenes, const StateRegistry& registry, const HostHooks& hooks,
                       ClientSettings settings, EGameState firstState);
};
