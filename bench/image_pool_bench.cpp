// 1,000 rentals of 200 pictures through the image pool, as a list scrolled down and up again rents
// and gives back its thumbnails: how many texture bytes the pool holds at most, and how many
// pictures it keeps once its shrink timer has run. A rental answered without a picture, or a
// picture still counted as rented once every renter gave it back, is an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/pools/object_pool_mgr.h"
#include "platform/image/image_encoder.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using ZRPool::ObjectPoolMgr;
using ZRPool::PoolSpriteUnit;
using ZRPool::SpritePool;

constexpr int kPictures = 200;
constexpr int kRentals = 1000;
// Cells of the list on screen at once; each keeps its picture until it scrolls away.
constexpr int kVisibleCells = 12;
constexpr int kSizeLimit = 256;

std::string Url(int i) { return "http://img.test/thumbs/" + std::to_string(i) + ".png"; }

// Small real pictures, each a little different, a bit larger than the limit so every one is reduced.
const std::vector<std::string>& Pictures() {
  static const std::vector<std::string> pictures = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kPictures; ++i) {
      platform::Texture t;
      t.width = 320;
      t.height = 240;
      t.format = platform::Texture::Format::RGB24;
      t.pixels.resize(320 * 240 * 3);
      for (size_t p = 0; p < t.pixels.size(); ++p) t.pixels[p] = static_cast<unsigned char>((p / 3 + i * 13) & 0xFF);
      out.push_back(*platform::EncodeToPNG(t));
    }
    return out;
  }();
  return pictures;
}

// Down the list, up again, and so on.
int PictureOfRental(int r) {
  const int pass = r / kPictures, at = r % kPictures;
  return pass % 2 == 0 ? at : kPictures - 1 - at;
}

size_t TextureBytes(const SpritePool& pool) {
  size_t bytes = 0;
  for (const auto& entry : pool.TexturePool())
    if (entry->texture) bytes += entry->texture->pixels.size();
  return bytes;
}

void BM_ImagePoolRentals(benchmark::State& state) {
  size_t peakBytes = 0, peakEntries = 0, entriesAfterShrink = 0, downloads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<TestHost>();
    host->runtime().memory().Fix(std::nullopt, int64_t{100} * 1024 * 1024);
    for (int i = 0; i < kPictures; ++i) host->content().Answer(Url(i), 200, Pictures()[static_cast<size_t>(i)]);
    ObjectPoolMgr& pools = *ObjectPoolMgr::Instance();
    state.ResumeTiming();

    std::deque<std::shared_ptr<PoolSpriteUnit>> shown;
    int answered = 0;
    for (int r = 0; r < kRentals; ++r) {
      pools.RentAsync(
          Url(PictureOfRental(r)),
          [&](std::shared_ptr<PoolSpriteUnit> unit) {
            ++answered;
            if (unit && unit->texture) shown.push_back(std::move(unit));
          },
          kSizeLimit);
      for (int frames = 0; answered <= r && frames < 600; ++frames) host->RunFrames(1);
      if (answered <= r) {
        state.SkipWithError("a rental was never answered");
        return;
      }
      if (shown.size() != static_cast<size_t>(std::min(r + 1, kVisibleCells + 1))) {
        state.SkipWithError("a rental was answered without a picture");
        return;
      }
      while (shown.size() > static_cast<size_t>(kVisibleCells)) {
        pools.Return(shown.front());
        shown.pop_front();
      }
      const SpritePool& pool = *pools.FindSpritePool();
      peakBytes = std::max(peakBytes, TextureBytes(pool));
      peakEntries = std::max(peakEntries, pool.TexturePool().size());
    }
    for (auto& unit : shown) pools.Return(unit);
    shown.clear();
    const SpritePool& pool = *pools.FindSpritePool();
    const auto held = pool.TexturePool();
    if (!pool.ActivatedTextures().empty() ||
        std::any_of(held.begin(), held.end(), [](const auto& unit) { return unit->rentCount != 0; })) {
      state.SkipWithError("pictures given back are still counted as rented");
      return;
    }
    host->RunFor(SpritePool::SHRINK_NORMAL_MEMORY_TIME + 1);
    entriesAfterShrink = pools.FindSpritePool()->TexturePool().size();
    downloads = 0;
    for (int i = 0; i < kPictures; ++i) downloads += host->content().CountSent(Url(i));

    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["peak_texture_bytes"] = static_cast<double>(peakBytes);
  state.counters["peak_entries"] = static_cast<double>(peakEntries);
  state.counters["entries_after_shrink"] = static_cast<double>(entriesAfterShrink);
  state.counters["downloads"] = static_cast<double>(downloads);
  state.counters["rentals"] = kRentals;
}
BENCHMARK(BM_ImagePoolRentals)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
