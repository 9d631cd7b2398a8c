#pragma once

#include <functional>
#include <memory>

#include "app/host/game_manager.h"
#include "content/config/client_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

class StateRegistry;
struct HostHooks;

// The main scene: the canvas with its panels in drawing order (pages, contents, popups, the
// loading cover, the top panel), the capture canvas, and the host object. Loading it starts the
// host; unloading it ends the host and everything it made.
class MainScene : public platform::SceneContent {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  // The capture canvas's size: a photo card's, which fills the capture.
  static constexpr platform::Vector2 kCaptureSize{900, 1200};

  // Puts the host on its object; a test scene puts a test host there in place of the normal one.
  using HostMaker =
      std::function<GameManager*(platform::GameObject& hostObject, GameManager::SceneObjects objects,
                                 const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings)>;

  MainScene(const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings,
            const HostMaker& makeHost = nullptr);
  ~MainScene() override;
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  static constexpr const char* kSceneName = "Scene_Main";
  static constexpr const char* kResetSceneName = "Scene_Reset";
  // Registers "Scene_Main" (this scene, built from the registry, hooks and settings given, which outlive the
  // scenes) and the empty "Scene_Reset" that a restart passes through.
  static void RegisterScenes(platform::SceneManager& scenes, const StateRegistry& registry, const HostHooks& hooks,
                             ClientSettings settings);

  GameManager& host() const { return *host_; }
  platform::GameObject* canvas() const { return canvas_.get(); }

 private:
  platform::ObjectRef canvas_;
  platform::ObjectRef capture_;
  platform::ObjectRef hostObject_;
  GameManager* host_ = nullptr;
};
