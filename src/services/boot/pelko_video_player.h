#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media/video_player.h"
#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/widgets.h"

// Plays one clip into a render texture shown on an image. Load before Play; Play waits until an address is set.
class PelkoVideoPlayer : public platform::Component {
 public:
  // The render texture's size in portrait; a landscape load swaps it.
  static constexpr platform::Vector2 kDefaultSize{1242, 2688};
  // Where the clips the templates name are kept.
  static constexpr const char* kStreamingAssetsPath = platform::kStreamingAssetsPath;

  platform::VideoPlayer* videoPlayer = nullptr;
  platform::RawImage* rawImage = nullptr;
  platform::Vector2 size = kDefaultSize;
  std::string preSignedURL;

  platform::VideoPlayer* VPlayer() const { return videoPlayer; }

  void Load(const std::string& url, bool reverse);
  void Play(std::function<void()> onFinished);
  void Pause();
  void Resume();
  void Stop();
  void Dispose();
  bool disposed() const { return disposedValue; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  platform::Routine TryPlay(std::function<void()> onFinished);

  bool disposedValue = false;
  platform::Disposable finished_;
  platform::Lifetime lifetime_;
};
