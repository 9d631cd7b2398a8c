#include "platform/text/fixed_text_measurer.h"

namespace platform::text {
namespace {

bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul jamo
         (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, symbols, kana, compatibility jamo, ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // Hangul jamo extended A
         (c >= 0xAC00 && c <= 0xD7FF) ||  // Hangul syllables and jamo extended B
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         c >= 0x10000;
}

}  // namespace

float FixedTextMeasurer::Advance(char32_t c, int fontSize) {
  if (fontSize <= 0) return 0;
  const float em = static_cast<float>(fontSize);
  if (c == U' ' || c == U'\t' || c == U'\u00A0') return kBlankEm * em;
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;
  if (IsFullWidth(c)) return kFullEm * em;
  return kHalfEm * em;
}

float FixedTextMeasurer::LineHeight(int fontSize) { return fontSize <= 0 ? 0 : kLineEm * static_cast<float>(fontSize); }

}  // namespace platform::text
