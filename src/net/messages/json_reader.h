#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "net/messages/message_fields.h"

namespace msg {

// Reads JSON text into a record by field name, leniently: keys that name no field are ignored, a
// missing key keeps the field's initial value, null counts as missing for texts, records and
// arrays; a number in text form is taken as a number and a number as text. Anything else of the
// wrong type, or text that is not JSON, makes the whole reply unreadable: false, with the reason.
bool ReadJson(std::string_view text, Record& into, std::string* error = nullptr);

// Reads JSON text as a flat map of text values; nothing when it is not such a map (the reason
// goes to error).
std::optional<std::map<std::string, std::string>> ReadFlatMap(std::string_view text, std::string* error = nullptr);

// Writes a record's fields as a JSON object in declaration order.
std::string WriteJson(Record& record);

}  // namespace msg
