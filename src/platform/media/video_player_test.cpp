/*
 * Drives a player frame by frame on a manual clock and counts its two events. The catalog is
 * shared by the process, so the fixture sets the clip's length and clears the catalog afterwards.
 */
#include "platform/media/video_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  // The runtime takes ownership of the clock; clock_ stays as a plain pointer for advancing it and
  // must be declared before runtime_.
  VideoPlayerTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    VideoCatalog::Instance().SetLength("clip.mp4", 1);
    player_ = GameObject::Create("Player", &runtime_.scene().root())->AddComponent<VideoPlayer>();
    player_->source = VideoPlayer::Source::Url;
    player_->url = "clip.mp4";
    player_->prepareCompleted().Subscribe(lifetime_, [this] { ++prepared_; });
    player_->loopPointReached().Subscribe(lifetime_, [this] { ++ends_; });
  }
  ~VideoPlayerTest() override { VideoCatalog::Instance().Clear(); }
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(dt);
      runtime_.Tick();
    }
  }
  ManualClock* clock_;
  Runtime runtime_;
  Lifetime lifetime_;
  VideoPlayer* player_ = nullptr;
  int prepared_ = 0;
  int ends_ = 0;
};

TEST_F(VideoPlayerTest, PreparingTakesAFrameAndSaysSo) {
  player_->Prepare();
  EXPECT_FALSE(player_->isPrepared());
  Frames(1);
  EXPECT_TRUE(player_->isPrepared());
  EXPECT_EQ(prepared_, 1);
  EXPECT_DOUBLE_EQ(player_->length(), 1);
  Frames(3);
  EXPECT_EQ(prepared_, 1);
}

TEST_F(VideoPlayerTest, ALoopingClipReportsEachEndAndGoesOn) {
  struct Case {
    bool looping;
    int ends;
    bool playingAfter;
  };
  for (const Case c : {Case{false, 1, false}, Case{true, 3, true}}) {
    SCOPED_TRACE(c.looping);
    ends_ = 0;
    // Clears the prepared state left by the previous case, so both start with a preparing frame.
    player_->Stop();
    player_->isLooping = c.looping;
    player_->Play();
    Frames(1);      // prepared
    // Four frames of 0.25 s fill the 1 s clip, so twelve give three ends when looping; otherwise
    // playing stops at the first.
    Frames(4 * 3);  // three clip lengths
    EXPECT_EQ(ends_, c.ends);
    EXPECT_EQ(player_->isPlaying(), c.playingAfter);
  }
}

}  // namespace
}  // namespace platform
