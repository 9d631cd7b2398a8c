// A world home of 5 and of 40 full background pages from the loopback backend: from the push to the loading cover
// gone, the frames it takes, wall time and the client thread's CPU (the manual clock run frame after frame as fast
// as they go), per page too, beside a bare libcurl replay of the same requests in the same run; then the pictures
// the home itself rented from the image pool, all given back once it is left. Once with one-cell widgets only,
// once with every widget kind on every page (votes and attendance then ask the backend themselves, so the request
// count grows with the pages). An opening that did not lay out every page and widget is an error.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "client_cpu.h"
#include "home/main/state_main.h"
#include "net/messages/widget_page_save_data.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"
#include "world/home/drop_zone.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/world_common_state_param.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr int kWorld = 1001;
// One-cell catalogue rows the pages are filled with, in turn.
constexpr int kOneCellRows[] = {1, 2, 3, 4, 6, 8};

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

struct Reply {
  std::string body;
  size_t widgets = 0;
  // Whether its widgets rent pictures.
  bool pictures = false;
};

// Pages, every cell of each holding a one-cell widget.
Reply FullPagesReply(int pageCount) {
  nlohmann::json pages = nlohmann::json::array();
  size_t widgets = 0;
  for (int p = 0; p < pageCount; ++p) {
    WidgetPageSaveData page;
    int n = 0;
    for (int y = 0; y < UI::DropZone::kRows; ++y)
      for (int x = 0; x < UI::DropZone::kColumns; ++x) {
        WidgetSaveData w;
        w.tableId = kOneCellRows[n++ % std::size(kOneCellRows)];
        w.position.x = x;
        w.position.y = y;
        page.widgets.push_back(w);
      }
    widgets += page.widgets.size();
    pages.push_back({{"world_bg_key", 500 + p}, {"bg_img_url", ""}, {"position_info", page.Write()}});
  }
  nlohmann::json reply;
  reply["result"] = {{"err", 0}, {"msg", ""}};
  reply["worldgbpage"] = {{"last_page", 1}, {"total", pageCount}, {"data", pages}};
  return {reply.dump(), widgets, false};
}

// Pages each holding one widget of every kind: vote, round picture, text, D-day, icons with and without a count,
// attendance and both visitor counters, filling the grid.
Reply PagesOfEveryKindReply(int pageCount) {
  struct Placed {
    int row;
    int x;
    int y;
    std::vector<std::string> contents;
    std::vector<int32_t> options;
  };
  const std::vector<Placed> kinds = {
      {11, 0, 0, {}, {1201, 6}},
      {18, 2, 0, {"world/gallery/cat_01.png"}, {}},
      {9, 0, 2, {"모든 종류의 위젯 🧩", "FFFFFFFF"}, {514, 0}},
      {12, 2, 2, {"축제 🎆", "2027-03-01"}, {1}},
      {1, 0, 3, {}, {}},
      {4, 1, 3, {}, {}},
      {13, 2, 3, {}, {}},
      {14, 3, 3, {}, {}},
      {15, 0, 4, {}, {}},
      {6, 1, 4, {}, {}},
      {8, 2, 4, {}, {}},
      {2, 3, 4, {}, {}},
  };
  nlohmann::json pages = nlohmann::json::array();
  for (int p = 0; p < pageCount; ++p) {
    WidgetPageSaveData page;
    for (const Placed& k : kinds) {
      WidgetSaveData w;
      w.tableId = k.row;
      w.position.x = k.x;
      w.position.y = k.y;
      w.contents = k.contents;
      w.options = k.options;
      page.widgets.push_back(w);
    }
    pages.push_back({{"world_bg_key", 600 + p}, {"bg_img_url", ""}, {"position_info", page.Write()}});
  }
  nlohmann::json reply;
  reply["result"] = {{"err", 0}, {"msg", ""}};
  reply["worldgbpage"] = {{"last_page", 1}, {"total", pageCount}, {"data", pages}};
  return {reply.dump(), kinds.size() * static_cast<size_t>(pageCount), true};
}

// The renters of each picture in the image pool, by its key.
std::map<std::string, int> Rentals() {
  std::map<std::string, int> rentals;
  ZRPool::ObjectPoolMgr* pools = ZRPool::ObjectPoolMgr::Instance();
  const ZRPool::SpritePool* pool = pools ? pools->FindSpritePool() : nullptr;
  if (!pool) return rentals;
  for (const auto& unit : pool->TexturePool())
    if (unit) rentals[unit->key] += unit->rentCount;
  return rentals;
}

