#include "platform/tables/table_reader.h"

#include "platform/text/utf16.h"

namespace {

constexpr int kMaxLengthBytes = 5;
// The fifth byte of a length may carry only the top four bits of 32.
constexpr uint8_t kMaxFifthByte = 0x0F;

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (n - i < len) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<uint8_t>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

void TableReader::Fail(std::string why) {
  if (ok()) error_ = std::move(why);
}

int32_t TableReader::ReadInt32() {
  if (!ok()) return 0;
  if (remaining() < 4) {
    Fail("the table ends inside a number at byte " + std::to_string(pos_));
    pos_ = bytes_.size();
    return 0;
  }
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + k])) << (8 * k);
  pos_ += 4;
  return static_cast<int32_t>(v);
}

bool TableReader::ReadLength(uint32_t& length) {
  const size_t start = pos_;
  length = 0;
  for (int k = 0; k < kMaxLengthBytes; ++k) {
    if (pos_ >= bytes_.size()) {
      Fail("the table ends inside a string length at byte " + std::to_string(start));
      return false;
    }
    const auto b = static_cast<uint8_t>(bytes_[pos_++]);
    if (k == kMaxLengthBytes - 1 && b > kMaxFifthByte) break;
    length |= static_cast<uint32_t>(b & 0x7F) << (7 * k);
    if ((b & 0x80) == 0) {
      // A length is a signed 32-bit count: the top bit set means a negative, hence broken, length.
      if (length > static_cast<uint32_t>(INT32_MAX)) break;
      return true;
    }
  }
  Fail("malformed string length at byte " + std::to_string(start));
  return false;
}

std::string TableReader::ReadString() {
  std::string scratch;
  const std::string_view text = ReadStringView(scratch);
  return text.data() == scratch.data() ? std::move(scratch) : std::string(text);
}

std::string_view TableReader::ReadStringView(std::string& scratch) {
  if (!ok()) return {};
  const size_t start = pos_;
  uint32_t length;
  if (!ReadLength(length)) return {};
  if (length > remaining()) {
    Fail("the string at byte " + std::to_string(start) + " needs " + std::to_string(length) + " bytes, " +
         std::to_string(remaining()) + " are left");
    pos_ = bytes_.size();
    return {};
  }
  std::string_view raw = bytes_.substr(pos_, length);
  pos_ += length;
  if (IsValidUtf8(raw)) return raw;
  scratch = platform::text::ToUtf8(platform::text::ToUtf16(raw));
  return scratch;
}
