// The Live chat holding 5,000 lines, against the loopback backend over real sockets: the time one poll takes from
// its request to its matched reply (the lines are matched by a key set, so the time must not grow with the chat),
// and a frame's time while the chat scrolls from its newest line to its oldest, with the most cells live at once.
// The search screen scrolled through thousands of found books, over real HTTP against the loopback backend on the
// manual clock: the time a frame takes while the list scrolls from its first row to its last and back, and the
// pictures rented against the cells live (each cell holds at most its own row's cover).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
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
#include "home/live/ui_home_tab_contents_live.h"
#include "home/main/state_main.h"
#include "home/search/state_search.h"
#include "home/search/ui_page_search.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/globals.h"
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
  if (rows < kSearchRows || mostLive == 0 || list->itemTypeStart() > 0)
    state.SkipWithError("the results did not show every row and come back to the first");
  state.counters["rows"] = rows;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["live_cells"] = mostLive;
  // Each live cell holds at most its own row's cover.
  state.counters["rented_pictures"] = mostRented;
  Common::Globals::SetImageUrl(saved);
}
BENCHMARK(BM_SearchScrollThreeThousandRows)->Iterations(1)->Unit(benchmark::kMillisecond);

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
  if (chat.live->LinesShown() < lines) {
    state.SkipWithError("the chat did not show every line");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    chat.live->ReqLiveList(true);
    if (!chat.host.RunFramesUntil([&] { return !chat.live->IsRequesting(); }, kMaxSeconds).ok()) {
      state.SkipWithError("a poll did not end");
      break;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["lines"] = chat.live->LinesShown();
  state.counters["us_per_line"] =
      seconds * 1e6 / static_cast<double>(lines) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_LivePollMatching)->Arg(50)->Arg(5000)->Iterations(50)->Unit(benchmark::kMillisecond);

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
  if (list->itemTypeStart() > 0 || mostLive == 0) state.SkipWithError("the chat did not scroll back to its first line");
  state.counters["us_per_frame"] = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["most_live_cells"] = mostLive;
  state.counters["rows"] = static_cast<double>(chat.live->Rows().size());
}
BENCHMARK(BM_LiveScrollFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
