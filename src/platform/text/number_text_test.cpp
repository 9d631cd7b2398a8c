/*
 * Runs ReadWhole over a table of texts, where nullopt marks those it must refuse.
 */
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

namespace {

using platform::text::NumberText;

// The rows take both int32 limits and the first number past the upper one. "+-7" shows that
// dropping the plus lets no second sign in.
TEST(NumberText, ReadWholeTakesASignedDecimalWithinInt32AndNothingElse) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"7", 7},
      {" 7 ", 7},
      {"\t12\n", 12},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"7a", std::nullopt},
      {"a7", std::nullopt},
      {"7 7", std::nullopt},
      {"7.0", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-7", std::nullopt},
      {"- 7", std::nullopt},
      {"７", std::nullopt},  // a full-width digit is no decimal digit
      {"0x10", std::nullopt},
  };
  // The quotes make blanks in a failing text visible.
  for (const Case& c : cases) EXPECT_EQ(NumberText::ReadWhole(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
