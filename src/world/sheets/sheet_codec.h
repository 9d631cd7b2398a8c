#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/world_page_messages.h"
#include "platform/base/result.h"

// One unit of a sheet at a save, in display order: the component it holds and whether it changed since its
// baseline. A component the client cannot show is passed unchanged: it keeps its place in the order record.
struct SheetSaveUnit {
  const WorldCharacterComponent* component = nullptr;
  bool hasDifference = false;
};

// The one reader and writer of a sheet's wire form: the component record (compact JSON of its nine members,
// absent texts as null, content exactly as received), its contents (a JSON list of key/value pairs), the save's
// component list (standard padded Base64 of each record's UTF-8 JSON, joined by ","), its deleted keys (decimal,
// joined by ",") and the page texts derived from the units.
class SheetCodec {
 public:
  // The placeholder title of an update whose name is empty.
  static constexpr std::string_view kTemporaryName = "fablemoor_dj_temporary_name";

  static std::string WriteComponent(const WorldCharacterComponent& component);
  // A record in the form WriteComponent writes; members may be missing (defaults) or in any order.
  static platform::Result<WorldCharacterComponent> ReadComponent(std::string_view json);

  static std::string WriteContents(const std::vector<WorldCharacterComponentContent>& contents);
  // Empty text is an empty list; anything but a list of objects with text members key and value is an error.
  static platform::Result<std::vector<WorldCharacterComponentContent>> ReadContents(std::string_view json);

  static std::string EncodeItem(const WorldCharacterComponent& component);
  static platform::Result<WorldCharacterComponent> DecodeItem(std::string_view item);
  // The items of a save's components text; empty text holds none. One bad item makes the whole text an error.
  static platform::Result<std::vector<WorldCharacterComponent>> DecodeItems(std::string_view components);

  static std::string WriteDeletedKeys(const std::vector<int32_t>& keys);
  // Empty text holds none; anything but decimal keys joined by single commas is an error.
  static platform::Result<std::vector<int32_t>> ReadDeletedKeys(std::string_view text);

  // The MBTI letters of a component: the values of its pairs in order, upper-cased, joined.
  static std::string MbtiLetters(const WorldCharacterComponent& mbti);
  // "[{letters} {description}]" with the description the text of "MBTI_Desc_{letters}".
  static std::string MbtiText(const WorldCharacterComponent& mbti);

  // Fills order, components, components_del, title, intro and content of a save from the units in display order
  // and the positive keys deleted during the visit (others are dropped). The caller sets the page key, the
  // category and the picture address.
  static void EncodeSave(const std::vector<SheetSaveUnit>& units, const std::vector<int32_t>& deletedKeys,
                         bool isUpdate, WorldCharacterUpdateOrCreate_Req& req);
};
