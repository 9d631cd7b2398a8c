// The coin history paged to 10,000 rows, 50 a page as the screen asks them: the time appending page 200 takes
// against page 2, and their ratio (the rows already there should cost little or nothing more).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/history/ui_page_coin_history.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace {

constexpr int kPages = 200;
constexpr int kPageRows = UI::UI_Page_Coin_History::REQ_ITEM_COUNT;

std::vector<CoinUseHistoryStructure> Page(int page) {
  std::vector<CoinUseHistoryStructure> records(kPageRows);
  for (int i = 0; i < kPageRows; ++i) {
    CoinUseHistoryStructure& r = records[static_cast<size_t>(i)];
    r.create_dt = "2026-12-01 12:30:00";
    r.charge_type = 1;
    // Every fourth row (i = 3, 7, up to 47 in a page of 50) carries a plain word and 0 coins, the
    // others a JSON text holding the page number, so both content forms occur in each page.
    r.content = i % 4 == 3 ? "hair_front" : R"({"type":"4","content":"하늘빛 )" + std::to_string(page) + R"("})";
    r.coin = i % 4 == 3 ? 0 : 100;
  }
  return records;
}

void BM_CoinHistoryAppendLatePageAgainstEarly(benchmark::State& state) {
  double early = 0, late = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<platform::Runtime>(std::make_unique<platform::ManualClock>());
    // A raw pointer into the runtime's scene, good only until the reset at the end of the
    // iteration.
    auto* page = runtime->scene()
                     .root()
                     .Adopt(UI::UI_Page_Coin_History::BuildTemplate())
                     ->GetComponent<UI::UI_Page_Coin_History>();
    std::vector<std::vector<CoinUseHistoryStructure>> pages;
    // Built while timing is paused, so that making the records is not counted as appending them.
    for (int p = 1; p <= kPages; ++p) pages.push_back(Page(p));
    state.ResumeTiming();
    for (int p = 1; p <= kPages; ++p) {
      const auto start = std::chrono::steady_clock::now();
      page->SetData(pages[static_cast<size_t>(p - 1)], kPages);
      // The tick belongs to the measured span, so work SetData leaves for the next frame counts
      // too.
      runtime->Tick();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // Page 2 goes on top of 50 rows, page 200 on top of 9,950.
      if (p == 2) early += seconds;
      if (p == kPages) late += seconds;
    }
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  // Both sums run over all iterations, hence the division; the ratio below needs none, since n
  // cancels out.
  const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["page2_ms"] = early * 1e3 / n;
  state.counters["page200_ms"] = late * 1e3 / n;
  state.counters["ratio"] = early > 0 ? late / early : 0;
}
BENCHMARK(BM_CoinHistoryAppendLatePageAgainstEarly)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
