#pragma once

#include <string_view>

#include "platform/base/result.h"
#include "platform/text/date_format.h"

namespace platform::text {

// Reads a date and time written "yyyy-MM-dd HH:mm:ss" (as servers send them): exactly that many digits and
// separators, a year from 1 to 9999 and every field in range for its month (29 February only in leap
// years). Anything else is an error that says what was wrong. The day of the week is left to be worked out.
Result<LocalDateTime> ReadDateTime(std::string_view text);

}  // namespace platform::text
