#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/json/message_fields.h"

namespace msg {

// A request's fields as form fields: one per field, named like it, in declaration order; ints in
// decimal, texts as they are.
std::vector<std::pair<std::string, std::string>> FormFields(Record& request);

}  // namespace msg
