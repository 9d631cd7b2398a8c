/*
 * Cleans one table of typed samples both as a single line and as many lines, and compares each
 * result with the expected text. The same table then feeds a second test of properties that do not
 * depend on the sample: the output is valid UTF-8, a second cleaning leaves it alone, and it is no
 * longer than the input in UTF-16 units.
 */
#include "platform/text/typed_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

using namespace std::string_literals;

// One sample with its result for each line kind; the two results differ only where bidirectional
// controls occur.
struct CleanCase {
  const char* name;
  std::string typed;
  std::string singleLine;
  std::string multiLine;
};

// Samples holding a NUL need the s suffix, or the string would end there. Some literals are split
// because a hex escape takes every hex digit that follows: "\x1Fb" would be one escape. The
// neighbours row holds U+2029, U+202F, U+2065 and U+206A, the code points just outside the two
// dropped ranges.
const CleanCase kCleanCases[] = {
    {"plain Hangul stays", "세계 이름", "세계 이름", "세계 이름"},
    {"NUL goes", "세계\0이름"s, "세계이름", "세계이름"},
    {"NUL alone leaves nothing", "\0"s, "", ""},
    {"other C0 controls go",
     "a\x01\x07\x08\x0B\x0C\x1B\x1F"
     "b",
     "ab", "ab"},
    {"line breaks and tab stay", "a\nb\r\nc\td", "a\nb\r\nc\td", "a\nb\r\nc\td"},
    {"DEL and the space are no C0 controls", "a\x7F b", "a\x7F b", "a\x7F b"},
    {"right-to-left override only leaves a single line",
     "gpj.\xE2\x80\xAE"
     "exe",
     "gpj.exe",
     "gpj.\xE2\x80\xAE"
     "exe"},
    {"every embedding, override and isolate",
     "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "",
     "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9"},
    {"neighbours of the bidi ranges stay", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
     "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    {"surrogate pairs stay whole", "a😀\0b👍🏽"s, "a😀b👍🏽", "a😀b👍🏽"},
    {"a real U+FFFD stays",
     "a\xEF\xBF\xBD"
     "b",
     "a\xEF\xBF\xBD"
     "b",
     "a\xEF\xBF\xBD"
     "b"},
    {"an overlong NUL is no NUL",
     "a\xC0\x80"
     "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD"
     "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD"
     "b"},
    {"an overlong override is no override", "\xE0\x80\xAE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"a truncated override before a NUL", "\xE2\x80\0x"s, "\xEF\xBF\xBD\xEF\xBF\xBDx", "\xEF\xBF\xBD\xEF\xBF\xBDx"},
    {"stray bytes and a lone surrogate", "\xFF\x80\xED\xA0\x80",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST(TypedTextTest, ControlsGoAndBidiControlsLeaveOnlySingleLines) {
  for (const CleanCase& c : kCleanCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CleanTypedText(c.typed, LineKind::SingleLine), c.singleLine);
    EXPECT_EQ(CleanTypedText(c.typed, LineKind::MultiLine), c.multiLine);
  }
}

TEST(TypedTextTest, CleanTextIsValidAndStable) {
  for (const CleanCase& c : kCleanCases) {
    SCOPED_TRACE(c.name);
    for (LineKind kind : {LineKind::SingleLine, LineKind::MultiLine}) {
      const std::string clean = CleanTypedText(c.typed, kind);
      // Valid UTF-8 converts both ways unchanged, and cleaning it again changes nothing.
      EXPECT_EQ(ToUtf8(ToUtf16(clean)), clean);
      EXPECT_EQ(CleanTypedText(clean, kind), clean);
      // A dropped control takes away one unit and a replaced byte stays at one, so a text within a
      // length limit before cleaning is still within it afterwards.
      EXPECT_LE(Utf16Length(clean), Utf16Length(c.typed));
    }
  }
}

}  // namespace
}  // namespace platform::text
