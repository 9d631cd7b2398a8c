#include "platform/text/date_time_reader.h"

#include <cctype>
#include <string>

namespace platform::text {

namespace {

constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number written at [at, at + width); the caller has checked that those are digits.
int Number(std::string_view text, size_t at, size_t width) {
  int n = 0;
  for (size_t i = at; i < at + width; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

Error Wrong(std::string_view text, std::string what) {
  return Fail("not a date and time (" + std::string(kPattern) + "): \"" + std::string(text) + "\": " + what);
}

}  // namespace

Result<LocalDateTime> ReadDateTime(std::string_view text) {
  if (text.size() != kPattern.size())
    return Wrong(
        text, std::to_string(text.size()) + " characters where " + std::to_string(kPattern.size()) + " are expected");
  for (size_t i = 0; i < kPattern.size(); ++i) {
    const char want = kPattern[i];
    const bool digitWanted = std::isalpha(static_cast<unsigned char>(want)) != 0;
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    if (digitWanted ? !isDigit : text[i] != want)
      return Wrong(text, "character " + std::to_string(i + 1) + " should be " +
                             (digitWanted ? std::string("a digit") : "'" + std::string(1, want) + "'"));
  }
  LocalDateTime t;
  t.year = Number(text, 0, 4);
  t.month = Number(text, 5, 2);
  t.day = Number(text, 8, 2);
  t.hour = Number(text, 11, 2);
  t.minute = Number(text, 14, 2);
  t.second = Number(text, 17, 2);
  if (t.year < 1) return Wrong(text, "the year is 0");
  if (t.month < 1 || t.month > 12) return Wrong(text, "no month " + std::to_string(t.month));
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return Wrong(text, "no such day in its month");
  if (t.hour > 23) return Wrong(text, "the hour is past 23");
  if (t.minute > 59) return Wrong(text, "the minute is past 59");
  if (t.second > 59) return Wrong(text, "the second is past 59");
  return t;
}

}  // namespace platform::text
