// A home banner strip of 100 and of 10,000 banners whose pictures arrive together: the client thread's CPU from
// the strip being filled to every banner showing its picture, per banner; the time filling the strip takes (the
// reply's handler building every page); and the longest frame after it until every picture shows. The figure of
// 10,000 over the figure of 100 says whether the work per banner stays flat as the list grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"
#include "client_cpu.h"
#include "home/feed/ui_contents_main_banner.h"
#include "home/feed/ui_contents_unit_main_banner.h"
#include "home/main/state_main.h"
#include "net/messages/home_module_messages.h"
#include "platform/base/result.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 600;
// A few pictures shared by every banner, so that the figure is the list's work and not the decoder's.
constexpr int kPictures = 8;
constexpr const char* kImageBase = "http://img.bench/";

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<HomeModuleBannerStructure> Banners(int count) {
  std::vector<HomeModuleBannerStructure> list;
  list.reserve(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    HomeModuleBannerStructure b;
    b.hometablist_key = i;
    b.title = "배너 " + std::to_string(i);
    b.path_key = 12;
    b.img_url = "banner_" + std::to_string(i % kPictures) + ".png";
    list.push_back(std::move(b));
  }
  return list;
}

void ServePictures(testhost::TestHost& host) {
  for (int p = 0; p < kPictures; ++p) {
    platform::Texture t;
    t.width = 64 + p;
    t.height = 24;
    t.format = platform::Texture::Format::RGB24;
    t.pixels.assign(static_cast<size_t>(t.width * t.height * 3), 90);
    host.content().Answer(std::string(kImageBase) + "banner_" + std::to_string(p) + ".png", 200,
                          *platform::EncodeToPNG(t));
  }
}

struct Figures {
  double cpuPerEntry = 0;
  // Filling the strip, and the longest of the frames after it until every picture shows.
  double fill = 0;
  double longestFrame = 0;
  int frames = 0;
};

// Fills a strip of count banners on a client at its main screen and runs frames until every banner shows its
// picture; an error text when they do not.
platform::Result<Figures> Measure(int count) {
  // The pages compiled in and the pictures from a scripted content storage, as the feature tests have them.
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  testhost::TestHost host(options);
  host.host().ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  if (!host.RunFramesUntil([&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); },
                           60))
    return platform::Fail("the main screen did not come");
  const std::string savedBase = Common::Globals::ImageUrl();
  Common::Globals::SetImageUrl(kImageBase);
  ServePictures(host);
  auto* strip = host.host()
                    .UICanvas()
                    ->Adopt(UI::UI_Contents_Main_Banner::BuildTemplate())
                    ->GetComponent<UI::UI_Contents_Main_Banner>();
  strip->Initialize(&host.host());
  host.RunFrames(1);
  const std::vector<HomeModuleBannerStructure> banners = Banners(count);

  Figures figures;
  std::vector<UI::UI_ContentsUnit_Main_Banner*> pages;
  auto allShown = [&] {
    if (pages.empty()) {
      platform::GameObject* content = strip->scrollSnap->content();
      for (size_t i = 0; i < content->childCount(); ++i)
        if (auto* page = content->child(i)->GetComponent<UI::UI_ContentsUnit_Main_Banner>()) pages.push_back(page);
    }
    return std::all_of(pages.begin(), pages.end(), [](auto* p) { return p->HoldsPicture(); });
  };
  const double cpuStart = ClientCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  // The reply's handler builds every banner's page and asks for its picture.
  strip->SetBanners(banners);
  figures.fill = Since(start);
  auto frameStart = std::chrono::steady_clock::now();
  bool shown = false;
  while (!shown && Since(start) < kMaxSeconds) {
    host.RunFrames(1);
    ++figures.frames;
    figures.longestFrame = std::max(figures.longestFrame, Since(frameStart));
    shown = allShown();
    frameStart = std::chrono::steady_clock::now();
  }
  figures.cpuPerEntry = (ClientCpuSeconds() - cpuStart) / count;
  Common::Globals::SetImageUrl(savedBase);
  if (!shown || pages.size() != static_cast<size_t>(count))
    return platform::Fail("not every banner showed its picture");
  platform::GameObject::Destroy(&strip->gameObject());
  host.RunFrames(2);
  return figures;
}

void BM_BannerListPictures(benchmark::State& state) {
  constexpr int kSmall = 100;
  constexpr int kLarge = 10000;
  Figures small, large;
  for (auto _ : state) {
    platform::Result<Figures> a = Measure(kSmall);
    platform::Result<Figures> b = a ? Measure(kLarge) : a;
    if (!a || !b) {
      state.SkipWithError((a ? b : a).error().c_str());
      break;
    }
    small = *a;
    large = *b;
  }
  state.counters["cpu_per_entry_us_100"] = small.cpuPerEntry * 1e6;
  state.counters["cpu_per_entry_us_10000"] = large.cpuPerEntry * 1e6;
  state.counters["ratio_per_entry"] = small.cpuPerEntry > 0 ? large.cpuPerEntry / small.cpuPerEntry : 0;
  state.counters["longest_frame_ms_100"] = small.longestFrame * 1000;
  state.counters["longest_frame_ms_10000"] = large.longestFrame * 1000;
  state.counters["fill_ms_100"] = small.fill * 1000;
  state.counters["fill_ms_10000"] = large.fill * 1000;
  state.counters["frames_10000"] = large.frames;
}
BENCHMARK(BM_BannerListPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
