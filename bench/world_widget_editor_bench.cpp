// The widget editor opened over a catalogue of 5 and of 500 text styles more than the table's own: the first opening
// makes every list row and cell, the second takes the rows parked at the first one's end and makes none. Reported
// per opening and per listed style.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "home/main/state_main.h"
#include "platform/scene/game_object.h"
#include "platform/tables/table_writer.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"
#include "world/home/widgets/ui_popup_widget.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr int kFewRows = 5;
constexpr int kManyRows = 500;
// Generated ids run on from here: 500 extra rows take 300000 to 300499.
constexpr int kFirstRowId = 300000;
constexpr int32_t kTextBasic = 9;

// The loaded widget table's bytes with `extra` text styles after its own rows, made from its basic text style.
std::string CatalogueBytes(int extra) {
  std::vector<WorldWidgetData> rows;
  for (const auto& [id, row] : DataManager::Instance().WorldWidgetData()) rows.push_back(*row);
  std::shared_ptr<WorldWidgetData> basic = DataManager::Instance().WorldWidgetData().Get(kTextBasic);
  // With no basic row to copy, the loop adds nothing and the table keeps just its own rows.
  for (int i = 0; basic && i < extra; ++i) {
    WorldWidgetData row = *basic;
    row.id = kFirstRowId + i;
    // Pay types cycle through 0, 1 and 2, and type 2 alone costs anything: i = 0, 1, 2, 3 gives
    // prices 0, 0, 30, 0.
    row.pay_type = i % 3;
    row.price = row.pay_type == 2 ? 30 : 0;
    rows.push_back(row);
  }
  return TableWriter::DataTable(rows);
}

void BM_WidgetEditorOpening(benchmark::State& state) {
  double firstMs = 0, secondMs = 0;
  int firstRows = 0, secondRows = 0, cells = 0;
  const int extra = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Starting the host and swapping the tables stay out of the benchmark's own time.
    state.PauseTiming();
    testhost::TestHost::Options options = testhost::WithRealStartup(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    // These bytes must be made before ClearAll, because they are copied from the table that is
    // loaded now.
    const std::string widgetTable = CatalogueBytes(extra);
    DataManager::Instance().ClearAll();
    DataManager::Instance().LoadAllData([&widgetTable](const std::string& name) -> std::optional<std::string> {
      if (name == "world_widget_data") return widgetTable;
      return AssetManager::Instance().LoadTextAsset(name);
    });
    platform::GameObject* go = host.host().ShowUIByTypeName(UI::UI_Popup_Widget::kTypeName);
    UI::UI_Popup_Widget* editor = go ? go->GetComponent<UI::UI_Popup_Widget>() : nullptr;
    if (!editor) {
      state.SkipWithError("no widget editor");
      break;
    }
    state.ResumeTiming();

    // Times SetData alone, so the counters leave out the hiding and showing between the openings,
    // which the benchmark's own time includes.
    auto open = [&] {
      const auto start = std::chrono::steady_clock::now();
      editor->SetData(eWidgetCategory::Text, nullptr, 0, std::string(), 0, false, 0, nullptr);
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    firstMs = open();
    firstRows = editor->MadeRowCount();
    cells = static_cast<int>(editor->ListedUnits().size());
    editor->Hide();
    host.host().ShowUIByTypeName(UI::UI_Popup_Widget::kTypeName);
    editor->SetToDefault();
    secondMs = open();
    // The row count is a running total, so the first opening's share comes off: 12 after the first
    // and 12 after the second means 0 new rows.
    secondRows = editor->MadeRowCount() - firstRows;

    state.PauseTiming();
    editor->Hide();
    DataManager::Instance().ClearAll();
    // The clock must run again before the loop comes round, since the next iteration begins by
    // pausing it.
    state.ResumeTiming();
    if (cells < extra || firstRows == 0) {
      state.SkipWithError("the editor did not list every style");
      break;
    }
  }
  // Each iteration overwrites these values, so the counters show the last iteration, not an
  // average.
  state.counters["first_opening_ms"] = firstMs;
  state.counters["second_opening_ms"] = secondMs;
  state.counters["rows_made_first"] = firstRows;
  state.counters["rows_made_second"] = secondRows;
  state.counters["cells_listed"] = cells;
  // Milliseconds become microseconds before the division: 10 ms over 500 cells is 20 us each. No
  // cells gives 0.
  state.counters["first_opening_us_per_style"] = cells > 0 ? firstMs * 1000 / cells : 0;
}
BENCHMARK(BM_WidgetEditorOpening)->Arg(kFewRows)->Arg(kManyRows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
