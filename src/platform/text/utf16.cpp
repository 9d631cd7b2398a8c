/*
 * Reads UTF-8 through a single decoder, so counting, cutting, converting and walking agree on
 * where each character starts and how many units it takes. The decoder gives a whole valid
 * sequence or one invalid byte, and callers move on by the bytes it reports, at least one, so
 * their loops end. The way back from UTF-16 does not use it and pairs surrogates itself.
 */
#include "platform/text/utf16.h"

namespace platform::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  size_t bytes;  // bytes consumed from the input
  size_t units;  // UTF-16 units the code point takes
};

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Reads one well-formed sequence at text[pos], or one invalid byte as U+FFFD. The ranges of the second byte
// exclude overlong forms, surrogates (ED A0..BF) and values past U+10FFFF.
Decoded DecodeAt(std::string_view text, size_t pos) {
  // Just one byte is consumed, so a valid sequence right after a broken lead is still found: E3 EA
  // B0 80 reads as U+FFFD and then U+AC00.
  const Decoded invalid{kReplacement, 1, 1};
  const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return {lead, 1, 1};

  size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    // E0 followed by 80..9F would spell values below U+0800, which have shorter forms.
    if (lead == 0xE0) secondMin = 0xA0;
    if (lead == 0xED) secondMax = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) secondMin = 0x90;
    if (lead == 0xF4) secondMax = 0x8F;
  } else {
    return invalid;
  }
  // Must come before the reads below, which would otherwise run past the end of the text.
  if (text.size() - pos < length) return invalid;
  const unsigned char second = byteAt(1);
  if (second < secondMin || second > secondMax) return invalid;
  // Each continuation byte adds six bits: EA B0 80 goes 0xA, 0x2B0, 0xAC00.
  value = (value << 6) | (second & 0x3F);
  for (size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byteAt(i))) return invalid;
    value = (value << 6) | (byteAt(i) & 0x3F);
  }
  return {value, length, value >= 0x10000 ? 2u : 1u};
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// The branches pick one to four bytes by the size of cp. The value itself is not checked, so
// callers pass only real code points, no surrogates.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const Decoded d = DecodeAt(utf8, pos);
    units += d.units;
    pos += d.bytes;
  }
  return units;
}

std::string CutToUtf16Units(std::string_view utf8, size_t maxUnits) {
  size_t units = 0;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const Decoded d = DecodeAt(utf8, pos);
    // Stops at the first character that does not fit, even if a narrower one follows, so the
    // result stays a prefix.
    if (units + d.units > maxUnits) break;
    units += d.units;
    pos += d.bytes;
  }
  return std::string(utf8.substr(0, pos));
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for every input: no sequence gives more units than it has bytes.
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const Decoded d = DecodeAt(utf8, pos);
    if (d.codePoint >= 0x10000) {
      // U+1F600 leaves 0xF600: the top ten bits, 0x3D, give D83D and the low ten, 0x200, give
      // DE00.
      const char32_t v = d.codePoint - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      out += static_cast<char16_t>(d.codePoint);
    }
    pos += d.bytes;
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  // A single unit needs at most three bytes, and a pair needs four for its two units.
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      AppendUtf8(out, cp);
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

char32_t NextCodePoint(std::string_view utf8, size_t& pos) {
  const Decoded d = DecodeAt(utf8, pos);
  pos += d.bytes;
  return d.codePoint;
}

}  // namespace platform::text
