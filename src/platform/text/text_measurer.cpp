/*
 * Counts lines and adds up character advances, leaving the advance and the line height to a
 * subclass. Both methods decode one code point at a time, so an invalid byte is measured as one
 * U+FFFD.
 */
#include "platform/text/text_measurer.h"

#include <algorithm>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

}  // namespace

TextSize TextMeasurer::Measure(std::string_view utf8, int fontSize) {
  if (fontSize <= 0 || utf8.empty()) return {};
  float widest = 0;
  float line = 0;
  int lines = 1;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += Advance(c, fontSize);
  }
  // The last line has no newline to close it, so it is compared here.
  return {std::max(widest, line), static_cast<float>(lines) * LineHeight(fontSize)};
}

float TextMeasurer::WrappedHeight(std::string_view utf8, int fontSize, float width) {
  if (fontSize <= 0 || utf8.empty()) return 0;
  int lines = 1;
  float line = 0;  // width of the current line so far
  int charsOnLine = 0;
  float sinceBlank = -1;  // width after the last blank of the line; negative while it has none
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, pos);
    if (c == U'\n') {
      ++lines;
      line = 0;
      charsOnLine = 0;
      sinceBlank = -1;
      continue;
    }
    const float advance = Advance(c, fontSize);
    // A blank never causes a break; it may hang past the width. With width 4 and advances of 1,
    // "ab cd" overflows at d: sinceBlank is 1 for the c, so the new line starts at 1 and d makes
    // it 2.
    if (line + advance > width && charsOnLine > 0 && !IsBlank(c)) {
      ++lines;
      if (sinceBlank >= 0) {
        // The word after the last blank moves down whole.
        line = sinceBlank;
      } else {
        line = 0;
        charsOnLine = 0;
      }
      // That blank stayed on the line above; keeping the value would break at it again.
      sinceBlank = -1;
    }
    line += advance;
    ++charsOnLine;
    if (IsBlank(c))
      sinceBlank = 0;
    else if (sinceBlank >= 0)
      sinceBlank += advance;
  }
  return static_cast<float>(lines) * LineHeight(fontSize);
}

}  // namespace platform::text
