// The search screen scrolled through thousands of found books, over real HTTP against the loopback backend on the
// manual clock: the time a frame takes while the list scrolls from its first row to its last and back, and the
// pictures rented against the cells live (each cell holds at most its own row's cover). The Live chat's half of
// these figures is live_chat_bench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "client_cpu.h"
#include "core/world/globals.h"
#include "home/state_main.h"
#include "home/state_search.h"
#include "home/ui_page_search.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 60;
// A finger's pace along the list, in canvas units a frame.
constexpr float kScrollStepPerFrame = 400;

testhost::TestHost::Options GuestOptions() {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  return options;
}

bool ToMain(testhost::TestHost& host) {
  host.host().ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  return host.RunFramesUntil([&] { return host.host().CurrentState() && !host.host().IsChanging(); }, kMaxSeconds).ok();
}

constexpr int kSearchRows = 3000;
// The books' covers: a few pictures shared by many rows, as a result list of one word often has.
constexpr int kCovers = 40;
constexpr const char* kImageBase = "http://img.bench/";
constexpr const char* kSearchPaths[] = {"/api/searchworld", "/api/searchbooklist", "/api/searchnicknm",
                                        "/api/searchtag_V1"};

std::string Cover() {
  platform::Texture t;
  t.width = t.height = 64;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(64 * 64 * 3, 140);
  return *platform::EncodeToPNG(t);
}

std::string BookPage(int rows) {
  std::string data;
  data.reserve(static_cast<size_t>(rows) * 180);
  for (int i = 0; i < rows; ++i) {
    if (i) data += ",";
    data += R"({"book_key":)" + std::to_string(i + 1) + R"(,"book_nm":"용사의 여정 )" + std::to_string(i + 1) +
            R"(","nick_nm":"별헤는밤","illust_img_url":"cover)" + std::to_string(i % kCovers) + R"(.png","lv":3})";
  }
  return R"({"result":{"err":0,"msg":""},"booklist":{"last_page":1,"total":)" + std::to_string(rows) + R"(,"data":[)" +
         data + "]}}";
}

// How many renters hold pictures of the pool now.
int RentedPictures() {
  auto* pools = ZRPool::ObjectPoolMgr::Existing();
  auto* pool = pools ? pools->FindSpritePool() : nullptr;
  int rented = 0;
  if (pool)
    for (const auto& unit : pool->ActivatedTextures()) rented += unit ? unit->rentCount : 0;
  return rented;
}

// The search screen with kSearchRows books found for one word, the Book tab shown.
UI::UI_Page_Search* SearchBooks(testhost::TestHost& host) {
  const std::string empty = R"({"result":{"err":0,"msg":""}})";
  const std::string books = BookPage(kSearchRows);
  for (const char* path : kSearchPaths) {
    const std::string body = std::string(path) == "/api/searchbooklist" ? books : empty;
    host.server().AddRoute("POST", path, [body](const backend::RecordedRequest&) { return backend::Reply{200, body}; });
  }
  const std::string cover = Cover();
  for (int c = 0; c < kCovers; ++c)
    host.content().Answer(std::string(kImageBase) + "cover" + std::to_string(c) + ".png", 200, cover);
  if (!ToMain(host)) return nullptr;
  // The main screen takes the image base from the server: the covers come from the scripted storage instead.
  Common::Globals::SetImageUrl(kImageBase);
  auto param = std::make_shared<LoadStateParam>();
  param->senderState = host.host().CurrentState()->weak_from_this();
  host.host().PushStateAsync("StateSearch", param, nullptr);
  GameState::StateSearch* state = nullptr;
  if (!host.RunFramesUntil(
          [&] {
            state = dynamic_cast<GameState::StateSearch*>(host.host().CurrentState());
            return state && !host.host().IsChanging() && host.ExchangesInFlight() == 0;
          },
          kMaxSeconds))
    return nullptr;
  UI::UI_Page_Search* page = state->StateUI();
  if (!page) return nullptr;
  page->inputSearchText->SetText("용사");
  page->OnClickSearch();
  using Tab = UI::UI_Page_Search::eSearchTab;
  if (!host.RunFramesUntil([&] { return page->RowCount(Tab::Book) >= kSearchRows && !page->isNetworking; },
                           kMaxSeconds))
    return nullptr;
  page->OnClickTab(static_cast<int>(Tab::Book), static_cast<int>(Tab::World), nullptr);
  host.RunFrames(2);
  return page;
}

void BM_SearchScrollThreeThousandRows(benchmark::State& state) {
  testhost::TestHost host(GuestOptions());
  const std::string saved = Common::Globals::ImageUrl();
  UI::UI_Page_Search* page = SearchBooks(host);
  if (!page) {
    state.SkipWithError("the search did not find its books");
    Common::Globals::SetImageUrl(saved);
    return;
  }
  using Tab = UI::UI_Page_Search::eSearchTab;
  platform::LoopScrollRect* list = page->scrolls[static_cast<size_t>(Tab::Book)]->RecyclingScrollRect();
  const int rows = static_cast<int>(page->scrolls[static_cast<size_t>(Tab::Book)]->Datas().size());
  int64_t frames = 0;
  double seconds = 0;
  int mostLive = 0, mostRented = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::PointerEventData e;
    // Down to the last row, then back up to the first.
    for (float step : {kScrollStepPerFrame, -kScrollStepPerFrame}) {
      list->OnBeginDrag(e);
      e.delta = {0, step};
      for (int guard = 0; guard < 100000; ++guard) {
        const bool done = step > 0 ? list->itemTypeEnd() >= rows : list->itemTypeStart() <= 0;
        if (done) break;
        list->OnDrag(e);
        host.RunFrames(1);
        mostLive = std::max(mostLive, list->LiveCellCount());
        mostRented = std::max(mostRented, RentedPictures());
        ++frames;
      }
      list->OnEndDrag(e);
      host.RunFrames(1);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["rows"] = rows;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["live_cells"] = mostLive;
  // Each live cell holds at most its own row's cover.
  state.counters["rented_pictures"] = mostRented;
  Common::Globals::SetImageUrl(saved);
}
BENCHMARK(BM_SearchScrollThreeThousandRows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
