// The workroom's entries list of 10,000 entries dragged from its top to its end, one finger step a frame, inside the
// main screen of a booted client: the time a frame takes, and how many entry cards are live and were ever made
// against the cards one screen shows plus one beyond each end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "kit/main/ui_main_contents_workroom.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr int kEntries = 10000;
// Two cards a frame: a quick fling's pace.
constexpr float kStepPerFrame = 2 * UI::UI_ContentsUnit_World_Detail_Info::kSize.y;
constexpr float kScreenHeight = 1920;

std::vector<HomeModuleWorldDetailStructure> Entries() {
  std::vector<HomeModuleWorldDetailStructure> entries(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    entries[i].world_key = 301;
    entries[i].world_list_detail_key = 100000 + i;
    entries[i].title = "설정 " + std::to_string(i);
    entries[i].content = "작가의 기록 " + std::to_string(i);
    entries[i].like_cnt = i % 97;
    entries[i].comment_cnt = i % 13;
  }
  return entries;
}

void BM_WorkroomEntriesScrollEndToEnd(benchmark::State& state) {
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLive = 0;
  bool reachedEnd = true;
  const std::vector<HomeModuleWorldDetailStructure> entries = Entries();
  for (auto _ : state) {
    state.PauseTiming();
    testhost::TestHost::Options options = testhost::WithRealStartup(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    auto shownPage = [&]() -> UI::UI_Page_Main* {
      auto* main = host.host().GetCurrent<GameState::StateMain>();
      UI::UI_Page_Main* p = main && !host.host().IsChanging() ? main->uiPageMain : nullptr;
      return p && p->gameObject().activeInHierarchy() && !host.host().OnLoading() && host.ExchangesInFlight() == 0
                 ? p
                 : nullptr;
    };
    if (!host.RunFramesUntil([&] { return shownPage() != nullptr; }, kMaxSeconds)) {
      state.SkipWithError("the main page did not show");
      break;
    }
    host.RunFor(1);
    UI::UI_Page_Main* page = shownPage();
    if (!page) {
      state.SkipWithError("the main page went");
      break;
    }
    // As the bottom bar's tap would once signed in; a guest's workroom asks for nothing, so the list is the bench's.
    page->OnClickTab(UI::UI_Page_Main::kWorkroomTab);
    // The workroom's own first load ends before the long list goes in.
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) {
      state.SkipWithError("the workroom's lists did not end");
      break;
    }
    UI::UI_Main_Contents_Workroom* room = page->contentWorkroom;
    room->ForceClickTab(UI::UI_Main_Contents_Workroom::kTabCategory);
    room->SetCategoryList(entries);
    platform::LoopScrollRect* rect = room->scrollCategory->RecyclingScrollRect();
    const int rows = static_cast<int>(room->scrollCategory->Datas().size());
    const int64_t frameCap =
        static_cast<int64_t>(rows * UI::UI_ContentsUnit_World_Detail_Info::kSize.y / kStepPerFrame) * 4 + 600;
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    int64_t framesHere = 0;
    platform::PointerEventData e;
    rect->OnBeginDrag(e);
    e.delta = {0, kStepPerFrame};
    while (rect->itemTypeEnd() < rows && framesHere < frameCap) {
      rect->OnDrag(e);
      host.RunFrames(1);
      mostLive = std::max(mostLive, rect->LiveCellCount());
      ++framesHere;
    }
    rect->OnEndDrag(e);
    reachedEnd = reachedEnd && rect->itemTypeEnd() >= rows;
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += framesHere;
    benchmark::DoNotOptimize(rect->contentPosition());
  }
  if (!reachedEnd) state.SkipWithError("the list did not scroll to its end");
  state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["frames"] =
      static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["live_cells"] = mostLive;
  state.counters["cards_on_screen_plus_two"] =
      std::ceil(kScreenHeight / UI::UI_ContentsUnit_World_Detail_Info::kSize.y) + 2;
}
BENCHMARK(BM_WorkroomEntriesScrollEndToEnd)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
