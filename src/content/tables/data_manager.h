#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/data_rows.h"
#include "content/tables/table_block.h"
#include "content/tables/table_dictionary.h"

// Rows are shared with the features that show them; they may set the run-time fields (isPaid, weight,
// isPaid_Mod), nothing else.
template <class T>
using DataTable = TableDictionary<int32_t, std::shared_ptr<T>>;

// One part of one AI image style: option rows by their type text, in file order.
using AiImageTypeMap = TableDictionary<std::string, std::vector<std::shared_ptr<AIimageData>>>;

// The four parts of one style, read together by the AI image maker.
struct AiImageStyleGroup {
  AiImageTypeMap face;
  AiImageTypeMap hair;
  AiImageTypeMap cloth;
  AiImageTypeMap misc;
};

// The static game data: ten binary tables from the bundles, read once at start-up after the texts (the AI image
// split compares with texts) and kept until a restart clears them.
class DataManager {
 public:
  // The bytes of a named asset, or nothing when there is no such asset.
  using AssetSource = std::function<std::optional<std::string>(const std::string& assetName)>;
  static constexpr int kAiStyleGroupCount = 7;  // common, then styles 1 to 6

  // The one instance of the client. Tests may make their own.
  static DataManager& Instance();

  // Reads every table through `assets` unless they are loaded already.
  void LoadAllData(const AssetSource& assets);
  void ClearAll();
  bool isLoaded() const { return isLoaded_; }

  // Reads one table asset into `table`. A missing asset leaves the table as it is. A duplicate id is logged and
  // the first row kept; a table that ends early keeps the rows read whole and logs the rest as missing.
  template <class T>
  static void LoadData(const std::string& assetName, DataTable<T>& table, const AssetSource& assets);
  // The same over bytes in hand. False when a row was skipped or missing.
  template <class T>
  static bool LoadData(std::string_view assetName, std::string_view bytes, DataTable<T>& table);

  // Files one AI image row under its type text in the part that its category names.
  static void SetData(const std::shared_ptr<::AIimageData>& row, AiImageTypeMap& face, AiImageTypeMap& hair,
                      AiImageTypeMap& cloth, AiImageTypeMap& misc);

  const DataTable<UI_DATA>& uiData() const { return uiData_; }
  const DataTable<::PhotoCardData>& PhotoCardData() const { return photoCardData_; }
  const DataTable<ACHIEVEMENT_DATA>& AchievementData() const { return achievementData_; }
  const DataTable<MISSION_DATA>& MissionData() const { return missionData_; }
  const DataTable<USER_LEVEL_DATA>& UserLevelData() const { return userLevelData_; }
  const DataTable<WORLD_LEVEL_DATA>& WorldLevelData() const { return worldLevelData_; }
  const DataTable<::AIimageData>& AIimageData() const { return aiImageData_; }
  const DataTable<AI_IMAGE_EXCLUDE_DATA>& AiImageExcludeData() const { return aiImageExcludeData_; }
  const DataTable<WORLD_CHARACTER_COMPONENT_TYPE>& WorldCharacterComponentTypeData() const {
    return worldCharacterComponentTypeData_;
  }
  const DataTable<::WorldWidgetData>& WorldWidgetData() const { return worldWidgetData_; }
  const DataTable<WORLD_THEME_DATA>& WorldThemetData() const { return worldThemeData_; }
  const DataTable<::WorldPackageData>& WorldPackageData() const { return worldPackageData_; }

  // Distinct mission keys of the achievements, in order of first appearance.
  const std::vector<int32_t>& AchievementKeys() const { return achievementKeys_; }

  // 0 is the common group, 1 to 6 the styles; any other number gives an empty group.
  const AiImageStyleGroup& AiImageStyle(int style) const;

