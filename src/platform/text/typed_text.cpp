/*
 * Filters typed text one code point at a time, dropping controls and copying the rest, with
 * invalid bytes rewritten as U+FFFD.
 */
#include "platform/text/typed_text.h"

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsDroppedControl(char32_t cp) { return cp < 0x20 && cp != '\n' && cp != '\r' && cp != '\t'; }

bool IsBidiControl(char32_t cp) { return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069); }

}  // namespace

std::string CleanTypedText(std::string_view utf8, LineKind kind) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t start = pos;
    const char32_t cp = NextCodePoint(utf8, pos);
    if (IsDroppedControl(cp)) continue;
    if (kind == LineKind::SingleLine && IsBidiControl(cp)) continue;
    // A lone byte read as U+FFFD was invalid; a real U+FFFD takes three.
    if (cp == 0xFFFD && pos - start == 1) {
      // In E2 80 00 AE the NUL is dropped; copied raw, the other bytes would close up into E2 80
      // AE, the override U+202E.
      out += kReplacementUtf8;
    } else {
      out.append(utf8, start, pos - start);
    }
  }
  return out;
}

}  // namespace platform::text
