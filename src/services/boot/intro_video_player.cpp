/*
 * Passes each playback call on to the clips in the list, skipping null entries, while a position
 * tween moves the strip. Awake loads the clips and hides the object until Move shows it.
 */
#include "services/boot/intro_video_player.h"

#include "platform/scene/game_object.h"

void IntroVideoPlayer::Awake() {
  // The empty address selects each player's own clip; true asks for landscape.
  for (PelkoVideoPlayer* p : videoPlayers)
    if (p) p->Load("", true);
  tweenPos = gameObject().GetComponent<platform::TweenPosition>();
  if (tweenPos) tweenPos->SetEnabled(false);
  gameObject().SetActive(false);
}

void IntroVideoPlayer::Play() {
  for (PelkoVideoPlayer* p : videoPlayers)
    if (p) p->Play([] {});
}

void IntroVideoPlayer::Stop() {
  for (PelkoVideoPlayer* p : videoPlayers)
    if (p) p->Stop();
}

void IntroVideoPlayer::Pause() {
  if (isPaused) return;
  for (PelkoVideoPlayer* p : videoPlayers)
    if (p) p->Pause();
  isPaused = true;
}

void IntroVideoPlayer::Resume() {
  if (!isPaused) return;
  for (PelkoVideoPlayer* p : videoPlayers)
    if (p) p->Resume();
  isPaused = false;
}

void IntroVideoPlayer::Move(float duration) {
  // Comes before the tween check, so a strip without a tween still appears.
  gameObject().SetActive(true);
  if (!tweenPos) return;
  tweenPos->duration = duration;
  tweenPos->SetEnabled(true);
}
