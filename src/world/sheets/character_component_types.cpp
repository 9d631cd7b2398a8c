/*
 * Answers questions about a component type's table row for a given sheet category and builds new
 * components from that row. RootTypeFor and ViewFlagFor pick the category's column, and the Is...
 * checks build on them, so a change to the column choice reaches every check. MakeComponent joins
 * the root type with the pairs from DefaultContents.
 */
#include "world/sheets/character_component_types.h"

#include "content/texts/txt_mgr.h"
#include "world/sheets/sheet_codec.h"

namespace {

constexpr int32_t kCharacterCategory = static_cast<int32_t>(eWorldDetailCategory::Character);
constexpr int32_t kCustomCategory = static_cast<int32_t>(eWorldDetailCategory::Custom);

}  // namespace

const CharacterComponentTypes::Table& CharacterComponentTypes::Loaded() {
  return DataManager::Instance().WorldCharacterComponentTypeData();
}

const CharacterComponentTypes::Row* CharacterComponentTypes::Find(int32_t componentType, const Table& table) {
  const auto* row = table.Find(componentType);
  // Two checks are needed: the id may be missing, or its entry may hold no row.
  return row && *row ? row->get() : nullptr;
}

// For a Place sheet, key 3, a type_world_building of 2 gives Undesignation.
eCharacterRootType CharacterComponentTypes::RootTypeFor(const Row& row, int32_t categoryKey) {
  const int32_t root = categoryKey == kCharacterCategory ? row.type_character
                       : categoryKey == kCustomCategory  ? row.type_custom
                                                         : row.type_world_building;
  return static_cast<eCharacterRootType>(root);
}

bool CharacterComponentTypes::ViewFlagFor(const Row& row, int32_t categoryKey) {
  const int32_t flag = categoryKey == kCharacterCategory ? row.character_view
                       : categoryKey == kCustomCategory  ? row.custom_view
                                                         : row.world_building_view;
  return flag == 1;
}

// Stricter than IsOnNewSheet by one case: a Fixity row comes with a new sheet but cannot be
// picked.
bool CharacterComponentTypes::IsOffered(const Row& row, int32_t categoryKey) {
  const eCharacterRootType root = RootTypeFor(row, categoryKey);
  return row.show_yn != 0 && root != eCharacterRootType::Fixity && root != eCharacterRootType::NotUsed &&
         !row.edit_template.empty();
}

bool CharacterComponentTypes::IsOnNewSheet(const Row& row, int32_t categoryKey) {
  return row.show_yn != 0 && RootTypeFor(row, categoryKey) != eCharacterRootType::NotUsed && !row.edit_template.empty();
}

bool CharacterComponentTypes::IsShownWithoutOrder(const Row& row, int32_t categoryKey, bool pageHasMbti) {
  // A view flag of 1 is not enough: a row with show_yn 0 stays hidden.
  if (!IsOnNewSheet(row, categoryKey) || !ViewFlagFor(row, categoryKey)) return false;
  return row.id != static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Mbti) || pageHasMbti;
}

std::vector<WorldCharacterComponentContent> CharacterComponentTypes::DefaultContents(const Row& row,
                                                                                     bool translateKeys) {
  auto pairs = SheetCodec::ReadContents(row.content);
  if (!pairs) return {};
  // Only keys are translated, in the local list; values and the table row stay as they were.
  if (translateKeys)
    for (WorldCharacterComponentContent& pair : *pairs) pair.key = TxtMgr::Get(pair.key);
  return std::move(pairs).value();
}

WorldCharacterComponent CharacterComponentTypes::MakeComponent(const Row& row, int32_t categoryKey, int32_t key,
                                                               bool translateKeys) {
  WorldCharacterComponent c;
  c.wc_component_key = key;
  // type takes the category's root type and component_type the row id; both are int32_t, so the
  // compiler would not catch a swap.
  c.type = static_cast<int32_t>(RootTypeFor(row, categoryKey));
  c.component_type = row.id;
  c.title = std::string(row.title);
  c.contentList = DefaultContents(row, translateKeys);
  return c;
}
