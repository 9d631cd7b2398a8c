/*
 * Fixes what callers can rely on from a compiled pattern: Unicode word classes, an end anchor that
 * does not tolerate a trailing newline, and failures reported as values.
 */
#include "platform/text/regex.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(RegexTest, WordClassCoversHangulAndDigitsOfOtherScripts) {
  auto word = Regex::Compile(R"(^\w+$)");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word->Search("한글_abc123"));
  EXPECT_TRUE(word->Search("٣٤"));  // Arabic-Indic digits are decimal digits too
  EXPECT_FALSE(word->Search("한 글"));
  EXPECT_FALSE(word->Search(""));
}

TEST(RegexTest, DollarIsTheVeryEnd) {
  auto re = Regex::Compile("^a$");
  ASSERT_TRUE(re);
  EXPECT_TRUE(re->Search("a"));
  EXPECT_FALSE(re->Search("a\n"));
}

TEST(RegexTest, BadPatternsAndBadSubjectsAreAnswersNotFaults) {
  auto broken = Regex::Compile("([a-");
  ASSERT_FALSE(broken);
  EXPECT_FALSE(broken.error().empty());

  auto any = Regex::Compile(".");
  ASSERT_TRUE(any);
  EXPECT_FALSE(any->Search("\xff\xfe"));
  // The explicit length keeps the NUL in the view; from the literal alone the subject would be
  // empty and "." would not match.
  EXPECT_TRUE(any->Search(std::string_view("\0", 1)));
}

}  // namespace
}  // namespace platform::text
