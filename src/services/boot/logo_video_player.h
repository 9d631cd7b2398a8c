#pragma once

#include "platform/scene/component.h"
#include "services/boot/pelko_video_player.h"

// The logo clip: loaded from the clips that ship with the app, hidden until it plays.
class LogoVideoPlayer : public platform::Component {
 public:
  PelkoVideoPlayer* videoPlayer = nullptr;

  void Play();
  void Pause();
  void Stop();
  void Dispose();

 protected:
  void Awake() override;
  void OnDestroy() override { Dispose(); }

 private:
  bool disposedValue = false;
};
