// The Live chat holding 5,000 lines, against the loopback backend over real sockets: the time one poll takes from
// its request to its matched reply (the lines are matched by a key set, so the time must not grow with the chat),
// and a frame's time while the chat scrolls from its newest line to its oldest, with the most cells live at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

#include "app/lists/infinity_scroll_view.h"
#include "home/ui_home_tab_contents_live.h"
#include "platform/scene/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr int kPageSize = UI::UI_HomeTab_Contents_Live::DATA_REQ_COUNT;
// A finger's step up the chat each frame.
constexpr float kStepPerFrame = 240;

// The newest `count` lines, newest first: keys count down from `newest`.
std::string Lines(int newest, int count) {
  std::string data;
  for (int k = newest; k > newest - count && k > 0; --k) {
    if (!data.empty()) data += ",";
    data += R"({"live_key":)" + std::to_string(k) + R"(,"nick_nm":"별헤는밤","content":"라이브 )" + std::to_string(k) +
            R"(","create_dt":"2024-08-02 20:01:10","lv":3})";
  }
  return R"({"result":{"err":0,"msg":""},"live":{"data":[)" + data + "]}}";
}

// A tab on the canvas whose first page brings the whole chat; polls then bring its newest page.
struct Chat {
  explicit Chat(int lines) : host(testhost::FeatureFixture::HostOptions()) {
    first.store(true);
    host.server().AddRoute("POST", "/api/live/list", [this, lines](const backend::RecordedRequest&) {
      return backend::Reply{200, Lines(lines, first.exchange(false) ? lines : kPageSize)};
    });
    live = UI::UI_HomeTab_Contents_Live::BuildUnder(host.Find("UICanvas"), "Live");
    live->Initialize(&host.host(), nullptr);
    host.RunFrames(1);
  }
  bool Fill() {
    live->ReqLiveList(false);
    return host.RunFramesUntil([this] { return !live->IsRequesting(); }, kMaxSeconds).ok();
  }

  testhost::TestHost host;
  std::atomic<bool> first;
  UI::UI_HomeTab_Contents_Live* live = nullptr;
};

void BM_LivePollMatching(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  Chat chat(lines);
  if (!chat.Fill()) {
    state.SkipWithError("the chat did not fill");
    return;
  }
  for (auto _ : state) {
    chat.live->ReqLiveList(true);
    if (!chat.host.RunFramesUntil([&] { return !chat.live->IsRequesting(); }, kMaxSeconds).ok()) {
      state.SkipWithError("a poll did not end");
      break;
    }
  }
  state.counters["lines"] = chat.live->LinesShown();
}
BENCHMARK(BM_LivePollMatching)->Arg(100)->Arg(5000)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_LiveScrollFrame(benchmark::State& state) {
  Chat chat(5000);
  if (!chat.Fill()) {
    state.SkipWithError("the chat did not fill");
    return;
  }
  platform::LoopScrollRect* list = chat.live->infinityScroll->RecyclingScrollRect();
  int64_t frames = 0;
  double seconds = 0;
  int mostLive = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list->ScrollToCell(static_cast<int>(chat.live->Rows().size()) - 1, 0);
    chat.host.RunFrames(1);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    platform::PointerEventData e;
    list->OnBeginDrag(e);
    e.delta = {0, -kStepPerFrame};
    while (list->itemTypeStart() > 0 && frames < 1000000) {
      list->OnDrag(e);
      chat.host.RunFrames(1);
      mostLive = std::max(mostLive, list->LiveCellCount());
      ++frames;
    }
    list->OnEndDrag(e);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["most_live_cells"] = mostLive;
  state.counters["rows"] = static_cast<double>(chat.live->Rows().size());
}
BENCHMARK(BM_LiveScrollFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
