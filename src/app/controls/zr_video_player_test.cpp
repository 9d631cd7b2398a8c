/*
 * Runs the video player on a manual clock, with a fixed screen size and a catalogue that gives the
 * test clip a length of one second. Tests call the player, step the frames and then look at the
 * platform player, the image and the number of end callbacks. They cover loading, waiting for an
 * address, the guards on each control, looping, and the clean-up by Unload, Dispose and
 * destruction.
 */
#include "app/controls/zr_video_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace {

using platform::VideoPlayer;

class ZRVideoPlayerTest : public ::testing::Test {
 public:
  // Ten frames make one second, the length given to the clip.
  static constexpr double kFrame = 0.1;

  // The runtime owns the clock, and clock_ is a plain pointer kept to advance it. It must stay
  // declared before runtime_, because members are initialised in that order and runtime_ takes the
  // pointer from it.
  ZRVideoPlayerTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    platform::DeviceProfile screen;
    screen.screenWidth = 1080;
    screen.screenHeight = 2400;
    // Set before the component is added, since its constructor reads the screen size.
    runtime_.SetDevice(std::make_unique<platform::LocalDevice>(screen));
    platform::VideoCatalog::Instance().SetLength("https://cdn.test/clip.mp4", 1);
    go_ = platform::GameObject::Create("Video", &runtime_.scene().root());
    image_ = go_->AddComponent<platform::RawImage>();
    player_ = go_->AddComponent<ZRVideoPlayer>();
    player_->rawImage = image_;
  }
  // The catalogue is shared by the whole process, so the clip length must not carry over into
  // another test.
  ~ZRVideoPlayerTest() override { platform::VideoCatalog::Instance().Clear(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(kFrame);
      runtime_.Tick();
    }
  }
  std::function<void()> Count(int& n) {
    return [&n] { ++n; };
  }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  platform::GameObject* go_ = nullptr;
  platform::RawImage* image_ = nullptr;
  ZRVideoPlayer* player_ = nullptr;
};

TEST_F(ZRVideoPlayerTest, LoadMakesARenderTargetOfTheScreenSizeForTheAddress) {
  struct Case {
    bool reverse;
    int w, h;
  };
  // Both cases load on the same component, so the second also shows that a repeated Load keeps the
  // player and replaces the target on player and image alike.
  for (const Case c : {Case{false, 1080, 2400}, Case{true, 2400, 1080}}) {
    SCOPED_TRACE(c.reverse);
    player_->Load("https://cdn.test/clip.mp4", "bytes", c.reverse);
    VideoPlayer* vp = player_->VPlayer();
    ASSERT_NE(vp, nullptr);
    ASSERT_NE(vp->targetTexture, nullptr);
    EXPECT_EQ(vp->targetTexture, image_->texture);
    EXPECT_EQ(vp->targetTexture->width, c.w);
    EXPECT_EQ(vp->targetTexture->height, c.h);
    EXPECT_EQ(vp->targetTexture->format, platform::Texture::Format::ARGB32);
    EXPECT_EQ(vp->source, VideoPlayer::Source::Url);
    EXPECT_EQ(vp->aspectRatio, VideoPlayer::AspectRatio::FitVertically);
    EXPECT_EQ(player_->preSignedURL, "https://cdn.test/clip.mp4");
    EXPECT_EQ(player_->RawData(), "bytes");
    EXPECT_TRUE(player_->IsReady());
  }
}

TEST_F(ZRVideoPlayerTest, AnEmptyAddressPlaysThePresetClipFromTheStreamingAssets) {
  // The template's player names the clip.
  player_->goVideoPlayer = go_;
  player_->videoPlayer = go_->AddComponent<VideoPlayer>();
  // Named before Load, which builds the address from the clip when the url is empty.
  player_->videoPlayer->clip = "intro.mp4";
  player_->Load("", "", false);
  EXPECT_EQ(player_->VPlayer(), player_->videoPlayer) << "the template's player is used";
  player_->Play(false, nullptr);
  Frames(2);
  EXPECT_EQ(player_->VPlayer()->url, std::string(platform::kStreamingAssetsPath) + "/intro.mp4");
  EXPECT_TRUE(player_->IsPlaying());
}

TEST_F(ZRVideoPlayerTest, PlayPreparesThenPlaysAndReportsTheEnd) {
  int finished = 0;
  player_->Load("https://cdn.test/clip.mp4", "", false);
  player_->Play(false, Count(finished));
  EXPECT_FALSE(player_->IsPlaying()) << "preparing first";
  Frames(2);
  EXPECT_TRUE(player_->IsPlaying());
  EXPECT_EQ(player_->VPlayer()->url, "https://cdn.test/clip.mp4");
  // Eleven frames are 1.1 seconds, enough to pass the end of the one-second clip.
  Frames(11);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player_->IsPlaying());
}

// The routine started by Play stays at its first wait for five frames, as there is no address.
// Load then supplies both player and address, and two frames are enough to start the clip without
// another Play.
TEST_F(ZRVideoPlayerTest, PlayBeforeLoadWaitsForTheAddress) {
  int finished = 0;
  go_->SetActive(false);
  player_->Play(false, Count(finished));
  EXPECT_TRUE(go_->activeSelf()) << "Play shows the player";
  Frames(5);
  EXPECT_FALSE(player_->IsPlaying());
  player_->Load("https://cdn.test/clip.mp4", "", false);
  Frames(2);
  EXPECT_TRUE(player_->IsPlaying());
}

