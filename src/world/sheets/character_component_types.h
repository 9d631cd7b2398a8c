#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/data_manager.h"
#include "net/messages/world_page_messages.h"
#include "world/sheets/character_component_enums.h"

// What the component type table decides for a sheet of one category: which types are fixed, offered, made on a
// new sheet or shown on a page without saved order, and what a component made from a row holds. Category key 2
// reads the character columns, 0 the custom ones, every other key the world-building ones.
class CharacterComponentTypes {
 public:
  using Row = WORLD_CHARACTER_COMPONENT_TYPE;
  using Table = DataTable<Row>;

  // The client's loaded table.
  static const Table& Loaded();
  // The row of a component type, or null when the table lacks it.
  static const Row* Find(int32_t componentType, const Table& table = Loaded());

  static eCharacterRootType RootTypeFor(const Row& row, int32_t categoryKey);
  // The view flag of the category's column is 1.
  static bool ViewFlagFor(const Row& row, int32_t categoryKey);
  // The picker lists it: switched on, designated or undesignated, with an edit template.
  static bool IsOffered(const Row& row, int32_t categoryKey);
  // A new sheet gets one: switched on, used in the category, with an edit template.
  static bool IsOnNewSheet(const Row& row, int32_t categoryKey);
  // A viewer page without saved order shows one; the MBTI type only when the page carries an MBTI text.
  static bool IsShownWithoutOrder(const Row& row, int32_t categoryKey, bool pageHasMbti);

  // The row's default pairs; translateKeys passes every key through the text table. No pairs when the row has
  // none or its contents are not a pair list.
  static std::vector<WorldCharacterComponentContent> DefaultContents(const Row& row, bool translateKeys);
  // A component of the row's type for the category, keyed `key`, holding the default pairs. Its content text is
  // absent: it was made on the device.
  static WorldCharacterComponent MakeComponent(const Row& row, int32_t categoryKey, int32_t key, bool translateKeys);
};
