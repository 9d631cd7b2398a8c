// Opening a chapter in headless Chromium against the loopback backend: from the tap on the chapter's row of the book
// page to the viewer's page answering "check", for a chapter of 100,000 and one of 1,000 characters, as a guest.
// Beside it the same page at the same address in a bare tab of the same browser (load, then "Check()" until
// "check"), so that the figure says what the client adds to the browser's own work. Reported: wall times of both
// and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/abstract_game_state.h"
#include "home/main/state_main.h"
#include "kit/reading/novel_state_param.h"
#include "net/reading_requests.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "reading/chapter_page_cell_data.h"
#include "reading/chapter_viewer_bridge.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "reading/ui_contents_unit_novel_chapter.h"
#include "reading/ui_page_novel.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

using Clock = std::chrono::steady_clock;
using GameState::StateChapterViewer;

// The Seoul school of the loopback library: chapter 2 holds 100,000 characters, chapter 6 1,000.
constexpr int kBook = 1004;
constexpr int kLongChapter = 100402;
constexpr int kShortChapter = 100406;
constexpr int kGuestDevice = 2;
constexpr double kPatienceSeconds = 30;
constexpr auto kFrameSpan = std::chrono::milliseconds(16);

bool HaveChromium(benchmark::State& state) {
  if (access(platform::BrowserProcess::kDefaultExecutable, X_OK) == 0) return true;
  state.SkipWithError("headless Chromium is missing: install the Debian package \"chromium\"");
  return false;
}

// Frames at about sixty a second, so that the client's waits see the browser's real pace.
bool Paced(testhost::TestHost& host, const std::function<bool()>& done, double seconds = kPatienceSeconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > end) return false;
    const auto frame = Clock::now();
    host.RunFrames(1);
    std::this_thread::sleep_until(frame + kFrameSpan);
  }
  return true;
}

class ChapterOpening {
 public:
  ChapterOpening() : host_(Options()) {}

  // The guest on the book page of the Seoul school, its chapter list shown.
  platform::Result<void> ToBookPage() {
    GameManager& gm = host_.host();
    gm.ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    if (!host_.RunFramesUntil([&] { return gm.GetCurrent<GameState::StateMain>() && !gm.IsChanging(); }, 60))
      return platform::Fail("the main screen did not come");
    std::optional<BookPage_Ack> book;
    ReadingRequests::ReqBookPage(kBook, [&](const BookPage_Ack& ack) { book = ack; });
    if (!host_.RunFramesUntil([&] { return book.has_value(); }, 30) || book->result.err != 0)
      return platform::Fail("the book did not come");
    auto param = std::make_shared<NovelStateParam>();
    param->data = *book;
    gm.PushStateAsync<GameState::StateNovel>(param);
    if (!Paced(host_, [&] { return gm.GetCurrent<GameState::StateNovel>() && !gm.IsChanging() && Page(); }))
      return platform::Fail("the book page did not come");
    return {};
  }

  // Seconds from the tap on the chapter's row to the page's "check"; back on the book page after.
  platform::Result<double> OpenFromTheRow(int chapterKey) {
    GameManager& gm = host_.host();
    UI::UI_ContentsUnit_Novel_Chapter* row = Row(chapterKey);
    if (!row || !row->btnView) return platform::Fail("the chapter's row is not shown");
    const auto tapped = Clock::now();
    if (host_.Tap(&row->btnView->gameObject()) != platform::TapResult::Clicked)
      return platform::Fail("the chapter's row took no tap");
    auto checked = [&] {
      auto* viewer = gm.GetCurrent<StateChapterViewer>();
      return viewer && viewer->IsPageLoaded();
    };
    if (!Paced(host_, checked)) return platform::Fail("the viewer's page did not answer \"check\"");
    const double seconds = std::chrono::duration<double>(Clock::now() - tapped).count();
    host_.PressBack();
    if (!Paced(host_, [&] { return gm.GetCurrent<GameState::StateNovel>() && !gm.IsChanging(); }))
      return platform::Fail("the book page did not come back");
    return seconds;
  }

