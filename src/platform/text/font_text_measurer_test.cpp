/*
 * Tests the FreeType measurer against the installed Korean font, comparing widths with each other
 * rather than with fixed numbers, so that another of the known fonts serves as well. It covers
 * growth with the size, the cache per size, odd input and the errors of Open.
 */
#include "platform/text/font_text_measurer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace platform::text {
namespace {

// The real font must be installed (scripts/setup does it); a machine without it fails here, saying which
// package is missing.
std::unique_ptr<FontTextMeasurer> OpenFont() {
  auto font = FontTextMeasurer::OpenKoreanFont();
  // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function that returns
  // void. The null result tells the calling test to stop.
  EXPECT_TRUE(font.ok()) << font.error();
  return font.ok() ? std::move(font).value() : nullptr;
}

TEST(FontTextMeasurerTest, HangulIsWiderThanLatinAndWidthGrowsWithTheSize) {
  auto font = OpenFont();
  ASSERT_NE(font, nullptr) << "install the package fonts-nanum";
  struct Case {
    const char* name;
    std::string hangul;
    std::string latin;
  };
  // Both texts of a pair have the same number of characters and blanks, so the difference in width
  // comes from the letters alone.
  const Case cases[] = {
      {"one letter", "가", "a"},
      {"a word", "안녕하세요", "hello"},
      {"a product name, blanks in the same places", "프리미엄 코인 패키지", "gold xp box"},
  };
  for (const auto& c : cases) {
    // Starting at 0 makes the first size prove a positive width; each later size must then beat
    // the one before.
    float previous = 0;
    for (int size : {12, 20, 28, 40, 64}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
      const float hangul = font->Measure(c.hangul, size).width;
      const float latin = font->Measure(c.latin, size).width;
      EXPECT_GT(hangul, latin);
      EXPECT_GT(hangul, previous);
      previous = hangul;
    }
  }
}

TEST(FontTextMeasurerTest, CachedAdvancesMatchAFreshMeasurerAtEverySize) {
  auto font = OpenFont();
  ASSERT_NE(font, nullptr);
  const std::string text = "월드 World 123 ★";
  const float at20 = font->Measure(text, 20).width;
  const float at31 = font->Measure(text, 31).width;
  // Going back to a size measured before must not read the other size's advances.
  EXPECT_FLOAT_EQ(font->Measure(text, 20).width, at20);
  // If both sizes gave the same width, the comparisons around this line could not tell one cache
  // from the other.
  EXPECT_NE(at20, at31);
  auto fresh = OpenFont();
  ASSERT_NE(fresh, nullptr);
  // The fresh measurer takes the sizes in the opposite order, which shows that a width does not
  // depend on the size the face was set to before.
  EXPECT_FLOAT_EQ(fresh->Measure(text, 31).width, at31);
  EXPECT_FLOAT_EQ(fresh->Measure(text, 20).width, at20);
  EXPECT_GT(font->LineHeight(20), 0);
  EXPECT_GT(font->LineHeight(40), font->LineHeight(20));
  EXPECT_FLOAT_EQ(font->Measure("a\nb", 20).height, 2 * font->LineHeight(20));
}

TEST(FontTextMeasurerTest, OddSizesAndCharactersMeasureSafely) {
  auto font = OpenFont();
  ASSERT_NE(font, nullptr);
  EXPECT_FLOAT_EQ(font->Measure("가", 0).width, 0);
  EXPECT_FLOAT_EQ(font->Measure("가", -8).width, 0);
  EXPECT_FLOAT_EQ(font->Measure("가", 1'000'000).width, font->Measure("가", FontTextMeasurer::kMaxFontSize).width);
  EXPECT_FLOAT_EQ(font->Measure("\x01\x02", 20).width, 0);
  // Characters the font lacks and invalid bytes still take a width (the font's missing-glyph box).
  EXPECT_GT(font->Measure("\xF0\x9F\x98\x80\xFF", 20).width, 0);
}

TEST(FontTextMeasurerTest, AFileThatIsNoFontIsAClearError) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("lumendeck_font_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path notFont = dir / "not_a_font.ttf";
  // The temporary stream closes at the end of the statement, so the text is on disk before Open
  // reads it.
  std::ofstream(notFont) << "plain text, not a font";
  struct Case {
    const char* name;
    std::filesystem::path file;
    const char* reason;
  };
  // A folder exists but is not a regular file, so it is reported in the same words as a missing
  // one.
  const Case cases[] = {
      {"missing file", dir / "missing.ttf", "no such file"},
      {"not a font", notFont, "FreeType cannot read it"},
      {"a folder", dir, "no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto font = FontTextMeasurer::Open(c.file);
    ASSERT_FALSE(font.ok());
    const std::string& why = font.error();
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_NE(why.find(c.file.string()), std::string::npos) << why;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform::text
