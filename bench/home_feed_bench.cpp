// The Home feed against the loopback backend over real sockets: the main screen's first batch of modules and the
// lazy batches that follow as the reader reaches the end, wall time and the client thread's CPU, beside a bare
// libcurl replay of the same requests in the same run; then the time a frame takes while the loaded feed scrolls.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "client_cpu.h"
#include "home/abstract_ui_home_tab_contents.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "home/ui_contents_explore_novel.h"
#include "home/ui_main_contents_home.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 60;
// Scrolling the feed: down and back up, this many frames each way.
constexpr int kScrollFrames = 240;
constexpr int kStripBooks = 1000;
// A finger's drag up the feed, longer than the screen.
constexpr float kDragToEnd = 3000;
// A quick swipe's pace across the strip of book cards.
constexpr float kStripStepPerFrame = 240;

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// The client's requests sent again, one after another on one reused connection, with nothing else around them.
double ReplayBareSeconds(const std::string& base, const std::vector<backend::RecordedRequest>& requests) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  const auto start = std::chrono::steady_clock::now();
  for (const backend::RecordedRequest& r : requests) {
    std::string form;
    for (const auto& [name, value] : r.fields) {
      char* escaped = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
      form += (form.empty() ? "" : "&") + name + "=" + escaped;
      curl_free(escaped);
    }
    const std::string url = base + r.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_perform(curl);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  curl_easy_cleanup(curl);
  return s;
}

// A guest who has seen the first-use guide, so that nothing stands over the feed.
testhost::TestHost::Options FeedHostOptions() {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  return options;
}

UI::AbstractUIHomeTabContents* HomeSubTab(testhost::TestHost& host) {
  auto* page = host.host().GetUILoaded<UI::UI_Page_Main>();
  auto* home = page ? page->gameObject().GetComponentInChildren<UI::UI_Main_Contents_Home>(true) : nullptr;
  return home && !home->TabContents().empty() ? home->TabContents()[0] : nullptr;
}

struct FeedRun {
  double firstBatchWall = 0;
  double firstBatchCpu = 0;
  double allBatchesWall = 0;
  double allBatchesCpu = 0;
  int batches = 0;
  size_t modules = 0;
  std::vector<backend::RecordedRequest> requests;
};

// Boots a guest to the main screen and drags the Home sub-tab to its end until every module is in.
bool LoadFeed(testhost::TestHost& host, FeedRun& run) {
  host.server().ClearRequests();
  const double cpuStart = ClientCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  host.host().ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  UI::AbstractUIHomeTabContents* tab = nullptr;
  if (!host.RunFramesUntil(
          [&] {
            tab = HomeSubTab(host);
            return tab && tab->IsLoaded() && !host.host().IsChanging();
          },
          kMaxSeconds))
    return false;
  run.firstBatchWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.firstBatchCpu = ClientCpuSeconds() - cpuStart;
  run.batches = 1;
  while (tab->HasQueuedModules()) {
    const int before = tab->ModuleCountToLoad();
    // The reader drags the list up to its end.
    if (!host.Drag(tab->scroll->gameObject().Path(), platform::Vector2{0, kDragToEnd})) return false;
    if (!host.RunFramesUntil([&] { return tab->ModuleCountToLoad() != before || !tab->HasQueuedModules(); },
                             kMaxSeconds))
      return false;
    ++run.batches;
  }
  // The last batch's requests end before the footer goes in.
  if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) return false;
  run.allBatchesWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.allBatchesCpu = ClientCpuSeconds() - cpuStart;
  run.modules = tab->Content()->childCount();
  run.requests = host.server().Requests();
  return true;
}