// The rentals taken since `before`, picture by picture: what the main screen gave back while it was covered does
// not offset what the home took.
int RentedSince(const std::map<std::string, int>& before) {
  int rented = 0;
  for (const auto& [key, count] : Rentals()) {
    auto it = before.find(key);
    rented += std::max(0, count - (it == before.end() ? 0 : it->second));
  }
  return rented;
}

// How many pages and widgets the open home shows.
struct Shown {
  size_t pages = 0;
  size_t widgets = 0;
};
Shown ShownOn(testhost::TestHost& host) {
  Shown shown;
  auto* home = host.host().GetCurrent<GameState::StateWorldHome>();
  UI::UI_Page_World_Home* page = home ? home->Page() : nullptr;
  if (!page) return shown;
  shown.pages = page->pages.size();
  for (const UI::UI_Widget_Page* p : page->pages) shown.widgets += p->Widgets().size();
  return shown;
}

// Opens the home of the reply's pages as many times as the benchmark asks and reports the last opening.
void MeasureOpening(benchmark::State& state, const Reply& reply) {
  const int pageCount = static_cast<int>(state.range(0));
  double wall = 0, cpu = 0, bare = 0;
  int64_t frames = 0;
  size_t requests = 0;
  int rentedOpen = 0, rentedAfter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The real start-up, so that the widget catalogue is loaded from the content storage.
    testhost::TestHost::Options options = testhost::WithRealStartup(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    host.server().SetFault("/api/worldbgpage/list", testhost::Replying(reply.body));
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) {
      state.SkipWithError("the main screen's requests did not end");
      break;
    }
    host.server().ClearRequests();
    // The main screen's own rentals are not the home's.
    const std::map<std::string, int> rentedBefore = Rentals();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    state.ResumeTiming();

    const double cpuStart = ClientCpuSeconds();
    const int64_t frameStart = host.runtime().time().frameCount;
    const auto start = std::chrono::steady_clock::now();
    host.host().PushStateAsync<GameState::StateWorldHome>(param);
    if (!host.RunFramesUntil(
            [&] {
              return host.host().GetCurrent<GameState::StateWorldHome>() && !host.host().IsChanging() &&
                     !host.host().OnLoading();
            },
            kMaxSeconds)) {
      state.SkipWithError("the world home did not open");
      break;
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = ClientCpuSeconds() - cpuStart;
    frames = host.runtime().time().frameCount - frameStart;

    state.PauseTiming();
    const Shown shown = ShownOn(host);
    if (shown.pages != static_cast<size_t>(pageCount) || shown.widgets != reply.widgets) {
      state.SkipWithError("the home did not lay out every page and widget");
      break;
    }
    const std::vector<backend::RecordedRequest> sent = host.server().Requests();
    requests = sent.size();
    bare = ReplayBareSeconds(host.server().baseUrl(), sent);
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) {
      state.SkipWithError("the pictures did not arrive");
      break;
    }
    rentedOpen = RentedSince(rentedBefore);
    if (reply.pictures && rentedOpen <= 0) {
      state.SkipWithError("the home's widgets did not rent their pictures");
      break;
    }
    host.host().PopStateAsync();
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the home was not left");
      break;
    }
    host.RunFrames(5);
    rentedAfter = RentedSince(rentedBefore);
    state.ResumeTiming();
  }
  state.counters["pages"] = pageCount;
  state.counters["frames_to_open"] = static_cast<double>(frames);
  state.counters["push_to_cover_hidden_ms"] = wall * 1000;
  state.counters["client_cpu_ms"] = cpu * 1000;
  state.counters["client_cpu_per_page_ms"] = cpu * 1000 / pageCount;
  state.counters["bare_curl_ms"] = bare * 1000;
  state.counters["ratio_wall"] = bare > 0 ? wall / bare : 0;
  state.counters["requests"] = static_cast<double>(requests);
  state.counters["home_rented_while_open"] = rentedOpen;
  state.counters["home_rented_after_leaving"] = rentedAfter;
}

void BM_WorldHomeFullPages(benchmark::State& state) {
  MeasureOpening(state, FullPagesReply(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_WorldHomeFullPages)->Arg(5)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WorldHomeEveryKindOnEveryPage(benchmark::State& state) {
  MeasureOpening(state, PagesOfEveryKindReply(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_WorldHomeEveryKindOnEveryPage)->Arg(5)->Arg(40)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
