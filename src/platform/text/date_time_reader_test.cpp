/*
 * Runs the three readers over tables of texts: good ones must give the expected fields, bad ones
 * must fail with an error that contains an agreed phrase. Good results are also written back
 * through FormatDate, which holds reader and writer to the same form. Success is asserted before a
 * result is used, so a failed read ends the test before its fields are touched.
 */
#include "platform/text/date_time_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/date_format.h"

namespace platform::text {
namespace {

struct Good {
  const char* text;
  LocalDateTime expected;
};

TEST(DateTimeReaderTest, ReadsEveryFieldOfGoodTexts) {
  // The first and last dates cover both ends of the allowed years. 2024 is a leap year as a
  // multiple of 4, and 2000 is one although it ends a century, because it is a multiple of 400.
  const Good cases[] = {
      {"2024-03-09 07:05:03", {2024, 3, 9, 7, 5, 3, 0, -1}},
      {"0001-01-01 00:00:00", {1, 1, 1, 0, 0, 0, 0, -1}},
      {"9999-12-31 23:59:59", {9999, 12, 31, 23, 59, 59, 0, -1}},
      {"2024-02-29 12:00:00", {2024, 2, 29, 12, 0, 0, 0, -1}},
      {"2000-02-29 00:00:01", {2000, 2, 29, 0, 0, 1, 0, -1}},
      {"2023-04-30 18:30:45", {2023, 4, 30, 18, 30, 45, 0, -1}},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.text);
    Result<LocalDateTime> read = ReadDateTime(c.text);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->year, c.expected.year);
    EXPECT_EQ(read->month, c.expected.month);
    EXPECT_EQ(read->day, c.expected.day);
    EXPECT_EQ(read->hour, c.expected.hour);
    EXPECT_EQ(read->minute, c.expected.minute);
    EXPECT_EQ(read->second, c.expected.second);
    EXPECT_EQ(read->millisecond, 0);
    // What was read writes back as the same text.
    EXPECT_EQ(FormatDate(*read, "yyyy-MM-dd HH:mm:ss"), c.text);
  }
}

struct Bad {
  const char* why;
  // A std::string, not a const char*, because one case holds a zero byte: with its length of 19
  // given, the byte stays in the text, where a C string would end after 18 characters.
  std::string text;
};

TEST(DateTimeReaderTest, RefusesBadTextsWithTheReason) {
  // Several of the malformed texts are padded to exactly 19 bytes, such as "2024-3-09 07:05:03X",
  // so a check of the length alone cannot refuse them. 1900 is a multiple of 100 but not of 400
  // and so has no 29 February.
  const Bad cases[] = {
      {"empty", ""},
      {"date only", "2024-03-09"},
      {"one short", "2024-03-09 07:05:0"},
      {"one long", "2024-03-09 07:05:033"},
      {"trailing space", "2024-03-09 07:05:03 "},
      {"fraction", "2024-03-09 07:05:03.000"},
      {"unpadded month", "2024-3-09 07:05:03X"},
      {"slashes", "2024/03/09 07:05:03"},
      {"T separator", "2024-03-09T07:05:03"},
      {"letters", "abcd-ef-gh ij:kl:mn"},
      {"sign in a field", "2024-+3-09 07:05:03"},
      {"space in a field", "2024-03- 9 07:05:03"},
      {"Korean", "이천이십사년-03-09 07:05"},
      {"a zero byte", std::string("2024-03-09 07:05:0\0", 19)},
      {"year 0", "0000-01-01 00:00:00"},
      {"month 0", "2024-00-09 07:05:03"},
      {"month 13", "2024-13-09 07:05:03"},
      {"day 0", "2024-03-00 07:05:03"},
      {"day 32", "2024-01-32 07:05:03"},
      {"31 April", "2024-04-31 07:05:03"},
      {"29 February of a common year", "2023-02-29 07:05:03"},
      {"29 February of 1900", "1900-02-29 07:05:03"},
      {"hour 24", "2024-03-09 24:00:00"},
      {"minute 60", "2024-03-09 07:60:03"},
      {"second 60", "2024-03-09 07:05:60"},
      {"all nines", "9999-99-99 99:99:99"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.why);
    Result<LocalDateTime> read = ReadDateTime(c.text);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("not a date and time"), std::string::npos) << read.error();
  }
}

