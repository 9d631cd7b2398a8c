#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/messages/world_list_messages.h"

class WorldNewStateParam;

// The `tag` field of a new world.
namespace world_tag_json {

// For each slot in order, the first tag of the record's tag list with the slot's key; empty slots and keys
// missing from the list add nothing.
std::vector<WorldTagListStructure> GetSelectTagList(const WorldNewStateParam& record);
// The tags as a compact JSON array of {"c_world_tag_key":n,"tag_nm":"..."}: every character outside
// U+0020..U+007E is written as \uXXXX in upper-case hex (characters past U+FFFF as their surrogate pair),
// except the usual two-character escapes; "[]" for none.
std::string ToJson(const std::vector<WorldTagListStructure>& tags);
// One JSON string literal in that form, quotes included. A byte that is no UTF-8 reads as U+FFFD.
std::string Quote(std::string_view text);

}  // namespace world_tag_json
