/*
 * Checks widths, heights and wrapping with exact numbers, which is possible because each advance
 * is a fixed share of the font size and no font is involved. The tables go through Measure and
 * WrappedHeight, so the line handling built on Advance and LineHeight is tested along with them.
 */
#include "platform/text/fixed_text_measurer.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

// At font size 10: Hangul and CJK 10, Latin and digits 5, blanks 2.5, lines 12 apart.
constexpr int kSize = 10;

TEST(FixedTextMeasurerTest, AdvancesByCharacterClass) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    float height;
  };
  // "a b\tc" is three letters of 5 and two blanks of 2.5, hence 20. The literal with \x7F is split
  // in two because the "b" after it would otherwise be read as another hex digit.
  const Case cases[] = {
      {"empty", "", 0, 0},
      {"latin and digits", "Ab9", 15, 12},
      {"hangul syllables", "한국어", 30, 12},
      {"compatibility jamo", "ㅋㅋ", 20, 12},
      {"ideographs and kana", "漢字かな", 40, 12},
      {"full-width letter", "Ａ", 10, 12},
      {"blanks", "a b\tc", 20, 12},
      {"emoji past U+FFFF", "😀", 10, 12},
      {"control characters take nothing",
       "a\x01\x7F"
       "b",
       10, 12},
      {"invalid byte is a half em", "a\xFF", 10, 12},
      {"widest line of several", "ab\n가나다\nc", 30, 36},
      {"empty last line still counts", "가\n", 10, 24},
  };
  FixedTextMeasurer m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextSize size = m.Measure(c.text, kSize);
    EXPECT_FLOAT_EQ(size.width, c.width);
    EXPECT_FLOAT_EQ(size.height, c.height);
  }
}

TEST(FixedTextMeasurerTest, ScalesWithTheFontSizeAndMeasuresNothingBelowOne) {
  FixedTextMeasurer m;
  // One full em and one half em: 20 + 10 = 30, and twice that at size 40.
  EXPECT_FLOAT_EQ(m.Measure("가a", 20).width, 30);
  EXPECT_FLOAT_EQ(m.Measure("가a", 40).width, 60);
  for (int size : {0, -3}) {
    SCOPED_TRACE(size);
    EXPECT_FLOAT_EQ(m.Measure("가a", size).width, 0);
    EXPECT_FLOAT_EQ(m.Measure("가a", size).height, 0);
    EXPECT_FLOAT_EQ(m.WrappedHeight("가a", size, 100), 0);
  }
}

TEST(FixedTextMeasurerTest, WrappedHeightBreaksAtBlanksThenAtCharacters) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    int lines;
  };
  // "ab cd" needs 10 + 2.5 + 10 = 22.5 and so takes two lines at 14. "a bcdefgh" at 20 gives "a",
  // then four letters, then the last three.
  const Case cases[] = {
      {"empty", "", 100, 0},
      {"fits exactly", "가나다라", 40, 1},
      {"one unit short breaks before the last", "가나다라", 39, 2},
      {"the word after the blank moves down", "ab cd", 14, 2},
      {"two words on two lines, then a third", "aa bb cc", 12.5f, 3},
      {"a long word with no blank breaks inside", "abcdefgh", 20, 2},
      {"trailing blanks hang past the edge", "ab    ", 10, 1},
      {"newlines always break", "a\nb\nc", 100, 3},
      {"a word longer than the box after a blank", "a bcdefgh", 20, 3},
      {"too narrow for any character: one per line", "abc", 0, 3},
      {"korean words", "안녕 하세요", 45, 2},
  };
  FixedTextMeasurer m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(m.WrappedHeight(c.text, kSize, c.width), 12.0f * static_cast<float>(c.lines));
  }
}

}  // namespace
}  // namespace platform::text
