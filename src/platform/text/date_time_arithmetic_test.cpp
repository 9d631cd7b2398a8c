#include "platform/text/date_time_arithmetic.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/date_format.h"
#include "platform/text/half_even_rounding.h"

namespace platform::text {
namespace {

std::string Written(const LocalDateTime& t) { return FormatDate(t, "yyyy-MM-dd HH:mm:ss.fff dddd"); }

TEST(DateTimeArithmeticTest, MinutesAndDaysCrossDaysMonthsAndYears) {
  struct Case {
    const char* why;
    LocalDateTime from;
    int64_t minutes;
    const char* expected;
  };
  const Case cases[] = {
      {"a minute before midnight", {2025, 3, 7, 23, 59, 0, 0}, 1, "2025-03-08 00:00:00.000 토요일"},
      {"into a leap day", {2024, 2, 28, 23, 30, 0, 0}, 60, "2024-02-29 00:30:00.000 목요일"},
      {"new year", {2024, 12, 31, 23, 59, 59, 999}, 1, "2025-01-01 00:00:59.999 수요일"},
      {"backwards over a month", {2025, 3, 1, 0, 0, 0, 0}, -1, "2025-02-28 23:59:00.000 금요일"},
      {"ten days", {2025, 3, 7, 15, 25, 0, 0}, 10 * 24 * 60, "2025-03-17 15:25:00.000 월요일"},
      {"kept at the largest", {9999, 12, 31, 23, 59, 0, 0}, 5, "9999-12-31 23:59:59.999 금요일"},
      {"kept at the first day", {1, 1, 1, 0, 0, 0, 0}, -5, "0001-01-01 00:00:00.000 월요일"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Written(AddMinutes(c.from, c.minutes)), c.expected);
  }
  EXPECT_EQ(Written(AddDays({2024, 2, 28, 10, 0, 0, 0}, 366)), "2025-02-28 10:00:00.000 금요일");
}

TEST(DateTimeArithmeticTest, WholeCalendarDaysIgnoreTheTimeOfDay) {
  const LocalDateTime lateToday{2025, 3, 7, 23, 59, 59, 999};
  EXPECT_EQ(DaysBetweenDates(lateToday, {2025, 3, 8, 0, 0, 0, 0}), 1);
  EXPECT_EQ(DaysBetweenDates(lateToday, {2025, 3, 7, 0, 0, 0, 0}), 0);
  EXPECT_EQ(DaysBetweenDates(lateToday, {2025, 3, 4, 12, 0, 0, 0}), -3);
  EXPECT_EQ(DaysBetweenDates({2024, 1, 1, 0, 0, 0, 0}, {2025, 1, 1, 0, 0, 0, 0}), 366);
}

TEST(DateTimeArithmeticTest, ComparesMomentsAndTheLargestComesLast) {
  const LocalDateTime a{2025, 3, 7, 9, 7, 0, 0};
  EXPECT_LT(CompareDateTime(a, AddMinutes(a, 1)), 0);
  EXPECT_GT(CompareDateTime(AddMinutes(a, 1), a), 0);
  EXPECT_EQ(CompareDateTime(a, LocalDateTime{2025, 3, 7, 9, 7, 0, 0, 5}), 0);
  EXPECT_LT(CompareDateTime({9999, 12, 31, 23, 59, 59, 998}, kMaxDateTime), 0);
  EXPECT_EQ(FormatDate(kMaxDateTime, "yyyy-MM-dd HH:mm:00"), "9999-12-31 23:59:00");
  // Written and read back through milliseconds, every field survives.
  EXPECT_EQ(Written(FromMilliseconds(ToMilliseconds(kMaxDateTime))), "9999-12-31 23:59:59.999 금요일");
}

TEST(HalfEvenRoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {{12.5, 12},   {87.5, 88}, {0.5, 0},   {1.5, 2},  {2.5, 2},   {25, 25},    {33.333, 33},
                        {66.667, 67}, {49.5, 50}, {50.5, 50}, {-0.5, 0}, {-1.5, -2}, {99.5, 100}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfToEven(c.value), c.expected);
  }
  // The shares of counts 1 and 7 out of 8.
  EXPECT_EQ(RoundHalfToEven(1.0 / 8 * 100), 12);
  EXPECT_EQ(RoundHalfToEven(7.0 / 8 * 100), 88);
}

}  // namespace
}  // namespace platform::text
