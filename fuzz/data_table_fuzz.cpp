// Reading arbitrary bytes as the data tables: never a crash, whatever the bytes. The first byte picks the one
// table that reads the rest, so that each run costs one reading.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

namespace {

// The tables a full load reads.
constexpr std::string_view kTables[] = {"ui_data",          "photo_card_data",       "achievement_data",
                                        "mission_data",     "user_level_data",       "world_level_data",
                                        "ai_image_data",    "ai_image_exclude_data", "world_character_component_type",
                                        "world_widget_data"};
constexpr size_t kTableCount = sizeof kTables / sizeof kTables[0];

// Style and category texts that short strings in the input can match, so the AI grouping runs too.
void SetTexts() {
  TxtMgr::SetTable({{"AIimage_Style_0", ""},
                    {"AIimage_Style_1", "a"},
                    {"AIimage_Category_0", ""},
                    {"AIimage_Category_1", "b"},
                    {"AIimage_Category_2", "c"},
                    {"AIimage_Category_3", "d"}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool texts_set = (SetTexts(), true);
  (void)texts_set;
  if (size < 1) return 0;
  Debug::Capture quiet;
  const size_t pick = data[0] % (kTableCount + 1);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (pick == kTableCount) {
    // A second read into the same table meets every id again.
    DataTable<WorldWidgetData> widgets;
    DataManager::LoadData<WorldWidgetData>("fuzz", bytes, widgets);
    DataManager::LoadData<WorldWidgetData>("fuzz", bytes, widgets);
    return 0;
  }
  // Every other table is an empty one, which reads without a word.
  DataManager dm;
  dm.LoadAllData([&](const std::string& name) {
    return std::optional<std::string>(name == kTables[pick] ? std::string(bytes) : std::string(4, '\0'));
  });
  return 0;
}
