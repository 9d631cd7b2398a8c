#include "platform/text/date_format.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

// 2024-03-09 07:05:03.007, a Saturday.
constexpr LocalDateTime kMorning{2024, 3, 9, 7, 5, 3, 7, 6};
// 1999-12-31 23:59:58.120, a Friday.
constexpr LocalDateTime kLateEvening{1999, 12, 31, 23, 59, 58, 120, 5};
constexpr LocalDateTime kMidnight{2024, 1, 1, 0, 0, 0, 0, 1};
constexpr LocalDateTime kNoon{2024, 1, 1, 12, 30, 0, 500, 1};

struct Case {
  const char* name;
  LocalDateTime time;
  const char* pattern;
  std::string expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << ": " << c.pattern);
    EXPECT_EQ(FormatDate(c.time, c.pattern), c.expected);
  }
}

TEST(DateFormatTest, PatternsTheClientShows) {
  ExpectAll({
      {"date and time", kMorning, "yyyy-MM-dd HH:mm:ss", "2024-03-09 07:05:03"},
      {"morning clock", kMorning, "hh:mm tt", "07:05 오전"},
      {"evening clock", kLateEvening, "hh:mm tt", "11:59 오후"},
      {"dotted date", kMorning, "yyyy.MM.dd", "2024.03.09"},
      {"log time", kMorning, "HH:mm:ss.fff", "07:05:03.007"},
      {"log time", kLateEvening, "HH:mm:ss.fff", "23:59:58.120"},
  });
}

TEST(DateFormatTest, NumbersPadOnlyWhenDoubled) {
  ExpectAll({
      {"unpadded", kMorning, "M/d H:m:s", "3-9 7:5:3"},
      {"two-digit year", kLateEvening, "yy", "99"},
      {"one-letter year drops the century unpadded", LocalDateTime{2005, 1, 1}, "%y", "5"},
      {"four-digit year pads", LocalDateTime{5, 1, 1}, "yyyy", "0005"},
      {"five-letter year", kMorning, "yyyyy", "02024"},
      {"a run longer than two stays two digits", kMorning, "HHH:mmm", "07:05"},
  });
}

TEST(DateFormatTest, TwelveHourClockAndDesignators) {
  ExpectAll({
      {"midnight is 12 in the morning", kMidnight, "h tt", "12 오전"},
      {"noon is 12 in the afternoon", kNoon, "hh:mm tt", "12:30 오후"},
      {"one in the afternoon", LocalDateTime{2024, 1, 1, 13, 0, 0, 0, 1}, "h tt", "1 오후"},
      {"single t shows the first character", kNoon, "t", "오"},
      {"24-hour midnight", kMidnight, "HH", "00"},
  });
}

TEST(DateFormatTest, KoreanNames) {
  ExpectAll({
      {"day names", kLateEvening, "dddd ddd", "금요일 금"},
      {"month names", kMorning, "MMMM MMM", "3월 3월"},
      {"era", kMorning, "gg yyyy", "서기 2024"},
      {"weekday worked out when not given", LocalDateTime{2024, 3, 9}, "ddd", "토"},
      {"leap day", LocalDateTime{2024, 2, 29}, "dddd", "목요일"},
      {"start of January", LocalDateTime{2000, 1, 1}, "dddd", "토요일"},
      {"epoch", LocalDateTime{1970, 1, 1}, "dddd", "목요일"},
  });
}

TEST(DateFormatTest, FractionsOfASecond) {
  ExpectAll({
      {"tenths", kLateEvening, "f", "1"},
      {"hundredths", kLateEvening, "ff", "12"},
      {"beyond milliseconds", kLateEvening, "ffff", "1200"},
      {"seven digits at most", kLateEvening, "ffffffffff", "1200000"},
      {"F drops trailing zeros", kLateEvening, "ss.FFF", "58.12"},
      {"F of zero drops the point", kMidnight, "ss.FFF", "00"},
      {"half a second", kNoon, "s.F", "0.5"},
  });
}

TEST(DateFormatTest, LiteralsAndOtherCharacters) {
  ExpectAll({
      {"quoted Korean", kMorning, "yyyy'년' M'월' d'일'", "2024년 3월 9일"},
      {"unquoted Korean is copied", kMorning, "HH시 mm분", "07시 05분"},
      {"double quotes", kMorning, "\"Day\" d", "Day 9"},
      {"quoted specifier letters", kMorning, "'yyyy' yyyy", "yyyy 2024"},
      {"escape", kMorning, "\\h h", "h 7"},
      {"unterminated quote runs to the end", kMorning, "d 'HH:mm", "9 HH:mm"},
      {"trailing backslash", kMorning, "HH\\", "07"},
      {"percent before a single specifier", kMorning, "%d", "9"},
      {"one-letter pattern is the day", kMorning, "d", "9"},
      {"zone specifiers are copied", kMorning, "HH zzz K", "07 zzz K"},
      {"empty pattern", kMorning, "", ""},
  });
}

TEST(DateFormatTest, OutOfRangeFieldsDoNotBreakFormatting) {
  ExpectAll({
      {"zero month and day", LocalDateTime{2024, 0, 0, 0, 0, 0, 0}, "MM-dd ddd", "00-00 일"},
      {"month past December", LocalDateTime{2024, 13, 1, 0, 0, 0, 0, 1}, "MMMM", "13월"},
      {"milliseconds out of range", LocalDateTime{2024, 1, 1, 0, 0, 0, 5000, 1}, "fff", "999"},
  });
}

TEST(DateFormatTest, InvariantCultureNamesAndDesignators) {
  struct Invariant {
    const char* why;
    LocalDateTime t;
    const char* pattern;
    const char* expected;
  };
  const Invariant cases[] = {
      {"afternoon clock", LocalDateTime{2025, 3, 7, 15, 25, 0, 0}, "hh:mm tt", "03:25 PM"},
      {"morning clock", kMorning, "hh:mm tt", "07:05 AM"},
      {"midnight is 12 AM", LocalDateTime{2025, 3, 7, 0, 0, 0, 0}, "hh:mm tt", "12:00 AM"},
      {"noon is 12 PM", kNoon, "hh:mm tt", "12:30 PM"},
      {"one-letter designator", kNoon, "h t", "12 P"},
      {"month and day names", kMorning, "dddd ddd MMMM MMM", "Saturday Sat March Mar"},
      {"date separator", kMorning, "MM/dd/yyyy", "03/09/2024"},
      {"era", kMorning, "g yyyy", "A.D. 2024"},
      {"digits as in Korean", kMorning, "yyyy-MM-dd HH:mm:ss", "2024-03-09 07:05:03"},
  };
  for (const Invariant& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FormatDate(c.t, c.pattern, DateCulture::Invariant), c.expected);
  }
  // Korean stays what the two-argument form writes.
  EXPECT_EQ(FormatDate(kMorning, "hh:mm tt", DateCulture::Korean), FormatDate(kMorning, "hh:mm tt"));
}

}  // namespace
}  // namespace platform::text
