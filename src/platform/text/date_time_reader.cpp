#include "platform/text/date_time_reader.h"

#include <cctype>
#include <string>

namespace platform::text {

namespace {

constexpr std::string_view kDateTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
constexpr std::string_view kDateTime12Pattern = "yyyy-MM-dd hh:mm tt";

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

bool SameLetterIgnoringCase(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Reads text in pattern, whose letters stand for digits except "tt", the designator "AM" or "PM". Fields:
// y year, M month, d day, H hour of 24, h hour of 12, m minute, s second.
Result<LocalDateTime> ReadExact(std::string_view text, std::string_view pattern) {
  const auto wrong = [&](const std::string& what) -> Error {
    return Fail("not a date and time (" + std::string(pattern) + "): \"" + std::string(text) + "\": " + what);
  };
  if (text.size() != pattern.size())
    return wrong(std::to_string(text.size()) + " characters where " + std::to_string(pattern.size()) + " are expected");
  LocalDateTime t;
  t.year = 0;
  t.month = 0;
  t.day = 0;
  int hour12 = -1;
  bool pm = false;
  size_t i = 0;
  while (i < pattern.size()) {
    const char want = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == want) ++run;
    if (want == 't') {
      const std::string_view got = text.substr(i, run);
      if (run != 2 || !SameLetterIgnoringCase(got[1], 'M') ||
          !(SameLetterIgnoringCase(got[0], 'A') || SameLetterIgnoringCase(got[0], 'P')))
        return wrong("character " + std::to_string(i + 1) + " should start \"AM\" or \"PM\"");
      pm = SameLetterIgnoringCase(got[0], 'P');
    } else if (std::isalpha(static_cast<unsigned char>(want)) != 0) {
      for (size_t k = i; k < i + run; ++k)
        if (text[k] < '0' || text[k] > '9') return wrong("character " + std::to_string(k + 1) + " should be a digit");
      const int n = Number(text, i, run);
      switch (want) {
        case 'y':
          t.year = n;
          break;
        case 'M':
          t.month = n;
          break;
        case 'd':
          t.day = n;
          break;
        case 'H':
          t.hour = n;
          break;
        case 'h':
          hour12 = n;
          break;
        case 'm':
          t.minute = n;
          break;
        case 's':
          t.second = n;
          break;
        default:
          break;
      }
    } else {
      for (size_t k = i; k < i + run; ++k)
        if (text[k] != want)
          return wrong("character " + std::to_string(k + 1) + " should be '" + std::string(1, want) + "'");
    }
    i += run;
  }
  if (t.year < 1) return wrong("the year is 0");
  if (t.month < 1 || t.month > 12) return wrong("no month " + std::to_string(t.month));
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return wrong("no such day in its month");
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return wrong("the hour is not 01 to 12");
    t.hour = hour12 % 12 + (pm ? 12 : 0);
  }
  if (t.hour > 23) return wrong("the hour is past 23");
  if (t.minute > 59) return wrong("the minute is past 59");
  if (t.second > 59) return wrong("the second is past 59");
  return t;
}

}  // namespace

Result<LocalDateTime> ReadDateTime(std::string_view text) { return ReadExact(text, kDateTimePattern); }

Result<LocalDateTime> ReadDate(std::string_view text) { return ReadExact(text, kDatePattern); }

Result<LocalDateTime> ReadDateTime12(std::string_view text) { return ReadExact(text, kDateTime12Pattern); }

}  // namespace platform::text
