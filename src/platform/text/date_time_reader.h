#pragma once

#include <string_view>

#include "platform/base/result.h"
#include "platform/text/date_format.h"

namespace platform::text {

// Readers of dates and times written in one exact form: exactly that many digits and separators, a year from 1 to
// 9999 and every field in range for its month (29 February only in leap years). Anything else is an error that says
// what was wrong. The day of the week is left to be worked out; fields the form lacks stay 0.

// "yyyy-MM-dd HH:mm:ss", as servers send them (local time).
Result<LocalDateTime> ReadDateTime(std::string_view text);
// "yyyy-MM-dd".
Result<LocalDateTime> ReadDate(std::string_view text);
// "yyyy-MM-dd hh:mm tt" in the invariant culture: the hour 01 to 12 and "AM" or "PM" in either case
// (12 AM is midnight, 12 PM noon).
Result<LocalDateTime> ReadDateTime12(std::string_view text);

}  // namespace platform::text
