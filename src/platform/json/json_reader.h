#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

namespace msg {

// Reads JSON text into a record by field name, leniently: keys that name no field are ignored, a
// missing key keeps the field's initial value, null counts as missing for texts, records and
// arrays; a number in text form is taken as a number and a number as text. Anything else of the
// wrong type, or text that is not JSON, makes the whole reply unreadable: an error that says why. With `required`
// named, a text whose object does not hold that member as an object is unreadable too.
platform::Result<void> ReadJson(std::string_view text, Record& into, std::string_view required = {});

// Reads JSON text as a flat map of text values; an error when it is not such a map.
platform::Result<std::map<std::string, std::string>> ReadFlatMap(std::string_view text);

// How a writer puts an empty text: as "" or as null, the way a reader takes a text the record never had.
enum class EmptyText { AsText, AsNull };

// Writes a record's fields as a JSON object in declaration order.
std::string WriteJson(Record& record, EmptyText emptyText = EmptyText::AsText);

}  // namespace msg
