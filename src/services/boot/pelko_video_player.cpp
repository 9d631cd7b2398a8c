/*
 * Plays one clip into a texture that the video player writes and the image shows. Load sets the
 * texture and the address; Play starts a routine that waits for the address, then for preparation,
 * and only then starts playback.
 */
#include "services/boot/pelko_video_player.h"

#include <cmath>

#include "platform/scene/game_object.h"

void PelkoVideoPlayer::Load(const std::string& url, bool reverse) {
  if (!videoPlayer) return;
  videoPlayer->source = platform::VideoPlayer::Source::Url;
  auto texture = std::make_shared<platform::Texture>();
  const int w = static_cast<int>(std::lround(size.x));
  const int h = static_cast<int>(std::lround(size.y));
  // With the default size, reverse turns 1242 x 2688 into 2688 x 1242.
  texture->width = reverse ? h : w;
  texture->height = reverse ? w : h;
  texture->name = "VideoTarget";
  videoPlayer->targetTexture = texture;
  if (rawImage) rawImage->texture = texture;
  preSignedURL = url.empty() ? std::string(kStreamingAssetsPath) + "/" + videoPlayer->clip : url;
}

void PelkoVideoPlayer::Play(std::function<void()> onFinished) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  StartRoutine(TryPlay(std::move(onFinished)));
}

platform::Routine PelkoVideoPlayer::TryPlay(std::function<void()> onFinished) {
  platform::Until addressed{[this] { return !preSignedURL.empty(); }};
  co_await addressed;
  if (!videoPlayer) co_return;
  videoPlayer->url = preSignedURL;
  videoPlayer->Prepare();
  // Dispose can null the player during this wait, so a null ends it too and is checked again
  // afterwards.
  platform::Until prepared{[this] { return !videoPlayer || videoPlayer->isPrepared(); }};
  co_await prepared;
  if (!videoPlayer) co_return;
  videoPlayer->Play();
  // Drops the subscription of an earlier Play, whose callback would otherwise run as well.
  finished_.Dispose();
  if (onFinished) finished_ = videoPlayer->loopPointReached().Subscribe(lifetime_, [onFinished] { onFinished(); });
}

void PelkoVideoPlayer::Pause() {
  if (videoPlayer && !videoPlayer->isPaused()) videoPlayer->Pause();
}

void PelkoVideoPlayer::Resume() {
  if (videoPlayer && videoPlayer->isPaused()) videoPlayer->Play();
}

void PelkoVideoPlayer::Stop() {
  if (videoPlayer) videoPlayer->Stop();
}

void PelkoVideoPlayer::Dispose() {
  if (disposedValue) return;
  disposedValue = true;
  // Ends the finish subscription before the player is stopped, so onFinished is not called during
  // teardown.
  lifetime_.End();
  if (videoPlayer) {
    videoPlayer->Stop();
    videoPlayer->targetTexture.reset();
  }
  if (rawImage) rawImage->texture.reset();
  videoPlayer = nullptr;
  rawImage = nullptr;
}
