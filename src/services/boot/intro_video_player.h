#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/tween/tween.h"
#include "services/boot/pelko_video_player.h"

// A strip of landscape clips that slides in and plays together.
class IntroVideoPlayer : public platform::Component {
 public:
  platform::GameObject* scrollRect = nullptr;
  std::vector<PelkoVideoPlayer*> videoPlayers;
  platform::TweenPosition* tweenPos = nullptr;
  bool isPaused = false;

  void Play();
  void Pause();
  void Resume();
  void Stop();
  void Move(float duration);

 protected:
  void Awake() override;
};