void BM_HomeFeedBatches(benchmark::State& state) {
  FeedRun run;
  double bare = 0;
  for (auto _ : state) {
    testhost::TestHost host(FeedHostOptions());
    if (!LoadFeed(host, run)) {
      state.SkipWithError("the Home feed did not load");
      break;
    }
    state.PauseTiming();
    if (run.modules == 0 || run.requests.empty()) {
      state.SkipWithError("the Home feed showed no entries or asked nothing");
      break;
    }
    bare = ReplayBareSeconds(host.server().baseUrl(), run.requests);
    state.ResumeTiming();
  }
  state.counters["first_batch_ms"] = run.firstBatchWall * 1000;
  state.counters["first_batch_client_cpu_ms"] = run.firstBatchCpu * 1000;
  state.counters["all_batches_ms"] = run.allBatchesWall * 1000;
  state.counters["all_batches_client_cpu_ms"] = run.allBatchesCpu * 1000;
  state.counters["batches"] = run.batches;
  state.counters["entries"] = static_cast<double>(run.modules);
  state.counters["requests"] = static_cast<double>(run.requests.size());
  state.counters["bare_curl_ms"] = bare * 1000;
  state.counters["ratio_wall"] = bare > 0 ? run.allBatchesWall / bare : 0;
}
BENCHMARK(BM_HomeFeedBatches)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_HomeFeedScrollFrame(benchmark::State& state) {
  testhost::TestHost host(FeedHostOptions());
  FeedRun run;
  if (!LoadFeed(host, run)) {
    state.SkipWithError("the Home feed did not load");
    return;
  }
  UI::AbstractUIHomeTabContents* tab = HomeSubTab(host);
  if (!tab || tab->Content()->childCount() == 0) {
    state.SkipWithError("the Home feed showed no entries");
    return;
  }
  int64_t frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i <= 2 * kScrollFrames; ++i) {
      const float t = static_cast<float>(i <= kScrollFrames ? i : 2 * kScrollFrames - i) / kScrollFrames;
      tab->scroll->SetVerticalNormalizedPosition(1 - t);
      host.RunFrames(1);
      ++frames;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["entries"] = static_cast<double>(tab->Content()->childCount());
}
BENCHMARK(BM_HomeFeedScrollFrame)->Iterations(2)->Unit(benchmark::kMillisecond);

// A book list of 1,000 cards swiped from its first card to its last, one finger step a frame: the time a frame
// takes, and how many cards are live against the cards the strip shows.
void BM_ExploreNovelThousandBooks(benchmark::State& state) {
  testhost::TestHost host(testhost::FeatureFixture::HostOptions());
  std::vector<BookMainStructure> books(kStripBooks);
  for (int i = 0; i < kStripBooks; ++i) {
    books[i].book_key = i + 1;
    books[i].book_nm = "책 " + std::to_string(i + 1);
  }
  int64_t frames = 0;
  double seconds = 0;
  int mostLive = 0;
  float stripWidth = 0, cardWidth = 0;
  bool reachedEnd = true;
  for (auto _ : state) {
    state.PauseTiming();
    platform::GameObject* node = host.Find("UICanvas")->Adopt(UI::UI_Contents_Explore_Novel::BuildTemplate());
    auto* view = node->GetComponent<UI::UI_Contents_Explore_Novel>();
    view->Initialize(&host.host());
    view->SetData(eHomeModule::StoryList_Admin_Sort, 1, books, nullptr);
    host.RunFrames(1);
    platform::LoopScrollRect* strip = view->ScrollView()->RecyclingScrollRect();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    platform::PointerEventData e;
    strip->OnBeginDrag(e);
    e.delta = {-kStripStepPerFrame, 0};
    while (strip->itemTypeEnd() < kStripBooks && frames < 100000) {
      strip->OnDrag(e);
      host.RunFrames(1);
      mostLive = std::max(mostLive, strip->LiveCellCount());
      ++frames;
    }
    strip->OnEndDrag(e);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    reachedEnd = reachedEnd && strip->itemTypeEnd() >= kStripBooks;
    stripWidth = strip->transform().rect().width;
    if (strip->content() && strip->content()->childCount() > 0)
      cardWidth = strip->content()->child(0)->transform().sizeDelta.x;
    platform::GameObject::Destroy(node);
    host.RunFrames(1);
    state.ResumeTiming();
  }
  if (!reachedEnd || mostLive == 0) state.SkipWithError("the strip did not show its cards to the last");
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["live_cells"] = mostLive;
  state.counters["cards_shown_plus_fill"] = cardWidth > 0 ? std::ceil(stripWidth / cardWidth) + 2 : 0;
}
BENCHMARK(BM_ExploreNovelThousandBooks)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
