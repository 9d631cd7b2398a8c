// Reading the packed tables, beside a plain copy of the same bytes: the copy is the floor any reader pays.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/tables/data_manager.h"
#include "core/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/tables/table_writer.h"

namespace {

constexpr int kTextKeys = 20'000;
constexpr int kDataRows = 100'000;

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
    std::vector<WorldWidgetData> rows(kDataRows);
    for (int i = 0; i < kDataRows; ++i) {
      WorldWidgetData& r = rows[i];
      r.id = i, r.item_key = 20000 + i, r.price = 300, r.name = "달력 위젯 " + std::to_string(i);
      r.db_name = "calendar", r.template_name = "UI_Widget_Calendar", r.image = "widget/calendar_bg";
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

void CopyBytes(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    std::string copy(bytes.size(), '\0');
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_TextTableLoad(benchmark::State& state) {
  const std::string& bytes = TextTableBytes();
  Debug::Capture quiet;
  for (auto _ : state) {
    TxtMgr::Clear();
    benchmark::DoNotOptimize(TxtMgr::AddFromBytes("Strings-ko", bytes));
  }
  TxtMgr::Clear();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TextTableLoad)->Unit(benchmark::kMillisecond);

void BM_TextTableCopy(benchmark::State& state) { CopyBytes(state, TextTableBytes()); }
BENCHMARK(BM_TextTableCopy)->Unit(benchmark::kMillisecond);

template <class T>
void LoadTable(benchmark::State& state, const std::string& bytes) {
  Debug::Capture quiet;
  for (auto _ : state) {
    DataTable<T> table;
    benchmark::DoNotOptimize(DataManager::LoadData<T>("bench", bytes, table));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_WidgetTableLoad(benchmark::State& state) { LoadTable<WorldWidgetData>(state, WidgetTableBytes()); }
BENCHMARK(BM_WidgetTableLoad)->Unit(benchmark::kMillisecond);

void BM_WidgetTableCopy(benchmark::State& state) { CopyBytes(state, WidgetTableBytes()); }
BENCHMARK(BM_WidgetTableCopy)->Unit(benchmark::kMillisecond);

void BM_LevelTableLoad(benchmark::State& state) { LoadTable<USER_LEVEL_DATA>(state, LevelTableBytes()); }
BENCHMARK(BM_LevelTableLoad)->Unit(benchmark::kMillisecond);

void BM_LevelTableCopy(benchmark::State& state) { CopyBytes(state, LevelTableBytes()); }
BENCHMARK(BM_LevelTableCopy)->Unit(benchmark::kMillisecond);

}  // namespace
