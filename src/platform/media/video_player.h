#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

namespace platform {

// The lengths of the clips this machine can "play", by address; a clip not listed lasts kDefaultSeconds.
// Tests and the driver set them; nothing is decoded.
class VideoCatalog {
 public:
  static constexpr double kDefaultSeconds = 3;
  static VideoCatalog& Instance();
  void SetLength(const std::string& url, double seconds) { lengths_[url] = seconds; }
  double LengthOf(const std::string& url) const;
  void Clear() { lengths_.clear(); }

 private:
  std::map<std::string, double> lengths_;
};

// Where the files that ship with the app (clips among them) are kept, as a folder address.
inline constexpr const char* kStreamingAssetsPath = "StreamingAssets";

// A video player stand-in: it prepares an address, plays it on game time into its target texture, and reports
// the end of the clip. Preparing takes one frame.
class VideoPlayer : public Component {
 public:
  enum class Source { Clip, Url };
  // How the picture is fitted into the target.
  enum class AspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

  Source source = Source::Clip;
  // The clip the template names (played when no address is given).
  std::string clip;
  std::string url;
  std::shared_ptr<Texture> targetTexture;
  AspectRatio aspectRatio = AspectRatio::FitHorizontally;
  // At the end a looping clip starts again (still reporting the end) instead of stopping.
  bool isLooping = false;

  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Fires when a Prepare has finished.
  Subject<>& prepareCompleted() { return prepareCompleted_; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }
  double length() const { return length_; }
  // Fires once each time the clip reaches its end.
  Subject<>& loopPointReached() { return loopPointReached_; }

 protected:
  void Update() override;

 private:
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  double length_ = 0;
  std::string prepared;
  Subject<> loopPointReached_;
  Subject<> prepareCompleted_;
};

}  // namespace platform
