#pragma once

#include <memory>

#include "core/client_settings.h"
#include "platform/scene/game_object.h"

class GameManager;
class StateRegistry;

// The main scene: the canvas with its panels in drawing order (pages, contents, popups, the
// loading cover, the top panel), the capture canvas, and the host object. Loading it starts the
// host; unloading it ends the host and everything it made.
class MainScene {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  MainScene(const StateRegistry& registry, ClientSettings settings);
  ~MainScene();
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  GameManager& host() const { return *host_; }
  platform::GameObject* canvas() const { return canvas_.get(); }

 private:
  platform::ObjectRef canvas_;
  platform::ObjectRef capture_;
  platform::ObjectRef hostObject_;
  GameManager* host_ = nullptr;
};