  // The viewer page's address for the guest, as the client is given it.
  platform::Result<std::string> Address(int chapterKey) {
    std::optional<GetChapterViewURL_Ack> answer;
    ReadingRequests::ReqGetFreeChapterViewURL(
        kGuestDevice, chapterKey, [&](const GetChapterViewURL_Ack& ack) { answer = ack; },
        [&](const Http_Ack_Error&) { answer = GetChapterViewURL_Ack{}; });
    if (!host_.RunFramesUntil([&] { return answer.has_value(); }, 30) || answer->chapter_url.empty())
      return platform::Fail("the chapter's address did not come");
    return answer->chapter_url;
  }

  // Seconds from loading the address in a bare tab to its "check".
  platform::Result<double> OpenInABareTab(const std::string& address) {
    const std::shared_ptr<platform::WebViewFactory>& factory = host_.runtime().webViews();
    std::unique_ptr<platform::WebView> tab = factory ? factory->Create("BareTab") : nullptr;
    if (!tab) return platform::Fail("no bare tab could be opened");
    bool loaded = false;
    bool checked = false;
    platform::WebViewCallbacks callbacks;
    callbacks.onLoaded = [&](const std::string&) { loaded = true; };
    callbacks.onMessage = [&](const std::string& m) { checked = checked || m == "check"; };
    tab->Init(callbacks, {});
    const auto start = Clock::now();
    tab->LoadURL(address);
    // The client's probe: asked every frame once the page has loaded.
    const std::string probe = ChapterViewerBridge::CheckScript();
    const bool answered = Paced(host_, [&] {
      if (loaded && !checked) tab->EvaluateJS(probe);
      return checked;
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!answered) return platform::Fail("the bare tab's page did not answer \"check\"");
    return seconds;
  }

 private:
  static testhost::TestHost::Options Options() {
    testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    options.realBrowser = true;
    return options;
  }
  UI::UI_Page_Novel* Page() { return host_.host().GetUILoaded<UI::UI_Page_Novel>(); }
  // The chapter's row, scrolled onto the screen.
  UI::UI_ContentsUnit_Novel_Chapter* Row(int chapterKey) {
    UI::UI_Page_Novel* page = Page();
    if (!page || !page->scrollView || !page->scrollView->RecyclingScrollRect()) return nullptr;
    for (size_t i = 0; i < page->CellDatas().size(); ++i) {
      if (page->CellDatas()[i]->chapterKey != chapterKey) continue;
      page->scrollView->RecyclingScrollRect()->ScrollToCell(static_cast<int>(i), 100000);
      break;
    }
    // Shown, and come to rest inside the list's viewport.
    const platform::Rect viewport = page->scrollView->gameObject().transform().worldRect();
    UI::UI_ContentsUnit_Novel_Chapter* row = nullptr;
    Paced(
        host_,
        [&] {
          row = page->ShownUnit(chapterKey);
          return row && row->btnView && viewport.Contains(row->btnView->gameObject().transform().worldRect().center());
        },
        5);
    return row;
  }

  testhost::TestHost host_;
};

void BM_ChapterOpenFromItsRow(benchmark::State& state) {
  if (!HaveChromium(state)) return;
  const int chapterKey = state.range(0) == 100000 ? kLongChapter : kShortChapter;
  ChapterOpening opening;
  if (auto shown = opening.ToBookPage(); !shown) {
    state.SkipWithError(shown.error().c_str());
    return;
  }
  platform::Result<std::string> address = opening.Address(chapterKey);
  if (!address) {
    state.SkipWithError(address.error().c_str());
    return;
  }
  double client = 0;
  double bare = 0;
  for (auto _ : state) {
    platform::Result<double> fromRow = opening.OpenFromTheRow(chapterKey);
    if (!fromRow) {
      state.SkipWithError(fromRow.error().c_str());
      return;
    }
    platform::Result<double> inTab = opening.OpenInABareTab(*address);
    if (!inTab) {
      state.SkipWithError(inTab.error().c_str());
      return;
    }
    state.SetIterationTime(*fromRow);
    client += *fromRow;
    bare += *inTab;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["characters"] = static_cast<double>(state.range(0));
  state.counters["client_ms"] = client / n * 1000;
  state.counters["bare_tab_ms"] = bare / n * 1000;
  state.counters["ratio"] = bare > 0 ? client / bare : 0;
}
BENCHMARK(BM_ChapterOpenFromItsRow)
    ->Arg(100000)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
