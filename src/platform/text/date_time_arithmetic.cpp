#include "platform/text/date_time_arithmetic.h"

#include <algorithm>

namespace platform::text {

namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days from 0001-01-01 to a civil date (Howard Hinnant's algorithm, shifted to day 0 = 0001-01-01).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr int64_t kDaysTo0001 = 306;  // day 0 of the algorithm is 0000-03-01
  return era * 146097 + doe - kDaysTo0001;
}

void CivilFromDays(int64_t days, LocalDateTime& t) {
  const int64_t z = days + 306;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  // 0001-01-01 was a Monday.
  t.dayOfWeek = static_cast<int>((days % 7 + 7 + 1) % 7);
}

}  // namespace

int64_t ToMilliseconds(const LocalDateTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return days * kMillisecondsPerDay + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalDateTime FromMilliseconds(int64_t milliseconds) {
  static const int64_t kLargest = ToMilliseconds(kMaxDateTime);
  milliseconds = std::clamp<int64_t>(milliseconds, 0, kLargest);
  LocalDateTime t;
  CivilFromDays(milliseconds / kMillisecondsPerDay, t);
  int64_t rest = milliseconds % kMillisecondsPerDay;
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

LocalDateTime AddMinutes(const LocalDateTime& t, int64_t minutes) {
  return FromMilliseconds(ToMilliseconds(t) + minutes * 60'000);
}

LocalDateTime AddDays(const LocalDateTime& t, int64_t days) {
  return FromMilliseconds(ToMilliseconds(t) + days * kMillisecondsPerDay);
}

int64_t DaysBetweenDates(const LocalDateTime& a, const LocalDateTime& b) {
  return DaysFromCivil(b.year, b.month, b.day) - DaysFromCivil(a.year, a.month, a.day);
}

int CompareDateTime(const LocalDateTime& a, const LocalDateTime& b) {
  const int64_t x = ToMilliseconds(a);
  const int64_t y = ToMilliseconds(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace platform::text
