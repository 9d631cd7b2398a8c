#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media/video_player.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

// Plays an address into a render target shown on a raw image. The platform player exists between Load and Unload:
// Load adds one to the player object when there is none, Unload destroys it. Without one, Pause, Resume and Stop do
// nothing and nothing is playing.
class ZRVideoPlayer : public platform::Component {
 public:
  // Used when no runtime tells the screen size.
  static constexpr int kFallbackWidth = 1080;
  static constexpr int kFallbackHeight = 1920;
  static constexpr int kTargetDepthBits = 24;

  // Takes the screen size in pixels.
  ZRVideoPlayer();

  // The template may name a player; otherwise Load adds one.
  platform::VideoPlayer* videoPlayer = nullptr;
  platform::RawImage* rawImage = nullptr;
  // Screen width and height in pixels.
  int sizeWidth = kFallbackWidth;
  int sizeHeight = kFallbackHeight;
  // The object that carries the platform player; this component's own object when not set.
  platform::GameObject* goVideoPlayer = nullptr;
  std::string preSignedURL;

  // A new render target of the screen size (turned a quarter when reverse) for the address; an empty url plays the
  // player's preset clip from the streaming-assets folder. data is kept for the owner.
  void Load(const std::string& url, std::string data, bool reverse);
  void Unload();
  // Ignored while playing. Waits for an address, prepares it, plays it and raises onFinished at each end of the
  // clip; only the latest play's onFinished is raised.
  void Play(bool isLooping, std::function<void()> onFinished);
  void Pause();
  void Resume();
  void Stop();
  void Dispose();

  platform::VideoPlayer* VPlayer() const;
  const std::string& RawData() const { return rawData; }
  bool IsPlaying() const;
  bool IsReady() const { return isReady; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  platform::Routine JobPlay(bool isLooping, std::function<void()> onFinished);

  std::string rawData;
  bool isReady = false;
  bool disposedValue = false;
  // The object of the player Load added, so that Unload can destroy it and a gone one is never used.
  platform::ObjectRef addedPlayerObject_;
  bool addedPlayer_ = false;
  // The render target of the last Load.
  std::shared_ptr<platform::RenderTexture> target_;
  platform::Disposable finished_;
};
