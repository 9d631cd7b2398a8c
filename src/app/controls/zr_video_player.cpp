/*
 * Streams a clip into a render target and shows that target on a raw image. Load provides the
 * player, the target and the address; Play starts a routine that waits for the address, prepares
 * the player and starts it. VPlayer is the common way to the platform player, so the other methods
 * see null once an added one is gone. Unload takes the player away again, and Dispose does the
 * final clean-up once.
 */
#include "app/controls/zr_video_player.h"

#include <memory>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/capture/render_texture.h"

// Read once, at construction, and used for later targets; without a runtime the fallback size
// stays.
ZRVideoPlayer::ZRVideoPlayer() {
  if (platform::Runtime* rt = platform::Runtime::TryInstance()) {
    sizeWidth = rt->device().ScreenWidth();
    sizeHeight = rt->device().ScreenHeight();
  }
}

platform::VideoPlayer* ZRVideoPlayer::VPlayer() const {
  // A player Load added lives on an object of its own, which may have gone with its parent.
  if (videoPlayer && addedPlayer_ && !addedPlayerObject_) return nullptr;
  return videoPlayer;
}

void ZRVideoPlayer::Load(const std::string& url, std::string data, bool reverse) {
  platform::VideoPlayer* player = VPlayer();
  if (!player) {
    platform::GameObject* carrier = goVideoPlayer ? goVideoPlayer : &gameObject();
    platform::GameObject* holder = platform::GameObject::Create("VideoPlayer", carrier);
    player = holder->AddComponent<platform::VideoPlayer>();
    player->aspectRatio = platform::VideoPlayer::AspectRatio::FitVertically;
    videoPlayer = player;
    addedPlayerObject_ = holder;
    addedPlayer_ = true;
  }
  isReady = true;
  player->source = platform::VideoPlayer::Source::Url;
  // On a 1080 by 2400 screen the target is 1080 by 2400, or 2400 by 1080 when reverse is set.
  auto target =
      std::make_shared<platform::RenderTexture>(reverse ? sizeHeight : sizeWidth, reverse ? sizeWidth : sizeHeight,
                                                kTargetDepthBits, platform::Texture::Format::ARGB32, true);
  target->name = "VideoTarget";
  target_ = target;
  player->targetTexture = target;
  if (rawImage) rawImage->texture = target;
  // Setting the address is also what lets a Play made before Load go on.
  preSignedURL = url.empty() ? std::string(platform::kStreamingAssetsPath) + "/" + player->clip : url;
  rawData = std::move(data);
}

void ZRVideoPlayer::Unload() {
  isReady = false;
  platform::VideoPlayer* player = VPlayer();
  // Dropped before the player is checked, so the end callback goes even when the player has
  // already gone.
  finished_.Dispose();
  if (!player) return;
  if (target_ && player->targetTexture == target_) target_->Release();
  player->targetTexture.reset();
  player->Stop();
  if (platform::GameObject* holder = addedPlayerObject_.get()) {
    platform::GameObject::Destroy(holder);
  } else {
    // A player of the template cannot be taken off its object; switched off it plays nothing.
    player->SetEnabled(false);
  }
  videoPlayer = nullptr;
  addedPlayerObject_ = {};
  addedPlayer_ = false;
}

void ZRVideoPlayer::Play(bool isLooping, std::function<void()> onFinished) {
  if (IsPlaying()) return;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // Set here for a player that exists, and again in JobPlay because Load may add one only later.
  if (platform::VideoPlayer* player = VPlayer()) player->isLooping = isLooping;
  StartRoutine(JobPlay(isLooping, std::move(onFinished)));
}

platform::Routine ZRVideoPlayer::JobPlay(bool isLooping, std::function<void()> onFinished) {
  platform::Until addressed{[this] { return !preSignedURL.empty(); }};
  co_await addressed;
  // Unloaded meanwhile: there is nothing to play into.
  platform::VideoPlayer* player = VPlayer();
  // Unload leaves the address set, so a Play after it passes the first wait and ends here.
  if (!player) co_return;
  player->isLooping = isLooping;
  player->url = preSignedURL;
  player->Prepare();
  // A vanished player ends the wait too; otherwise the routine would never finish.
  platform::Until prepared{[this] { return !VPlayer() || VPlayer()->isPrepared(); }};
  co_await prepared;
  // Fetched again, since the pointer from before the wait may belong to a destroyed object.
  player = VPlayer();
  if (!player) co_return;
  player->Play();
  // One end callback at a time: an earlier play's would otherwise be raised again at this clip's end.
  finished_.Dispose();
  // An empty callback is not subscribed, because calling an empty std::function throws.
  if (onFinished) finished_ = player->loopPointReached().Subscribe(lifetime(), [onFinished] { onFinished(); });
}

void ZRVideoPlayer::Pause() {
  if (platform::VideoPlayer* player = VPlayer(); player && !player->isPaused()) player->Pause();
}

void ZRVideoPlayer::Resume() {
  if (platform::VideoPlayer* player = VPlayer(); player && player->isPaused()) player->Play();
}

void ZRVideoPlayer::Stop() {
  if (platform::VideoPlayer* player = VPlayer(); player && player->isPlaying()) player->Stop();
}

bool ZRVideoPlayer::IsPlaying() const {
  platform::VideoPlayer* player = VPlayer();
  return player && player->isPlaying();
}

void ZRVideoPlayer::Dispose() {
  if (disposedValue) return;
  // Set first, so the OnDestroy that follows an explicit Dispose does not clear a texture the
  // owner has put on the image since.
  disposedValue = true;
  Stop();
  Unload();
  // Covers the case where Unload returned early, without a player, and left the target unreleased.
  if (target_) target_->Release();
  target_.reset();
  if (rawImage) rawImage->texture.reset();
}