  const AiImageTypeMap& AiFaceDataCommon() const { return aiGroups_[0].face; }
  const AiImageTypeMap& AiHairDataCommon() const { return aiGroups_[0].hair; }
  const AiImageTypeMap& AiClothDataCommon() const { return aiGroups_[0].cloth; }
  const AiImageTypeMap& AiMiscDataCommon() const { return aiGroups_[0].misc; }
  const AiImageTypeMap& AiFaceDataStyle_1() const { return aiGroups_[1].face; }
  const AiImageTypeMap& AiHairDataStyle_1() const { return aiGroups_[1].hair; }
  const AiImageTypeMap& AiClothDataStyle_1() const { return aiGroups_[1].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_1() const { return aiGroups_[1].misc; }
  const AiImageTypeMap& AiFaceDataStyle_2() const { return aiGroups_[2].face; }
  const AiImageTypeMap& AiHairDataStyle_2() const { return aiGroups_[2].hair; }
  const AiImageTypeMap& AiClothDataStyle_2() const { return aiGroups_[2].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_2() const { return aiGroups_[2].misc; }
  const AiImageTypeMap& AiFaceDataStyle_3() const { return aiGroups_[3].face; }
  const AiImageTypeMap& AiHairDataStyle_3() const { return aiGroups_[3].hair; }
  const AiImageTypeMap& AiClothDataStyle_3() const { return aiGroups_[3].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_3() const { return aiGroups_[3].misc; }
  const AiImageTypeMap& AiFaceDataStyle_4() const { return aiGroups_[4].face; }
  const AiImageTypeMap& AiHairDataStyle_4() const { return aiGroups_[4].hair; }
  const AiImageTypeMap& AiClothDataStyle_4() const { return aiGroups_[4].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_4() const { return aiGroups_[4].misc; }
  const AiImageTypeMap& AiFaceDataStyle_5() const { return aiGroups_[5].face; }
  const AiImageTypeMap& AiHairDataStyle_5() const { return aiGroups_[5].hair; }
  const AiImageTypeMap& AiClothDataStyle_5() const { return aiGroups_[5].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_5() const { return aiGroups_[5].misc; }
  const AiImageTypeMap& AiFaceDataStyle_6() const { return aiGroups_[6].face; }
  const AiImageTypeMap& AiHairDataStyle_6() const { return aiGroups_[6].hair; }
  const AiImageTypeMap& AiClothDataStyle_6() const { return aiGroups_[6].cloth; }
  const AiImageTypeMap& AiMiscDataStyle_6() const { return aiGroups_[6].misc; }

 private:
  static std::optional<std::string> Fetch(const std::string& assetName, const AssetSource& assets);
  static void LogDuplicate(std::string_view assetName, int32_t id);
  static void LogCut(std::string_view assetName, int32_t rowsRead, int32_t count, const std::string& why);
  template <class T>
  static bool LoadOwned(std::string_view assetName, std::string bytes, DataTable<T>& table);
  void BuildAchievementKeys();
  void BuildAiImageGroups();

  DataTable<UI_DATA> uiData_;
  DataTable<::PhotoCardData> photoCardData_;
  DataTable<ACHIEVEMENT_DATA> achievementData_;
  DataTable<MISSION_DATA> missionData_;
  DataTable<USER_LEVEL_DATA> userLevelData_;
  DataTable<WORLD_LEVEL_DATA> worldLevelData_;
  DataTable<::AIimageData> aiImageData_;
  DataTable<AI_IMAGE_EXCLUDE_DATA> aiImageExcludeData_;
  DataTable<WORLD_CHARACTER_COMPONENT_TYPE> worldCharacterComponentTypeData_;
  DataTable<::WorldWidgetData> worldWidgetData_;
  DataTable<WORLD_THEME_DATA> worldThemeData_;
  DataTable<::WorldPackageData> worldPackageData_;
  std::vector<int32_t> achievementKeys_;
  std::array<AiImageStyleGroup, kAiStyleGroupCount> aiGroups_;
  bool isLoaded_ = false;
};

template <class T>
void DataManager::LoadData(const std::string& assetName, DataTable<T>& table, const AssetSource& assets) {
  if (std::optional<std::string> bytes = Fetch(assetName, assets)) LoadOwned<T>(assetName, std::move(*bytes), table);
}

template <class T>
bool DataManager::LoadData(std::string_view assetName, std::string_view bytes, DataTable<T>& table) {
  return LoadOwned<T>(assetName, std::string(bytes), table);
}

template <class T>
bool DataManager::LoadOwned(std::string_view assetName, std::string bytes, DataTable<T>& table) {
  // The rows and the bytes their texts view live in one block; each handed-out row pointer shares it.
  auto block = std::make_shared<TableBlock<T>>();
  block->bytes = std::move(bytes);
  TableRowReader rowReader(block->bytes, block->repaired);
  TableReader& reader = rowReader.reader();
  const int32_t count = reader.ReadInt32();
  if (!reader.ok()) {
    LogCut(assetName, 0, 0, reader.error());
    return false;
  }
  if (count < 1) return true;
  // A row takes at least its four-byte id, so a count past that is a lie and must not size anything.
  const size_t bound = std::min<size_t>(static_cast<size_t>(count), reader.remaining() / 4);
  table.Reserve(table.size() + bound);
  std::vector<T>& rows = block->rows;
  rows.reserve(bound);
  std::string cut;
  for (int32_t row = 0; row < count; ++row) {
    T& data = rows.emplace_back();
    data.T::Load(rowReader);
    if (!reader.ok()) {
      rows.pop_back();
      cut = reader.error();
      break;
    }
  }
  bool clean = true;
  for (T& data : rows) {
    if (!table.TryAdd(data.id, std::shared_ptr<T>(block, &data))) {
      LogDuplicate(assetName, data.id);
      clean = false;
    }
  }
  if (!cut.empty()) {
    LogCut(assetName, static_cast<int32_t>(rows.size()), count, cut);
    return false;
  }
  return clean;
}
