#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/world_page_messages.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/sheet_order.h"
#include "world/sheets/temporary_key_counter.h"

// A sheet as an editor opens it from a check reply.
struct LoadedSheet {
  int32_t pageKey = 0;     // the reply's world_list_detail_key
  int32_t listKey = 0;     // the reply's world_list_key
  int32_t catalogKey = 0;  // the reply's catalog_key
  SheetOrder order;        // the order record as loaded: the reference for a changed order
  // The units' components in display order, with their contents read. Components the client cannot show
  // (IsShowable false) stand at their place, to be saved unchanged.
  std::vector<WorldCharacterComponent> components;
  bool isDefault = false;        // no order record: the category's default components
  bool mbtiCarriedOver = false;  // migration took the MBTI letters from the page text
};

// Reads check replies and component lists into sheets: contents from their texts, the order record applied,
// default components for a sheet without one, and pages written before sheets carried over into components.
class SheetLoader {
 public:
  using Table = CharacterComponentTypes::Table;

  // The editors' load of a check reply for a page of the category. Default components take keys from the
  // counter, so the picks of the same visit continue it.
  static LoadedSheet LoadCheckReply(const WorldCharacterComponents_Ack& reply, int32_t categoryKey,
                                    TemporaryKeyCounter& keys, const Table& table = CharacterComponentTypes::Loaded());

  // One component per row that a new sheet of the category gets, in table order, keyed from the counter.
  static std::vector<WorldCharacterComponent> DefaultComponents(int32_t categoryKey, TemporaryKeyCounter& keys,
                                                                const Table& table = CharacterComponentTypes::Loaded());

  // Fills contentList from the content text; a text that is not a pair list leaves it empty, marks the component
  // unreadable and logs its key.
  static void ReadContents(WorldCharacterComponent& component);

  // Carries the single fields of a page written before sheets over into its empty components; forced components
  // count as changed. True when the MBTI letters were carried over.
  static bool Migrate(std::vector<WorldCharacterComponent>& components, const WorldListDetailStructure& page,
                      const Table& table = CharacterComponentTypes::Loaded());

  // The components the order names, in its order, taken out of `from`; names that are not integers or name no
  // component are skipped.
  static std::vector<WorldCharacterComponent> TakeOrdered(const SheetOrder& order,
                                                          std::vector<WorldCharacterComponent>& from);

  // The client has an edit unit for the component's type and could read its contents; the editors keep any other
  // component in its place, unchanged.
  static bool IsShowable(const WorldCharacterComponent& component,
                         const Table& table = CharacterComponentTypes::Loaded());

  // The media kind of a stored file by its name: 2 for a video, 1 for anything else.
  static int32_t MediaKindOf(std::string_view fileName);
};
