// A novel's settings screen for a book of 2,000 chapters, on a client at its main screen signed in as the sample
// writer against the loopback backend.
//
// Opening: from the workroom row's edit tap to the screen shown with its loading cover gone, the four requests of
// the opener chain one after another; beside it, in the same run, a bare libcurl replay of those four requests on one
// reused connection. Reported: both times and their ratio (near 1 when the client adds little of its own to the
// serial wait).
//
// Scrolling: the chapter list dragged from its top to its end by a finger, one step a frame. Reported: the time a
// frame takes, and the most cell objects live at once against the rows the viewport shows.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "backend/stores/account_store.h"
#include "home/main/state_main.h"
#include "platform/base/result.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_contents_unit_chapter_list.h"
#include "writing/novels/settings/ui_page_novel_edit.h"

namespace {

using GameState::StateEditNovel;

constexpr double kMaxSeconds = 120;
constexpr int kChapters = 2000;
// The sample writer's book with a published chapter; its chapter list is the bench's own.
constexpr int kBook = 3003;
constexpr int64_t kFrameCap = 200000;
// Four rows a frame: a quick fling's pace.
constexpr float kRowsPerFrame = 4;
const char* const kChain[] = {"/api/bookchapterlist", "/api/mybookpaidstatus_V1", "/api/bookpage", "/api/genrelist"};

std::string ChaptersReply() {
  nlohmann::json chapters = nlohmann::json::array();
  for (int i = 1; i <= kChapters; ++i)
    chapters.push_back({{"chapter_key", 700000 + i},
                        {"chapter_no", i},
                        {"chapter_title", std::to_string(i) + "화. 서가 사이의 목소리 📚"},
                        {"finish_yn", i % 5 == 0 ? 0 : 1},
                        {"block_type", i % 97 == 0 ? 1 : 0}});
  return nlohmann::json{{"result", {{"err", 0}, {"msg", ""}}}, {"chapter", chapters}, {"book_paid_chapter", 0}}.dump();
}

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
    curl_slist* headers = nullptr;
    if (r.authorization) headers = curl_slist_append(headers, ("Authorization: " + *r.authorization).c_str());
    const std::string url = base + r.path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  curl_easy_cleanup(curl);
  return s;
}

struct Figures {
  double openSeconds = 0;
  double bareSeconds = 0;
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLiveCells = 0;
  int rowsShown = 0;
};

platform::Result<Figures> Measure() {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  testhost::TestHost host(options);
  GameManager& gm = host.host();
  gm.ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  if (!host.RunFramesUntil([&] { return gm.GetCurrent<GameState::StateMain>() && !gm.IsChanging(); }, kMaxSeconds))
    return platform::Fail("the main screen did not come");
  std::optional<int> signedIn;
  gm.CurrentWorld()->Login(backend::AccountStore::kSampleWriterNickname, [&](int r) { signedIn = r; });
  if (!host.RunFramesUntil([&] { return signedIn.has_value() && host.ExchangesInFlight() == 0; }, kMaxSeconds) ||
      *signedIn != 0)
    return platform::Fail("the sample writer did not sign in");
  const std::string chapters = ChaptersReply();
  host.server().AddRoute("POST", kChain[0], [chapters](const backend::RecordedRequest&) {
    return backend::Reply{200, chapters};
  });
  host.server().ClearRequests();

  Figures figures;
  const auto start = std::chrono::steady_clock::now();
  gm.GetCurrent<GameState::StateMain>()->ResetPageBindInfo(kBook, nullptr);
  if (!host.RunFramesUntil([&] { return gm.GetCurrent<StateEditNovel>() && !gm.IsChanging() && !gm.OnLoading(); },
                           kMaxSeconds))
    return platform::Fail("the settings screen did not open");
  figures.openSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<backend::RecordedRequest> sent;
  for (const backend::RecordedRequest& r : host.server().Requests())
    if (std::find(std::begin(kChain), std::end(kChain), r.path) != std::end(kChain)) sent.push_back(r);
  if (sent.size() != std::size(kChain)) return platform::Fail("the chain did not send its four requests once each");
  if (!host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds))
    return platform::Fail("the count did not arrive");
  figures.bareSeconds = ReplayBareSeconds(host.server().baseUrl(), sent);

  UI::UI_Page_NovelEdit* page = gm.GetCurrent<StateEditNovel>()->uiPage();
  platform::LoopScrollRect* rect = page && page->scrollView ? page->scrollView->RecyclingScrollRect() : nullptr;
  if (!rect || rect->totalCount < kChapters) return platform::Fail("the list did not take its chapters");
  const float rowHeight = UI::UI_ContentsUnit_ChapterList::kHeight;
  const float viewport = rect->gameObject().transform().rect().size().y;
  const int last = rect->totalCount;
  const auto dragStart = std::chrono::steady_clock::now();
  platform::PointerEventData e;
  rect->OnBeginDrag(e);
  e.delta = {0, kRowsPerFrame * rowHeight};
  while (figures.frames < kFrameCap && rect->itemTypeEnd() < last &&
         std::chrono::duration<double>(std::chrono::steady_clock::now() - dragStart).count() < kMaxSeconds) {
    rect->OnDrag(e);
    host.RunFrames(1);
    ++figures.frames;
    figures.mostLiveCells = std::max(figures.mostLiveCells, rect->LiveCellCount());
  }
  rect->OnEndDrag(e);
  figures.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dragStart).count();
  if (rect->itemTypeEnd() < last) return platform::Fail("the list did not reach its 2,000th chapter");
  figures.rowsShown = static_cast<int>(std::ceil(viewport / rowHeight));
  return figures;
}

void BM_NovelSettingsOfTwoThousandChapters(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) {
    platform::Result<Figures> measured = Measure();
    if (!measured) {
      state.SkipWithError(measured.error().c_str());
      return;
    }
    figures = *measured;
  }
  state.counters["open_ms"] = figures.openSeconds * 1000;
  state.counters["bare_curl_ms"] = figures.bareSeconds * 1000;
  state.counters["ratio_open"] = figures.bareSeconds > 0 ? figures.openSeconds / figures.bareSeconds : 0;
  state.counters["us_per_frame"] =
      figures.frames > 0 ? figures.frameSeconds * 1e6 / static_cast<double>(figures.frames) : 0;
  state.counters["frames"] = static_cast<double>(figures.frames);
  state.counters["live_cells"] = figures.mostLiveCells;
  state.counters["rows_shown_plus_fill"] = figures.rowsShown + 2;
}
BENCHMARK(BM_NovelSettingsOfTwoThousandChapters)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
