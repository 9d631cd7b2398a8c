/*
 * Checks which lines are kept and under which numbers, which byte sequences are refused, and how a
 * line splits into cells.
 */
#include "content_builder/tsv_file.h"

#include <gtest/gtest.h>

#include "content_builder/content_error.h"

namespace content {
namespace {

TEST(TsvFileTest, KeepsOnlyLinesWorthReadingWithTheirNumbers) {
  // The byte-order mark stands before the '#', so unless it is removed first, the opening comment
  // would be kept as a line.
  const TsvFile file =
      TsvFile::Parse("\xEF\xBB\xBF# 설명\r\nRetry\t다시 시도\r\n\n \t \n#\nTwo\t줄\\n바꿈\t끝", "t.tsv");
  ASSERT_EQ(file.lines().size(), 2u);
  EXPECT_EQ(file.lines()[0].number, 2);
  EXPECT_EQ(file.lines()[0].text, "Retry\t다시 시도");
  EXPECT_EQ(file.lines()[1].number, 6);
  EXPECT_EQ(file.lines()[1].text, "Two\t줄\\n바꿈\t끝");
  EXPECT_EQ(file.Where(file.lines()[1]), "t.tsv:6");
}

TEST(TsvFileTest, RefusesLinesThatAreNotUtf8) {
  const char* broken[] = {
      "\xC3\x28",          // a lead byte without its continuation
      "\xE3\x81",          // cut short at the end
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // an encoded surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
  };
  for (const char* bytes : broken) {
    try {
      // A good line goes first, so the expected number 2 shows that the broken line itself is
      // named.
      TsvFile::Parse(std::string("ok\t좋음\n") + "key\t" + bytes + "\n", "t.tsv");
      ADD_FAILURE() << "accepted " << ::testing::PrintToString(std::string(bytes));
    } catch (const ContentError& error) {
      EXPECT_STREQ(error.what(), "t.tsv:2: the line is not UTF-8");
    }
  }
}

TEST(TsvFileTest, EveryTabSeparatesCells) {
  // A tab at the end opens one more, empty cell, and an empty text is one empty cell, not none.
  EXPECT_EQ(TsvFile::Cells("a\t\tb\t"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(TsvFile::Cells(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace content