TEST_F(ZRVideoPlayerTest, GuardsOfPlayPauseResumeAndStop) {
  int first = 0, second = 0;
  player_->Load("https://cdn.test/clip.mp4", "", false);
  player_->Play(false, Count(first));
  Frames(2);
  VideoPlayer* vp = player_->VPlayer();
  // Kept to show that three paused frames do not move the playing position.
  const double t = vp->time();

  player_->Play(true, Count(second));  // while playing: ignored, looping too
  EXPECT_FALSE(vp->isLooping);
  player_->Resume();  // while playing: nothing
  EXPECT_TRUE(player_->IsPlaying());
  player_->Pause();
  player_->Pause();
  EXPECT_TRUE(vp->isPaused());
  Frames(3);
  EXPECT_DOUBLE_EQ(vp->time(), t) << "paused";
  player_->Stop();  // not playing while paused: nothing
  EXPECT_TRUE(vp->isPaused());
  player_->Resume();
  EXPECT_TRUE(player_->IsPlaying());
  // Twelve frames run past the rest of the clip. Only first is counted, since the second Play was
  // ignored together with its callback.
  Frames(12);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  player_->Play(false, Count(second));
  Frames(2);
  player_->Stop();
  EXPECT_FALSE(player_->IsPlaying());
  Frames(12);
  EXPECT_EQ(second, 0) << "stopped before its end";

  player_->Play(false, Count(second));
  // Fourteen frames leave room for preparing as well as for the full second of playing.
  Frames(14);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1) << "an earlier play's callback is not kept";
}

// Nothing is playing during preparation, so the guard in Play lets both calls through and two
// routines run. The later one disposes the earlier subscription when it gets to its own, so only
// second is counted.
TEST_F(ZRVideoPlayerTest, TwoPlaysWhilePreparingReportTheEndOnce) {
  int first = 0, second = 0;
  player_->Load("https://cdn.test/clip.mp4", "", false);
  player_->Play(false, Count(first));
  player_->Play(false, Count(second));
  Frames(14);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ZRVideoPlayerTest, ALoopingClipReportsEveryEnd) {
  int finished = 0;
  player_->Load("https://cdn.test/clip.mp4", "", false);
  player_->Play(true, Count(finished));
  // Two frames to prepare and start, then thirty for three seconds, which is three ends of a
  // one-second clip.
  Frames(2 + 30);
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(player_->IsPlaying());
}

TEST_F(ZRVideoPlayerTest, WithoutAPlatformPlayerNothingPlays) {
  struct Case {
    const char* name;
    std::function<void(ZRVideoPlayerTest&)> before;
  };
  const Case cases[] = {
      {"never loaded", [](ZRVideoPlayerTest&) {}},
      {"unloaded",
       [](ZRVideoPlayerTest& t) {
         t.player_->Load("https://cdn.test/clip.mp4", "", false);
         t.player_->Play(false, nullptr);
         t.Frames(2);
         t.player_->Unload();
       }},
  };
  // The cases share one player, so the never loaded state has to come first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before(*this);
    player_->Pause();
    player_->Resume();
    player_->Stop();
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_FALSE(player_->IsReady());
    EXPECT_EQ(player_->VPlayer(), nullptr);
    // Without any Load this Play waits for an address; after Unload the address is still there,
    // and the routine ends for want of a player. Neither starts playback.
    player_->Play(false, nullptr);
    Frames(3);
    EXPECT_FALSE(player_->IsPlaying());
  }
}

TEST_F(ZRVideoPlayerTest, UnloadDestroysThePlayerAndALaterLoadAddsANewOne) {
  player_->Load("https://cdn.test/clip.mp4", "", false);
  // Holding a reference keeps the target object alive after Unload, so its state can still be
  // asked.
  auto target = std::static_pointer_cast<platform::RenderTexture>(player_->VPlayer()->targetTexture);
  player_->Unload();
  EXPECT_FALSE(player_->IsReady());
  EXPECT_FALSE(target->IsCreated()) << "the render target is released";
  // The frame lets the destruction take effect before the object is looked up.
  Frames(1);
  EXPECT_EQ(go_->Find("VideoPlayer"), nullptr) << "its player is gone";
  player_->Load("https://cdn.test/clip.mp4", "", true);
  ASSERT_NE(player_->VPlayer(), nullptr);
  EXPECT_TRUE(player_->IsReady());
  // Loaded with reverse this time, so a width of 2400 can only come from the new target.
  EXPECT_EQ(player_->VPlayer()->targetTexture->width, 2400);
}

TEST_F(ZRVideoPlayerTest, DisposeRunsOnceAndClearsTheImage) {
  int finished = 0;
  player_->Load("https://cdn.test/clip.mp4", "", false);
  player_->Play(false, Count(finished));
  Frames(2);
  auto target = std::static_pointer_cast<platform::RenderTexture>(image_->texture);
  player_->Dispose();
  EXPECT_EQ(image_->texture, nullptr);
  EXPECT_FALSE(target->IsCreated());
  EXPECT_FALSE(player_->IsReady());
  EXPECT_EQ(player_->VPlayer(), nullptr);
  // A second Dispose must leave this texture alone, which shows that the clean-up runs only once.
  image_->texture = target;  // the owner shows something else
  player_->Dispose();
  EXPECT_EQ(image_->texture, target);
  // Longer than the clip, so a callback that had survived Dispose would have been counted.
  Frames(15);
  EXPECT_EQ(finished, 0);
}

TEST_F(ZRVideoPlayerTest, DestroyingTheObjectDisposesThePlayer) {
  player_->Load("https://cdn.test/clip.mp4", "", false);
  auto target = std::static_pointer_cast<platform::RenderTexture>(image_->texture);
  platform::GameObject::Destroy(go_);
  Frames(1);
  EXPECT_FALSE(target->IsCreated());
}

}  // namespace
