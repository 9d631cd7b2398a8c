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
  std::string text;
};

TEST(DateTimeReaderTest, RefusesBadTextsWithTheReason) {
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

}  // namespace
}  // namespace platform::text