TEST(DateTimeReaderTest, ReadsDatesExactly) {
  const Good good[] = {
      {"2025-03-07", {2025, 3, 7, 0, 0, 0, 0, -1}},
      {"2024-02-29", {2024, 2, 29, 0, 0, 0, 0, -1}},
      {"9999-12-31", {9999, 12, 31, 0, 0, 0, 0, -1}},
  };
  for (const Good& c : good) {
    SCOPED_TRACE(c.text);
    Result<LocalDateTime> read = ReadDate(c.text);
    ASSERT_TRUE(read.ok()) << read.error();
    // Comparing the two formatted texts checks the date and also that the time fields stayed 0,
    // since the pattern includes them.
    EXPECT_EQ(FormatDate(*read, "yyyy-MM-dd HH:mm:ss"), FormatDate(c.expected, "yyyy-MM-dd HH:mm:ss"));
  }
  // A date followed by a time is refused as well: the date form must match the whole text, not
  // just its start.
  for (const char* bad : {"", "2025-3-07", "2025-03-07 ", "2025-03-07 00:00:00", "2025/03/07", "2023-02-29",
                          "0000-01-01", "2025-13-01", "이천이십오-03-07"}) {
    SCOPED_TRACE(bad);
    Result<LocalDateTime> read = ReadDate(bad);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("yyyy-MM-dd"), std::string::npos) << read.error();
  }
}

TEST(DateTimeReaderTest, ReadsTwelveHourTimesInTheInvariantCulture) {
  struct Twelve {
    const char* text;
    int hour;
    int minute;
  };
  // Twelve is the special hour: 12:00 AM becomes 0 and 12:59 PM stays 12, while 03:25 PM becomes 3
  // + 12 = 15.
  const Twelve good[] = {
      {"2025-03-07 03:25 PM", 15, 25}, {"2025-03-07 03:25 AM", 3, 25},  {"2025-03-07 12:00 AM", 0, 0},
      {"2025-03-07 12:59 PM", 12, 59}, {"2025-03-07 11:59 pm", 23, 59}, {"2025-03-07 01:00 am", 1, 0},
  };
  for (const Twelve& c : good) {
    SCOPED_TRACE(c.text);
    Result<LocalDateTime> read = ReadDateTime12(c.text);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->year, 2025);
    EXPECT_EQ(read->month, 3);
    EXPECT_EQ(read->day, 7);
    EXPECT_EQ(read->hour, c.hour);
    EXPECT_EQ(read->minute, c.minute);
    EXPECT_EQ(read->second, 0);
  }
  // "2025-03-07 15:25:00" has the same 19 characters as a valid text, so it has to be refused for
  // its content rather than its length.
  const Bad bad[] = {
      {"Korean designator", "2025-03-07 03:25 오후"},
      {"hour 00", "2025-03-07 00:25 PM"},
      {"hour 13", "2025-03-07 13:25 PM"},
      {"unpadded hour", "2025-03-07 3:25 PM"},
      {"no designator", "2025-03-07 03:25"},
      {"24-hour form", "2025-03-07 15:25:00"},
      {"other letters", "2025-03-07 03:25 XM"},
      {"minute 60", "2025-03-07 03:60 PM"},
      {"no such day", "2025-02-30 03:25 PM"},
  };
  for (const Bad& c : bad) {
    SCOPED_TRACE(c.why);
    Result<LocalDateTime> read = ReadDateTime12(c.text);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("yyyy-MM-dd hh:mm tt"), std::string::npos) << read.error();
  }
  // What the invariant clock writes reads back.
  const LocalDateTime evening{2025, 3, 7, 21, 4, 0, 0};
  // The evening is written as "2025-03-07 09:04 PM" and must come back as hour 21. The culture is
  // named because the reader accepts only AM and PM, not a Korean designator.
  Result<LocalDateTime> back = ReadDateTime12(FormatDate(evening, "yyyy-MM-dd hh:mm tt", DateCulture::Invariant));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->hour, 21);
  EXPECT_EQ(back->minute, 4);
}

}  // namespace
}  // namespace platform::text
