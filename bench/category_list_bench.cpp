// A world's category list of 30 categories against a backend that answers every request after a fixed delay:
// the list and then each category's first pages, one request after another, so 31 requests. Reported: the wall
// time from the push to the loading cover gone, and that time over 31 delays (near 1 when the client adds little
// of its own to the serial wait).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "home/main/state_main.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"
#include "world/categories/state_world_manage_category_list.h"

namespace {

// This is the longest any one wait in this benchmark may take; reaching it ends the run with an
// error instead of hanging.
constexpr double kMaxSeconds = 60;
constexpr int kWorld = 1001;
constexpr int kCategories = 30;
constexpr double kDelaySeconds = 0.02;
constexpr const char* kList = "/api/worldpagehome/itemlist";
constexpr const char* kTop10 = "/api/worldpagehome/itemlistdetailtop10";

// The keys run from 100101 to 100130. The catalog key is the last digit of i, with 2 replaced by
// 1, so i = 12 gives 1 and i = 10 gives 0.
std::string CategoriesReply() {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 1; i <= kCategories; ++i)
    list.push_back({{"num", i},
                    {"world_list_key", kWorld * 100 + i},
                    {"catalog_key", i % 10 == 2 ? 1 : i % 10},
                    {"title", "카테고리 " + std::to_string(i)},
                    {"sort", i},
                    {"img_url", ""}});
  return nlohmann::json{{"result", {{"err", 0}, {"msg", ""}}}, {"worldlist", list}}.dump();
}

// One body serves every category: its rows carry the key 100101 whichever category was asked for.
// The totals promise a second page (12 rows, last page 2), so a client that fetched past the first
// page would show up in the request count below.
std::string TopPagesReply() {
  nlohmann::json pages = nlohmann::json::array();
  for (int i = 1; i <= GameState::StateWorldManage_CategoryList::kTopPageCount; ++i)
    pages.push_back({{"world_list_key", kWorld * 100 + 1},
                     {"world_list_detail_key", 900000 + i},
                     {"title", "페이지 " + std::to_string(i)},
                     {"img_url", ""},
                     {"listTitle", "카테고리"},
                     {"catalog_key", 1}});
  return nlohmann::json{{"result", {{"err", 0}, {"msg", ""}}},
                        {"world_detail", {{"total", 12}, {"last_page", 2}, {"data", pages}}}}
      .dump();
}

void BM_CategoryListOfThirtyWithDelayedReplies(benchmark::State& state) {
  double wall = 0;
  size_t requests = 0;
  const std::string categories = CategoriesReply();
  const std::string topPages = TopPagesReply();
  for (auto _ : state) {
    // Starting a client and reaching its main screen happens anew for each iteration and must stay
    // out of the measured time.
    state.PauseTiming();
    testhost::TestHost::Options options = testhost::WithRealStartup(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    // The main screen's own requests have to end first. One still under way could be recorded
    // after ClearRequests and be counted as the list's.
    if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) {
      state.SkipWithError("the main screen's requests did not end");
      break;
    }
    host.server().AddRoute("POST", kList, [categories](const backend::RecordedRequest&) {
      return backend::Reply{200, categories};
    });
    host.server().AddRoute("POST", kTop10, [topPages](const backend::RecordedRequest&) {
      return backend::Reply{200, topPages};
    });
    // Both paths get the same delay, which is what lets the serial time below be a plain product.
    // The faults are set only now, so startup does not pay for them.
    for (const char* path : {kList, kTop10})
      host.server().SetFault(path, backend::Fault{backend::Fault::Delay, 200, "", kDelaySeconds, -1});
    // From here the record holds only what the push causes, which the counts after the load depend
    // on.
    host.server().ClearRequests();
    auto param = std::make_shared<WorldCategoryAddSelectStateParam>();
    param->worldKey = kWorld;
    param->worldRole = eWorldRole::Creator;
    param->isExcludeCharacter = true;
    state.ResumeTiming();

    // The load has a clock of its own because the host is destroyed at the end of the loop body
    // with the benchmark's timer running, and load_ms must not include that.
    const auto start = std::chrono::steady_clock::now();
    host.host().PushStateAsync<GameState::StateWorldManage_CategoryList>(param);
    // All three conditions are needed: the state can be current while the change is still going
    // on, and the cover can outlast the change.
    if (!host.RunFramesUntil(
            [&] {
              return host.host().GetCurrent<GameState::StateWorldManage_CategoryList>() && !host.host().IsChanging() &&
                     !host.host().OnLoading();
            },
            kMaxSeconds)) {
      state.SkipWithError("the category list did not open");
      break;
    }
    // Each iteration overwrites this, so the counters report the last load and not a mean.
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.PauseTiming();
    const std::vector<backend::RecordedRequest> asked = host.server().Requests();
    requests = asked.size();
    const auto askedFor = [&asked](const char* path) {
      return std::count_if(asked.begin(), asked.end(), [path](const auto& r) { return r.path == path; });
    };
    // A load that skipped or repeated a category would give a misleading time, so it is an error.
    // Requests to other paths are let through here but do count in the requests counter.
    if (askedFor(kList) != 1 || askedFor(kTop10) != kCategories) {
      state.SkipWithError("the list or its categories' first pages were not each asked once");
      break;
    }
    state.ResumeTiming();
  }
  // One list and 30 first pages at 0.02 s each make 31 × 0.02 = 0.62 s. A ratio below 1 would mean
  // that some requests overlapped.
  const double serial = (kCategories + 1) * kDelaySeconds;
  state.counters["load_ms"] = wall * 1000;
  state.counters["serial_delays_ms"] = serial * 1000;
  state.counters["load_over_serial_delays"] = wall / serial;
  state.counters["requests"] = static_cast<double>(requests);
}
BENCHMARK(BM_CategoryListOfThirtyWithDelayedReplies)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
