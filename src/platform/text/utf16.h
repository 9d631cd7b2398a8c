#pragma once

// UTF-16 views of UTF-8 text. The client counts and cuts text in 16-bit units (input limits, previews), so
// these helpers answer in those units while the text itself stays UTF-8 everywhere.
//
// Invalid UTF-8 (stray continuation bytes, truncated or overlong sequences, encoded surrogates, values above
// U+10FFFF) is read one byte at a time: each offending byte is one unit, as if it were U+FFFD. Length, cutting
// and conversion agree on this, so Utf16Length(s) == ToUtf16(s).size() for every input.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// Number of UTF-16 code units the text takes.
size_t Utf16Length(std::string_view utf8);

// The longest prefix of the text that takes at most maxUnits UTF-16 units. It ends on a sequence boundary, and a
// character needing a surrogate pair is dropped whole when only one unit is left for it. Invalid bytes are kept
// as they are (one unit each), so the result is always a byte prefix of the input.
std::string CutToUtf16Units(std::string_view utf8, size_t maxUnits);

// Appends a code point to UTF-8 text.
void AppendUtf8(std::string& out, char32_t cp);

// Conversion; invalid bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

// Conversion; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

// The code point at byte pos, moving pos past it; an invalid byte reads as U+FFFD and moves one byte.
// pos must be inside the text.
char32_t NextCodePoint(std::string_view utf8, size_t& pos);

}  // namespace platform::text
