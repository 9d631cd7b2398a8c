/*
 * Builds the main scene with a factory that puts GameManagerForTest on the host object and hands
 * it the first state.
 */
#include "testscenes/test_scene.h"

#include "testscenes/game_manager_for_test_host.h"

TestScene::TestScene(const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings,
                     EGameState firstState)
    : MainScene(registry, hooks, std::move(settings),
                [firstState](platform::GameObject& hostObject, GameManager::SceneObjects objects,
                             const StateRegistry& r, const HostHooks& h, ClientSettings s) -> GameManager* {
                  return hostObject.AddComponent<GameManagerForTest>(objects, r, h, std::move(s), firstState);
                }) {}

void TestScene::Register(platform::SceneManager& scenes, const StateRegistry& registry, const HostHooks& hooks,
                         ClientSettings settings, EGameState firstState) {
  // The factory keeps its own copy of the settings, so each scene it makes starts from those given
  // at registration; registry and hooks are held by reference.
  scenes.Register(kSceneName, [&registry, &hooks, settings, firstState] {
    return std::make_unique<TestScene>(registry, hooks, settings, firstState);
  });
}
