#pragma once

#include "platform/text/text_measurer.h"

namespace platform::text {

// A measurer that needs no font, for tests and as the runtime's default: each character advances by a
// fixed share of the font size (the em), by its class:
//   Hangul (jamo, compatibility jamo, syllables), CJK (radicals, kana, ideographs, compatibility
//   ideographs, full-width forms) and everything past U+FFFF (emoji)  1 em
//   blanks (space, tab, no-break space)                                1/4 em
//   control characters                                                 0
//   everything else (Latin letters, digits, punctuation)               1/2 em
// Lines are 1.2 em apart.
class FixedTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kFullEm = 1.0f;
  static constexpr float kHalfEm = 0.5f;
  static constexpr float kBlankEm = 0.25f;
  static constexpr float kLineEm = 1.2f;

  float Advance(char32_t codePoint, int fontSize) override;
  float LineHeight(int fontSize) override;
};

}  // namespace platform::text
