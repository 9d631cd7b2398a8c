#pragma once

#include <string_view>

namespace platform::text {

struct TextSize {
  float width = 0;
  float height = 0;
};

// Measures plain UTF-8 text at a font size (in canvas units, which are pixels here). '\n' starts a new
// line; every other character takes its advance, without kerning. A font size of 0 or less measures as
// nothing. Measurers keep caches and are used on the main thread only.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // The width of the widest line and the height of all its lines.
  TextSize Measure(std::string_view utf8, int fontSize);
  // The height the text takes when wrapped into a box of this width: a line breaks after the last blank
  // that still fits, or before the first character that does not when the line has no blank. A line
  // always keeps at least one character, so a box narrower than a character still ends.
  float WrappedHeight(std::string_view utf8, int fontSize, float width);

  // The horizontal advance of one character and the distance between two baselines.
  virtual float Advance(char32_t codePoint, int fontSize) = 0;
  virtual float LineHeight(int fontSize) = 0;
};

}  // namespace platform::text
