/*
 * Loads the game tables once and derives two views from them: the distinct mission keys, and the
 * AI image rows grouped by style, part and type. The grouping compares the style and category
 * texts of a row with texts from TxtMgr; the number of the matching text picks the group and the
 * part. The views are built from the id tables and the groups share their rows, so ClearAll
 * empties both before a new load.
 */
#include "content/tables/data_manager.h"

#include <algorithm>

#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace {

constexpr const char* kStyleKeyPrefix = "AIimage_Style_";
constexpr const char* kCategoryKeyPrefix = "AIimage_Category_";
// The text keys and the part lists below share this order: a row whose category equals text 1 goes
// to parts[1], hair. Reordering one without the other files rows in the wrong part.
constexpr int kCategoryCount = 4;  // face, hair, cloth, misc

using CategoryTexts = std::array<std::string, kCategoryCount>;
using CategoryParts = std::array<AiImageTypeMap*, kCategoryCount>;

// Looked up once per table, not once per row.
CategoryTexts TextsOfCategories() {
  CategoryTexts texts;
  for (int i = 0; i < kCategoryCount; ++i) texts[i] = TxtMgr::Get(kCategoryKeyPrefix + std::to_string(i));
  return texts;
}

void FileByCategory(const std::shared_ptr<AIimageData>& row, const CategoryParts& parts, const CategoryTexts& texts) {
  auto category = std::find(texts.begin(), texts.end(), row->category);
  if (category == texts.end()) {
    Debug::LogError(std::string(row->category) + " is not managed!");
    return;
  }
  parts[category - texts.begin()]->GetOrAdd(std::string(row->type)).push_back(row);
}

}  // namespace

DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

std::optional<std::string> DataManager::Fetch(const std::string& assetName, const AssetSource& assets) {
  // Calling an empty std::function would throw, so having no source is treated like a missing
  // asset.
  std::optional<std::string> bytes = assets ? assets(assetName) : std::nullopt;
  if (!bytes) Debug::LogError(platform::text::Format("Table:{0} is not among the assets.", assetName));
  return bytes;
}

void DataManager::LogDuplicate(std::string_view assetName, int32_t id) {
  Debug::LogError(platform::text::Format("Table:{0}에 중복된 키:{1}가 있습니다.", assetName, id));
}

void DataManager::LogCut(std::string_view assetName, int32_t rowsRead, int32_t count, const std::string& why) {
  Debug::LogError(platform::text::Format("Table:{0} is cut short: {1} of {2} rows read, the rest are missing ({3}).",
                                         assetName, rowsRead, count, why));
}

void DataManager::LoadAllData(const AssetSource& assets) {
  if (isLoaded_) return;
  LoadData("ui_data", uiData_, assets);
  LoadData("photo_card_data", photoCardData_, assets);
  LoadData("achievement_data", achievementData_, assets);
  LoadData("mission_data", missionData_, assets);
  LoadData("user_level_data", userLevelData_, assets);
  LoadData("world_level_data", worldLevelData_, assets);
  LoadData("ai_image_data", aiImageData_, assets);
  LoadData("ai_image_exclude_data", aiImageExcludeData_, assets);
  LoadData("world_character_component_type", worldCharacterComponentTypeData_, assets);
  LoadData("world_widget_data", worldWidgetData_, assets);
  BuildAchievementKeys();
  BuildAiImageGroups();
  // Set even when an asset was missing or cut short, so later calls do not try again until
  // ClearAll.
  isLoaded_ = true;
}

void DataManager::ClearAll() {
  uiData_.Clear();
  photoCardData_.Clear();
  achievementData_.Clear();
  missionData_.Clear();
  userLevelData_.Clear();
  worldLevelData_.Clear();
  aiImageData_.Clear();
  aiImageExcludeData_.Clear();
  worldCharacterComponentTypeData_.Clear();
  worldWidgetData_.Clear();
  worldThemeData_.Clear();
  worldPackageData_.Clear();
  achievementKeys_.clear();
  // BuildAiImageGroups only appends; without this reset a reload would put the new rows behind the
  // old ones.
  for (auto& group : aiGroups_) group = AiImageStyleGroup{};
  isLoaded_ = false;
}

void DataManager::BuildAchievementKeys() {
  achievementKeys_.clear();
  for (const auto& [id, row] : achievementData_) {
    // The linear search keeps the keys in order of first appearance: 5, 3, 5, 7 gives 5, 3, 7.
    if (std::find(achievementKeys_.begin(), achievementKeys_.end(), row->mission_key) == achievementKeys_.end()) {
      achievementKeys_.push_back(row->mission_key);
    }
  }
}

void DataManager::BuildAiImageGroups() {
  std::array<std::string, kAiStyleGroupCount> styleTexts;
  for (int i = 0; i < kAiStyleGroupCount; ++i) styleTexts[i] = TxtMgr::Get(kStyleKeyPrefix + std::to_string(i));
  const CategoryTexts categories = TextsOfCategories();
  for (const auto& [id, row] : aiImageData_) {
    auto style = std::find(styleTexts.begin(), styleTexts.end(), row->style);
    if (style == styleTexts.end()) {
      Debug::LogError(std::string(row->style) + " is not managed!");
      continue;
    }
    AiImageStyleGroup& group = aiGroups_[style - styleTexts.begin()];
    FileByCategory(row, {&group.face, &group.hair, &group.cloth, &group.misc}, categories);
  }
}

void DataManager::SetData(const std::shared_ptr<::AIimageData>& row, AiImageTypeMap& face, AiImageTypeMap& hair,
                          AiImageTypeMap& cloth, AiImageTypeMap& misc) {
  // Looks the four texts up on each call and ignores the row's style, which the caller settles by
  // the parts it passes.
  FileByCategory(row, {&face, &hair, &cloth, &misc}, TextsOfCategories());
}

const AiImageStyleGroup& DataManager::AiImageStyle(int style) const {
  // Static, so the reference returned for a number such as 7 or -1 stays valid after the call.
  static const AiImageStyleGroup kEmpty;
  return style >= 0 && style < kAiStyleGroupCount ? aiGroups_[style] : kEmpty;
}
