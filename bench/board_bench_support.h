#pragma once

// What the comment board benchmarks share: a client at its main screen, portraits from a picture storage of the
// benchmark's own, the image pool's rentals, and a finger dragging a list one step a frame.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "home/main/state_main.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace board_bench {

constexpr double kMaxSeconds = 120;
// Four rows a frame: a quick fling's pace.
constexpr float kStepPerFrame = 600;
constexpr const char* kImageBase = "http://img.test/";
inline const char* const kPortraits[] = {"profile/a81f.jpg", "profile/9102.png", "profile/9003.png", "profile/9105.png",
                                         ""};

inline testhost::TestHost::Options HostOptions() {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  return options;
}

inline bool ToMain(testhost::TestHost& host) {
  host.host().ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  return host.RunFramesUntil([&] { return !host.host().IsChanging(); }, kMaxSeconds).ok() &&
         host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds).ok();
}

inline void ServePortraits(testhost::TestHost& host) {
  Common::Globals::SetImageUrl(kImageBase);
  platform::Texture t;
  t.width = 64;
  t.height = 64;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(64 * 64 * 3, 180);
  const std::string png = *platform::EncodeToPNG(t);
  for (const char* portrait : kPortraits)
    if (*portrait) host.content().Answer(std::string(kImageBase) + portrait, 200, png);
}

// The portraits rented from the image pool now.
inline int RentalsOut() {
  ZRPool::ObjectPoolMgr* pools = ZRPool::ObjectPoolMgr::Existing();
  ZRPool::SpritePool* pool = pools ? pools->FindSpritePool() : nullptr;
  int out = 0;
  if (pool)
    for (const auto& entry : pool->TexturePool()) out += entry ? entry->rentCount : 0;
  return out;
}

// What the drags of one run came to.
struct DragFigures {
  int64_t frames = 0;
  int mostLive = 0;
  int mostHeld = 0;
};

// One finger drag of dy a frame until done, or until the run has taken frameCap frames in all.
inline void DragEachFrame(testhost::TestHost& host, platform::LoopScrollRect& rect, float dy, int64_t frameCap,
                          const std::function<bool()>& done, DragFigures& figures) {
  platform::PointerEventData e;
  rect.OnBeginDrag(e);
  e.delta = {0, dy};
  while (!done() && figures.frames < frameCap) {
    rect.OnDrag(e);
    host.RunFrames(1);
    figures.mostLive = std::max(figures.mostLive, rect.LiveCellCount());
    figures.mostHeld = std::max(figures.mostHeld, RentalsOut());
    ++figures.frames;
  }
  rect.OnEndDrag(e);
}

}  // namespace board_bench
