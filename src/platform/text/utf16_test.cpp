/*
 * Checks counting, cutting, walking and converting against tables of valid and broken UTF-8. The
 * length table is used twice, once for counting and conversion and once for the code point walk,
 * which holds them all to the same numbers. The cut and round-trip tests add properties to the
 * exact results: a cut is a prefix within its limit, and valid text survives conversion to UTF-16
 * and back.
 */
#include "platform/text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

struct LengthCase {
  const char* name;
  std::string text;
  size_t units;
};

// In the broken rows each byte of the bad sequence counts by itself: "가" is 1 and the cut-off EA
// B0 after it adds 2. In the last row E3 fails on its second byte, and the three bytes after it
// still read as one syllable, so the count is 2.
const LengthCase kLengthCases[] = {
    {"empty", "", 0},
    {"ascii", "abc", 3},
    {"hangul is one unit per syllable", "안녕하세요", 5},
    {"two-byte sequence", "caf\xC3\xA9", 4},
    {"emoji takes a surrogate pair", "a😀b", 4},
    {"last BMP code point", "\xEF\xBF\xBF", 1},
    {"last code point", "\xF4\x8F\xBF\xBF", 2},
    {"stray continuation bytes", "\x80\xBF", 2},
    {"byte never valid", "a\xFF", 2},
    {"overlong slash", "\xC0\xAF", 2},
    {"overlong three-byte form", "\xE0\x80\xAF", 3},
    {"encoded surrogate", "\xED\xA0\x80", 3},
    {"past U+10FFFF", "\xF4\x90\x80\x80", 4},
    {"truncated hangul at the end", "가\xEA\xB0", 3},
    {"truncated emoji before ascii",
     "\xF0\x9F\x98"
     "a",
     4},
    {"lead byte followed by a lead byte", "\xE3\xEA\xB0\x80", 2},
};

TEST(Utf16Test, LengthCountsUnitsAndOneUnitPerInvalidByte) {
  for (const auto& c : kLengthCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16Length(c.text), c.units);
    // Counting and conversion must agree, or a cut made by count would not match the converted text.
    EXPECT_EQ(ToUtf16(c.text).size(), c.units);
  }
}

TEST(Utf16Test, CodePointWalkAgreesWithTheUnitCount) {
  for (const auto& c : kLengthCases) {
    SCOPED_TRACE(c.name);
    size_t units = 0;
    for (size_t pos = 0; pos < c.text.size();) {
      const size_t before = pos;
      const char32_t cp = NextCodePoint(c.text, pos);
      // A walk that did not move would loop forever, so a failure here has to end the test.
      ASSERT_GT(pos, before);
      units += cp >= 0x10000 ? 2 : 1;
    }
    EXPECT_EQ(units, c.units);
  }
  const std::string text = "가😀\xFF";
  size_t pos = 0;
  EXPECT_EQ(NextCodePoint(text, pos), U'가');
  EXPECT_EQ(NextCodePoint(text, pos), U'😀');
  EXPECT_EQ(NextCodePoint(text, pos), U'\uFFFD');
  EXPECT_EQ(pos, text.size());
}

struct CutCase {
  const char* name;
  std::string text;
  size_t maxUnits;
  std::string expected;
};

// With "a😀b" cut at 2, one unit is left after the a, too few for the pair; the b would fit but is
// not reached.
const CutCase kCutCases[] = {
    {"nothing allowed", "abc", 0, ""},
    {"longer limit than text", "abc", 10, "abc"},
    {"hangul", "안녕하세요", 3, "안녕하"},
    {"exact fit", "안녕", 2, "안녕"},
    {"pair that fits whole", "a😀b", 3, "a😀"},
    {"middle of a pair drops the pair", "a😀b", 2, "a"},
    {"second pair cut in the middle", "😀😀", 3, "😀"},
    {"pair at the start cut", "😀", 1, ""},
    {"invalid byte is one unit",
     "a\xFF"
     "b",
     2, "a\xFF"},
    {"truncated sequence bytes are units",
     "\xEA\xB0"
     "가",
     2, "\xEA\xB0"},
    {"mixed text", "가😀나", 4, "가😀나"},
};

TEST(Utf16Test, CutKeepsWholeCharactersWithinTheLimit) {
  for (const auto& c : kCutCases) {
    SCOPED_TRACE(c.name);
    const std::string cut = CutToUtf16Units(c.text, c.maxUnits);
    EXPECT_EQ(cut, c.expected);
    EXPECT_LE(Utf16Length(cut), c.maxUnits);
    EXPECT_EQ(c.text.compare(0, cut.size(), cut), 0);
  }
}

TEST(Utf16Test, CutNeverEndsInsideAValidSequence) {
  const std::string text = "가a😀é나";
  // The text takes 6 units, so limits 0 to 7 are tried; 3 falls inside the emoji's pair and 7 is
  // past the end.
  for (size_t units = 0; units <= Utf16Length(text) + 1; ++units) {
    SCOPED_TRACE(units);
    const std::string cut = CutToUtf16Units(text, units);
    // A cut that split a sequence would leave a truncated (invalid) tail, which counts one unit per byte.
    EXPECT_EQ(ToUtf8(ToUtf16(cut)), cut);
  }
}

TEST(Utf16Test, ConversionRoundTripsValidText) {
  const std::string texts[] = {"", "plain", "한국어 문장", "😀👍🏽", "mixed 가 é 😀 \x7F"};
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  }
  EXPECT_EQ(ToUtf16("가😀"), u"가😀");
  EXPECT_EQ(ToUtf8(u"가😀"), "가😀");
}

TEST(Utf16Test, InvalidInputBecomesReplacementCharacters) {
  struct Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
  };
  // A pair needs a high half directly followed by a low one; in the reverse order each half
  // becomes its own replacement.
  const Case cases[] = {
      {"lone high surrogate", std::u16string{0xD83D, u'a'},
       "\xEF\xBF\xBD"
       "a"},
      {"lone low surrogate", std::u16string{u'a', 0xDE00}, "a\xEF\xBF\xBD"},
      {"pair in the wrong order", std::u16string{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"high surrogate at the end", std::u16string{u'가', 0xD83D}, "가\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
  }
  // ED A0 80 is an encoded surrogate, refused at its second byte, so its three bytes become three
  // replacements after the one for FF.
  EXPECT_EQ(ToUtf16("a\xFF\xED\xA0\x80"), (std::u16string{u'a', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace platform::text
