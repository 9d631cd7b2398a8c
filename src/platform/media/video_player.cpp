/*
 * Simulates playback with flags and a clock, taking clip lengths from the catalog. Prepare only
 * marks the work; the next Update finishes it and returns, so playing time starts one frame later.
 */
#include "platform/media/video_player.h"

#include "platform/runtime/runtime.h"

namespace platform {

VideoCatalog& VideoCatalog::Instance() {
  static VideoCatalog catalog;
  return catalog;
}

double VideoCatalog::LengthOf(const std::string& url) const {
  auto it = lengths_.find(url);
  return it == lengths_.end() ? kDefaultSeconds : it->second;
}

void VideoPlayer::Prepare() {
  prepared_ = false;
  preparing_ = true;
  Runtime::Instance().WakeWithin(0);
  prepared = source == Source::Url ? url : clip;
}

void VideoPlayer::Play() {
  // Stop clears prepared_, so playing after a stop prepares again.
  if (!prepared_) Prepare();
  playing_ = true;
  paused_ = false;
  Runtime::Instance().WakeWithin(0);
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  prepared_ = false;
  preparing_ = false;
  time_ = 0;
}

void VideoPlayer::Update() {
  if (preparing_) {
    preparing_ = false;
    prepared_ = true;
    length_ = VideoCatalog::Instance().LengthOf(prepared);
    prepareCompleted_.OnNext();
    return;
  }
  if (!prepared_ || !playing_ || paused_) return;
  time_ += Runtime::Instance().time().deltaTime;
  if (time_ >= length_) {
    time_ = 0;
    // State settles before subscribers run, so a Play called from one is not undone here.
    if (!isLooping) playing_ = false;
    loopPointReached_.OnNext();
  }
  // A sleeping frame loop wakes when the clip ends.
  const FrameTime& t = Runtime::Instance().time();
  // With 2 s left at scale 2 the wait is 1; a scale of zero must not divide.
  if (playing_ && t.timeScale > 0) Runtime::Instance().WakeWithin((length_ - time_) / t.timeScale);
}

}  // namespace platform
