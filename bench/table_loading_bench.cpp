// Reading the packed tables, each beside a plain copy of the same bytes in the same run: the copy is the floor any
// reader pays, and the ratio says how far above it the reader is. Both count the thread's CPU time, so a busy
// machine's waits stay out of the ratio. A load that did not give back every row is reported as an error.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "client_cpu.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/tables/table_writer.h"

namespace {

constexpr int kTextKeys = 20'000;
constexpr int kDataRows = 100'000;
constexpr int kCopyRounds = 200;

const std::string& TextTableBytes() {
  static const std::string bytes = [] {
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(kTextKeys);
    for (int i = 0; i < kTextKeys; ++i) {
      rows.emplace_back("Popup_Desc_Key_" + std::to_string(i),
                        "서버와의 연결이 원활하지 않습니다.\\n잠시 후 다시 시도해 주세요. (" + std::to_string(i) + ")");
    }
    return TableWriter::TextTable(rows);
  }();
  return bytes;
}

const std::string& WidgetTableBytes() {
  static const std::string bytes = [] {
    // Rows view their texts, so the names live beside them until the table is written.
    std::vector<std::string> names(kDataRows);
    std::vector<WorldWidgetData> rows(kDataRows);
    for (int i = 0; i < kDataRows; ++i) {
      names[i] = "달력 위젯 " + std::to_string(i);
      WorldWidgetData& r = rows[i];
      r.id = i, r.item_key = 20000 + i, r.price = 300, r.name = names[i];
      r.db_name = "calendar", r.view_template = "UI_Widget_Calendar", r.image = "widget/calendar_bg";
      r.text_color_1 = "#FFFFFF", r.image_color_1 = "#00000080", r.ui_image = "icon_calendar", r.status = "Y";
    }
    return TableWriter::DataTable(rows);
  }();
  return bytes;
}

const std::string& LevelTableBytes() {
  static const std::string bytes = [] {
    std::vector<USER_LEVEL_DATA> rows(kDataRows);
    for (int i = 0; i < kDataRows; ++i)
      rows[i].id = i, rows[i].server_key = i, rows[i].exp = i * 10, rows[i].status = "Y";
    return TableWriter::DataTable(rows);
  }();
  return bytes;
}

// Pages the calling thread has touched for the first time: fresh memory that the kernel had to map.
long ThreadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Mean seconds of one plain copy of the bytes into a fresh string.
double CopySeconds(const std::string& bytes) {
  const double start = ClientCpuSeconds();
  for (int k = 0; k < kCopyRounds; ++k) {
    std::string copy(bytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  return (ClientCpuSeconds() - start) / kCopyRounds;
}

// Times `load` once per iteration, then the copy of the same bytes, and reports both and their ratio. `load` says
// whether it read every row.
template <class Load>
void LoadBesideCopy(benchmark::State& state, const std::string& bytes, Load load) {
  Debug::Capture quiet;
  double loadSeconds = 0;
  const long firstFaults = ThreadPageFaults();
  for (auto _ : state) {
    const double start = ClientCpuSeconds();
    const bool whole = load();
    loadSeconds += ClientCpuSeconds() - start;
    if (!whole) {
      state.SkipWithError("the table was not read whole");
      return;
    }
  }
  const double loads = static_cast<double>(state.iterations());
  state.counters["page_faults_per_load"] = static_cast<double>(ThreadPageFaults() - firstFaults) / loads;
  loadSeconds /= loads;
  const double copySeconds = CopySeconds(bytes);
  state.counters["load_ms"] = loadSeconds * 1e3;
  state.counters["copy_ms"] = copySeconds * 1e3;
  state.counters["ratio"] = copySeconds > 0 ? loadSeconds / copySeconds : 0;
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_TextTableLoadVsCopy(benchmark::State& state) {
  const std::string& bytes = TextTableBytes();
  const std::string lastKey = "Popup_Desc_Key_" + std::to_string(kTextKeys - 1);
  LoadBesideCopy(state, bytes, [&] {
    TxtMgr::Clear();
    const bool clean = TxtMgr::AddFromBytes("Strings-ko", bytes);
    benchmark::DoNotOptimize(clean);
    return clean && TxtMgr::Get(lastKey).find("(" + std::to_string(kTextKeys - 1) + ")") != std::string::npos;
  });
  TxtMgr::Clear();
}
BENCHMARK(BM_TextTableLoadVsCopy)->Unit(benchmark::kMillisecond);

// The table is dropped inside the timing too: freeing it is part of what a load costs over a run.
template <class T>
void DataTableLoadVsCopy(benchmark::State& state, const std::string& bytes) {
  LoadBesideCopy(state, bytes, [&] {
    DataTable<T> table;
    const bool clean = DataManager::LoadData<T>("bench", bytes, table);
    benchmark::DoNotOptimize(clean);
    return clean && table.size() == static_cast<size_t>(kDataRows) && table.Get(kDataRows - 1) != nullptr;
  });
}

void BM_WidgetTableLoadVsCopy(benchmark::State& state) {
  DataTableLoadVsCopy<WorldWidgetData>(state, WidgetTableBytes());
}
BENCHMARK(BM_WidgetTableLoadVsCopy)->Unit(benchmark::kMillisecond);

void BM_LevelTableLoadVsCopy(benchmark::State& state) {
  DataTableLoadVsCopy<USER_LEVEL_DATA>(state, LevelTableBytes());
}
BENCHMARK(BM_LevelTableLoadVsCopy)->Unit(benchmark::kMillisecond);

}  // namespace
