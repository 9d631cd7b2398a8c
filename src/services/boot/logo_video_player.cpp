/*
 * Ties the object's visibility to its clip: Awake loads it and hides the object, Play shows it and
 * Stop hides it again.
 */
#include "services/boot/logo_video_player.h"

#include "platform/scene/game_object.h"

void LogoVideoPlayer::Awake() {
  if (videoPlayer) videoPlayer->Load("", false);
  gameObject().SetActive(false);
}

void LogoVideoPlayer::Play() {
  gameObject().SetActive(true);
  if (videoPlayer) videoPlayer->Play([] {});
}

void LogoVideoPlayer::Pause() {
  if (videoPlayer) videoPlayer->Pause();
}

void LogoVideoPlayer::Stop() {
  if (videoPlayer) videoPlayer->Stop();
  gameObject().SetActive(false);
}

void LogoVideoPlayer::Dispose() {
  // OnDestroy calls this too, so a repeat must do nothing.
  if (disposedValue) return;
  disposedValue = true;
  if (videoPlayer) videoPlayer->Dispose();
}
