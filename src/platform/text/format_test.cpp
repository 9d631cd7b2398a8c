/*
 * Pins the exact text Format returns and the doubles the two rounding functions return. Most
 * formatting tests are tables with one argument a row, run through ExpectAll; the composite test
 * passes the same two arguments to each row, and argument kinds are checked call by call. Rounding
 * tests call their function with a value and a digit count. The checks are EXPECTs, so a failing
 * row does not hide the rows after it.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform::text {
namespace {

// FormatArg converts implicitly, so a row can hold an int, a double, a bool or a literal; string
// text is copied into the argument.
struct OneArgCase {
  const char* format;
  FormatArg arg;
  std::string expected;
};

void ExpectAll(std::initializer_list<OneArgCase> cases) {
  for (const auto& c : cases) {
    // A failure in here reports the same line for each table, so the trace is what names the row.
    SCOPED_TRACE(c.format);
    // The braces pick the initializer_list overload, as a template pack cannot be deduced from a
    // braced list.
    EXPECT_EQ(Format(c.format, {c.arg}), c.expected);
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The plain form turns to an exponent at 1e15 and below 1e-4: 123456789012345.0 still shows its 15
// digits, while 0.00001 becomes "1E-05". Negative zero loses its sign, and infinity shows as a
// word even under N0.
TEST(FormatTest, PlainValues) {
  ExpectAll({
      {"{0}", 42, "42"},
      {"{0}", -7, "-7"},
      {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {"{0}", 2.5, "2.5"},
      {"{0}", 0.1 + 0.2, "0.3"},
      {"{0}", 1.0 / 3.0, "0.333333333333333"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", -0.0, "0"},
      {"{0}", 123456789012345.0, "123456789012345"},
      {"{0}", 1e15, "1E+15"},
      {"{0}", 0.0001, "0.0001"},
      {"{0}", 0.00001, "1E-05"},
      {"{0}", -1.5e-7, "-1.5E-07"},
      {"{0}", 1e100, "1E+100"},
      {"{0}", std::nan(""), "NaN"},
      {"{0}", -kInf, "-Infinity"},
      {"{0:N0}", kInf, "Infinity"},
      {"{0}", true, "True"},
      {"{0}", false, "False"},
      {"{0}", "글자", "글자"},
      {"{0:G}", 1234.5, "1234.5"},
  });
}

// Rounding works on the shortest decimal, not on the stored binary value: 1.005 is held slightly
// below itself, yet N2 gives "1.01". A carry can open a new group (999.5 to "1,000"). The smallest
// int64 has a magnitude that int64 cannot hold, so simply negating it would overflow.
TEST(FormatTest, NumberFormatGroupsAndRoundsHalfAwayFromZero) {
  ExpectAll({
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N0}", -1234.5, "-1,235"},
      {"{0:N0}", 1234.5, "1,235"},
      {"{0:N0}", 2.5, "3"},
      {"{0:N0}", 0.5, "1"},
      {"{0:N0}", 999.5, "1,000"},
      {"{0:N0}", 100, "100"},
      {"{0:N0}", 1000, "1,000"},
      {"{0:N0}", 0, "0"},
      {"{0:N0}", -0.4, "0"},
      {"{0:N0}", std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
      {"{0:N0}", 1e20, "100,000,000,000,000,000,000"},
      {"{0:N2}", 1234.567, "1,234.57"},
      {"{0:N2}", 5, "5.00"},
      {"{0:N2}", 0.125, "0.13"},
      {"{0:N2}", 1.005, "1.01"},
      {"{0:N2}", 2.675, "2.68"},
      {"{0:N2}", -0.001, "0.00"},
      {"{0:N1}", 0.05, "0.1"},
      {"{0:N}", 1234, "1,234.00"},
      {"{0:n0}", 12345, "12,345"},
      {"{0:N3}", 0.0005, "0.001"},
      {"{0:N99}", 1, "1." + std::string(99, '0')},
  });
}

// D counts digits without the sign, so -5 under D2 is "-05", and a longer number is never cut. F
// without a count shows two decimals.
TEST(FormatTest, FixedAndDecimalFormats) {
  ExpectAll({
      {"{0:F2}", 3.14159, "3.14"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F1}", -0.04, "0.0"},
      {"{0:F}", 12345, "12345.00"},
      {"{0:D2}", 5, "05"},
      {"{0:D2}", -5, "-05"},
      {"{0:D2}", 123, "123"},
      {"{0:D5}", 0, "00000"},
      {"{0:D}", -42, "-42"},
  });
}

// The comma at the end of "#,##0," scales while the one inside groups: 1234567 becomes 1234.567,
// rounds to 1235 and shows "1,235". With "0%", 0.256 becomes 25.6 and then "26%". Under "#,###" a
// value that rounds to zero, such as 0.4, is as empty as 0 itself.
TEST(FormatTest, CustomNumericFormats) {
  ExpectAll({
      {"{0:00}", 5, "05"},
      {"{0:00}", 123, "123"},
      {"{0:00}", -3, "-03"},
      {"{0:00}", 5.5, "06"},
      {"{0:000}", 7, "007"},
      {"{0:#,###}", 0, ""},
      {"{0:#,###}", 0.4, ""},
      {"{0:#,###}", 12, "12"},
      {"{0:#,###}", 1234, "1,234"},
      {"{0:#,###}", 1234567, "1,234,567"},
      {"{0:#,###}", -1234, "-1,234"},
      {"{0:#,##0}", 0, "0"},
      {"{0:#,##0}", 999.6, "1,000"},
      {"{0:#,##0}", 123456789, "123,456,789"},
      {"{0:0,000}", 5, "0,005"},
      {"{0:0.0}", 2, "2.0"},
      {"{0:0.0}", 2.25, "2.3"},
      {"{0:0.0}", 12.34, "12.3"},
      {"{0:0.0}", -0.04, "0.0"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:0.##}", 2, "2"},
      {"{0:0.##}", 1.005, "1.01"},
      {"{0:0.##}", 0.004, "0"},
      {"{0:#.##}", 0.5, ".5"},
      {"{0:#,##0원}", 15000, "15,000원"},
      {"{0:0%}", 0.256, "26%"},
      {"{0:#,##0,}", 1234567, "1,235"},
      {"{0:0'#'}", 5, "5#"},
      {"{0:\\#0}", 5, "#5"},
      {"{0:약 0시간}", 3, "약 3시간"},
  });
}

// "X4" is a format that numbers do not take, yet text passes through it, so the argument's type
// has to be looked at before the format.
TEST(FormatTest, TextAndBooleansIgnoreTheFormat) {
  ExpectAll({
      {"{0:N0}", "abc", "abc"},
      {"{0:00}", true, "True"},
      {"{0:X4}", "그대로", "그대로"},
  });
}

// The placeholder comes back whole, with its alignment and format and without padding: "{0,5:Q}"
// stays just that.
TEST(FormatTest, UnknownFormatKeepsThePlaceholder) {
  ExpectAll({
      {"값 {0:X4}", 255, "값 {0:X4}"},
      {"{0:D2}", 2.5, "{0:D2}"},
      {"{0:G3}", 1.5, "{0:G3}"},
      {"{0:0;(0)}", -5, "{0:0;(0)}"},
      {"{0:0.0E+0}", 1234, "{0:0.0E+0}"},
      {"{0,5:Q}", 1, "{0,5:Q}"},
  });
}

// A Hangul syllable is three UTF-8 bytes but one UTF-16 unit, so two of them in width 4 get two
// spaces. The emoji is a surrogate pair, two units, and gets one space in width 3. Text wider than
// the alignment is not cut.
TEST(FormatTest, AlignmentPadsToUtf16Units) {
  ExpectAll({
      {"[{0,5}]", 42, "[   42]"},
      {"[{0,-5}]", 42, "[42   ]"},
      {"[{0,4}]", "가나", "[  가나]"},
      {"[{0,3}]", "😀", "[ 😀]"},
      {"[{0,2}]", 12345, "[12345]"},
      {"[{0,6:N0}]", 1234, "[ 1,234]"},
      {"[{0 , -4 :00}]", 7, "[07  ]"},
  });
}

// Braces are read from the left: "{{{0}}}" is an escaped brace, then the placeholder, then an
// escaped brace, giving "{7}". When a placeholder turns out malformed, its opening brace is kept
// and reading goes on right behind it, so "{0:N0 {1}" still fills in the {1}.
TEST(FormatTest, CompositeTextAndBadPlaceholders) {
  struct Case {
    const char* format;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"그냥 글", "그냥 글"},
      {"{0}와 {1}", "7와 하나"},
      {"{1}{0}{1}", "하나7하나"},
      {"{{0}}", "{0}"},
      {"{{{0}}}", "{7}"},
      {"}}{{", "}{"},
      {"{5}", "{5}"},
      {"{0} {2:N0} {1}", "7 {2:N0} 하나"},
      {"{0", "{0"},
      {"{0:N0", "{0:N0"},
      {"{0:N0 {1}", "{0:N0 하나"},
      {"{0:{1}}", "{0:하나}"},
      {"a } b {0}", "a } b 7"},
      {"{0}}", "7}"},
      {"{", "{"},
      {"}", "}"},
      {"{}", "{}"},
      {"{x}", "{x}"},
      {"{-1}", "{-1}"},
      {"{ 0}", "{ 0}"},
      {"{0,}", "{0,}"},
      {"{0,x}", "{0,x}"},
      {"{1000000}", "{1000000}"},
      {"{0,1000000}", "{0,1000000}"},
      {"{99999999999999999999999}", "{99999999999999999999999}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // Index 0 is the number and index 1 the text in each row, so from {2} up an index has no
    // argument.
    EXPECT_EQ(Format(c.format, 7, "하나"), c.expected);
  }
}

TEST(FormatTest, ArgumentsOfEveryKind) {
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 1, 2.5, true, std::string("s"), std::string_view("v")), "1 2.5 True s v");
  // A char is text, not its code, and a null C string counts as empty.
  EXPECT_EQ(Format("{0}{1}", 'x', static_cast<const char*>(nullptr)), "x");
  EXPECT_EQ(Format("{0} {1} {2}", static_cast<uint8_t>(200), 7u, static_cast<int16_t>(-3)), "200 7 -3");
  // This value is above the int64 range, so FormatArg holds it as a double; 15 significant digits
  // are shown and zeros fill the rest.
  EXPECT_EQ(Format("{0:N0}", std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,600,000");
  EXPECT_EQ(Format("{0}", 1.25L), "1.25");
  EXPECT_EQ(Format("{1}-{0}", {FormatArg(1), FormatArg("둘")}), "둘-1");
  // Without arguments the text still goes through the formatter, so doubled braces shrink to
  // single ones.
  EXPECT_EQ(Format("인자 없음 {{}}"), "인자 없음 {}");
}

// Results are compared exactly, so each must be the very double that the expected literal stands
// for.
struct RoundCase {
  double value;
  int digits;
  double expected;
};

// Ties are judged on the decimal: 1.005 lies between 1.00 and 1.01 and goes to the even 1.00,
// while 2.675 goes to 2.68. 2.5000000000000004 is just past the tie and gives 3.
TEST(RoundingTest, HalfToEvenRoundsTiesOfTheDecimalToEven) {
  const RoundCase cases[] = {
      {2.5, 0, 2},      {3.5, 0, 4},       {-2.5, 0, -2},           {0.5, 0, 0},
      {1.5, 0, 2},      {0.125, 2, 0.12},  {0.135, 2, 0.14},        {1.005, 2, 1.0},
      {2.675, 2, 2.68}, {9.995, 2, 10},    {1234.5678, 2, 1234.57}, {2.5000000000000004, 0, 3},
      {0.125, -1, 0},   {1e300, 2, 1e300}, {5e-324, 2, 0},          {12.0, 3, 12.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.digits);
    EXPECT_EQ(RoundHalfToEven(c.value, c.digits), c.expected);
  }
}

// 2.4999 must give 2: rounding digit by digit would reach 2.5 first and then 3.
TEST(RoundingTest, HalfAwayFromZeroRoundsTiesOutward) {
  const RoundCase cases[] = {
      {2.5, 0, 3},    {-2.5, 0, -3},  {0.125, 2, 0.13}, {1.005, 2, 1.01},
      {2.4999, 0, 2}, {0.0049, 2, 0}, {99.95, 1, 100},  {-0.0051, 2, -0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.digits);
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.digits), c.expected);
  }
}

TEST(RoundingTest, SpecialValuesAndSignOfZero) {
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""), 2)));
  EXPECT_EQ(RoundHalfAwayFromZero(kInf, 0), kInf);
  EXPECT_EQ(RoundHalfToEven(-kInf, 3), -kInf);
  // EXPECT_EQ takes 0 and -0 as equal, so the sign needs signbit. Rounding keeps it, whereas
  // Format drops it.
  EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4, 0)));
  EXPECT_FALSE(std::signbit(RoundHalfAwayFromZero(0.4, 0)));
}

}  // namespace
}  // namespace platform::text
