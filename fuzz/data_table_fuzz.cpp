// Reading arbitrary bytes as every data table: never a crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tables/data_manager.h"
#include "core/texts/txt_mgr.h"
#include "platform/log/debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Debug::Capture quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // Style and category texts that short strings in the input can match, so the AI grouping runs too.
  TxtMgr::SetTable({{"AIimage_Style_0", ""},
                    {"AIimage_Style_1", "a"},
                    {"AIimage_Category_0", ""},
                    {"AIimage_Category_1", "b"},
                    {"AIimage_Category_2", "c"},
                    {"AIimage_Category_3", "d"}});
  // Every table reads the same bytes, each by its own layout.
  DataManager dm;
  dm.LoadAllData([&](const std::string&) { return std::optional<std::string>(bytes); });
  // A second read into the same tables meets every id again.
  DataTable<WorldWidgetData> widgets;
  DataManager::LoadData<WorldWidgetData>("fuzz", bytes, widgets);
  DataManager::LoadData<WorldWidgetData>("fuzz", bytes, widgets);
  TxtMgr::Clear();
  return 0;
}
