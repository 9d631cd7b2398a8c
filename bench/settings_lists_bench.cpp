// Two settings lists at their sizes of the real service: the writer's income paged to 3,000 rows, 150 a page as the
// screen asks them (appending page 20 against page 2, and their ratio), and 500 push categories scrolled end to end
// a frame at a time (the time a frame takes, and the topic subscriptions a frame starts: a cell scrolled into view
// must subscribe nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/ui_page_settings_push_noti.h"
#include "app/lists/infinity_scroll_view.h"
#include "economy/balance/ui_page_balance_income_list.h"
#include "platform/device/push_messaging.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"

namespace {

// Each benchmark iteration builds its own runtime on a manual clock, adopts one page from its
// template and feeds it generated rows, with setup and teardown kept outside the library's timer.
// The figures that matter are not the library's: steady_clock intervals around single steps are
// summed over the iterations and published as counters at the end. IncomePage supplies the append
// benchmark and PushCategories the scroll benchmark, and Tick runs the frame that follows each
// change.
constexpr int kIncomePages = 20;
constexpr int kIncomePageRows = UI::UI_Page_Balance_IncomeList::REQ_ITEM_COUNT;
constexpr int kPushParents = 100;
constexpr int kPushChildrenEach = 4;
constexpr int kScrollFrames = 240;

// Pages differ only in the number at the end of the title; within a page only the price varies,
// from 100 for the first row upward in steps of 100.
std::vector<IncomeStructure> IncomePage(int page) {
  std::vector<IncomeStructure> records(kIncomePageRows);
  for (int i = 0; i < kIncomePageRows; ++i) {
    IncomeStructure& r = records[static_cast<size_t>(i)];
    r.create_dt = "2026-12-01 12:30:00";
    r.title = "별의 바다 " + std::to_string(page);
    r.content = "하트 응원";
    r.price = 100 * (i + 1);
  }
  return records;
}

void BM_IncomeAppendLatePageAgainstEarly(benchmark::State& state) {
  double early = 0, late = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>());
    auto* page = runtime->scene()
                     .root()
                     .Adopt(UI::UI_Page_Balance_IncomeList::BuildTemplate())
                     ->GetComponent<UI::UI_Page_Balance_IncomeList>();
    std::vector<std::vector<IncomeStructure>> pages;
    // All pages are built before timing resumes, so making their strings is not charged to the
    // appends.
    for (int p = 1; p <= kIncomePages; ++p) pages.push_back(IncomePage(p));
    state.ResumeTiming();
    for (int p = 1; p <= kIncomePages; ++p) {
      const auto start = std::chrono::steady_clock::now();
      // Page numbers start at 1 and the vector at 0. The last argument is true for page 1 alone.
      page->SetScroll(pages[static_cast<size_t>(p - 1)], kIncomePages, p == 1);
      // The frame is inside the measured interval, so work that the list leaves for the next tick
      // counts too.
      runtime->Tick();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // Page 2 is the early sample because page 1 goes in with the other flag value and is no
      // like-for-like append.
      if (p == 2) early += seconds;
      if (p == kIncomePages) late += seconds;
    }
    state.PauseTiming();
    // Destroyed by hand while the timer is paused; left to the end of the scope, the teardown
    // would run after ResumeTiming. The page belongs to this scene, so it must not be used
    // afterwards.
    runtime.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["page2_ms"] = early * 1e3 / n;
  state.counters["page20_ms"] = late * 1e3 / n;
  state.counters["ratio"] = early > 0 ? late / early : 0;
}
BENCHMARK(BM_IncomeAppendLatePageAgainstEarly)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keys run on through parents and children alike, so parent p gets 5p + 1: parent 1 has key 6 and
// its children 7 to 10. The result is 500 entries, each parent directly followed by its children.
std::vector<NotiSettingStructure> PushCategories() {
  std::vector<NotiSettingStructure> list;
  int key = 1;
  for (int p = 0; p < kPushParents; ++p) {
    NotiSettingStructure parent;
    parent.nfcategory_key = key++;
    parent.category_nm = "알림 " + std::to_string(p);
    parent.topics = "notice_" + std::to_string(p);
    parent.sort = p;
    parent.show_yn = 1;
    parent.status = p % 2;
    list.push_back(parent);
    for (int c = 0; c < kPushChildrenEach; ++c) {
      // The copy hands down show_yn and status, and gives the name and topic a prefix to extend:
      // child 2 of parent 1 has the topic "notice_1_2".
      NotiSettingStructure child = parent;
      child.nfcategory_key = key++;
      // On a child this field holds the parent's key; a parent keeps the default.
      child.child_nfcategory_key = parent.nfcategory_key;
      child.category_nm += " - " + std::to_string(c);
      child.topics += "_" + std::to_string(c);
      child.sort = c;
      list.push_back(child);
    }
  }
  return list;
}

void BM_PushCategoriesScrolled(benchmark::State& state) {
  double frameSeconds = 0;
  size_t subscribeCalls = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>());
    auto* page = runtime->scene()
                     .root()
                     .Adopt(UI::UI_Page_Settings_PushNoti::BuildTemplate())
                     ->GetComponent<UI::UI_Page_Settings_PushNoti>();
    const std::vector<NotiSettingStructure> list = PushCategories();
    page->SetData(list, nullptr);
    runtime->Tick();
    // The reference cast throws std::bad_cast if the agent holds another kind of messaging, so the
    // benchmark cannot go on with a count it is unable to read.
    auto& push = dynamic_cast<platform::LocalPushMessaging&>(FirebaseAgent::Instance().push());
    // Taken after the list is filled and its first frame has run, so only calls made while
    // scrolling are counted.
    const size_t callsBefore = push.topicCalls.size();
    platform::LoopScrollRect* rect = page->scrollView->RecyclingScrollRect();
    const int rows = static_cast<int>(page->scrollView->Datas().size());
    state.ResumeTiming();
    for (int f = 0; f < kScrollFrames; ++f) {
      const auto start = std::chrono::steady_clock::now();
      // Spreads the rows evenly over the frames by integer division: with 500 rows, frame 1 aims
      // at row 2, frame 120 at row 250 and frame 239 at row 497.
      if (rect) rect->ScrollToCell(std::min(rows - 1, f * rows / kScrollFrames), 0);
      runtime->Tick();
      frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++frames;
    }
    state.PauseTiming();
    subscribeCalls += push.topicCalls.size() - callsBefore;
    runtime.reset();
    state.ResumeTiming();
  }
  // The divisor is frames, not iterations: three iterations of 240 give 720.
  const double n = static_cast<double>(std::max<int64_t>(1, frames));
  state.counters["frame_us"] = frameSeconds * 1e6 / n;
  state.counters["subscribe_calls_a_frame"] = static_cast<double>(subscribeCalls) / n;
}
BENCHMARK(BM_PushCategoriesScrolled)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
