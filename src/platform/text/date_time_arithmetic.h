#pragma once

#include <cstdint>

#include "platform/text/date_format.h"

namespace platform::text {

// The largest date and time a value may hold (the last millisecond of 9999-12-31): what stands for "never".
inline constexpr LocalDateTime kMaxDateTime{9999, 12, 31, 23, 59, 59, 999, -1};

// Milliseconds since 0001-01-01 00:00:00.000 in the proleptic Gregorian calendar; the day of the week is ignored.
int64_t ToMilliseconds(const LocalDateTime& t);
// The date and time that many milliseconds after 0001-01-01, kept between that day and kMaxDateTime; the day of
// the week is filled in.
LocalDateTime FromMilliseconds(int64_t milliseconds);
LocalDateTime AddMinutes(const LocalDateTime& t, int64_t minutes);
LocalDateTime AddDays(const LocalDateTime& t, int64_t days);
// Whole calendar days from a's date to b's date (times of day are not looked at): 1 from today to tomorrow.
int64_t DaysBetweenDates(const LocalDateTime& a, const LocalDateTime& b);
// Negative, zero or positive as a is earlier than, the same moment as or later than b.
int CompareDateTime(const LocalDateTime& a, const LocalDateTime& b);

}  // namespace platform::text
