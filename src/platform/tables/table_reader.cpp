#include "platform/tables/table_reader.h"

#include <array>
#include <cstring>

#include "platform/text/utf16.h"

namespace {

constexpr int kMaxLengthBytes = 5;
// The fifth byte of a length may carry only the top four bits of 32.
constexpr uint8_t kMaxFifthByte = 0x0F;

// Well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF) as a state machine over bytes. Each lead
// byte fixes the range its second byte may take; a state is a bit offset, and each byte's row packs the next
// state for every state, so one shift per byte steps the machine without a branch that mixed texts mispredict.
enum Utf8State : uint8_t {
  kAccept,
  kNeed1,    // one more continuation byte
  kNeed2,    // two more
  kNeed3,    // three more
  kAfterE0,  // A0..BF, then one more (below is an overlong)
  kAfterED,  // 80..9F, then one more (above is a surrogate)
  kAfterF0,  // 90..BF, then two more (below is an overlong)
  kAfterF4,  // 80..8F, then two more (above is past U+10FFFF)
  kReject,
  kStateCount
};
constexpr int kStateBits = 6;

constexpr Utf8State Next(Utf8State state, uint8_t b) {
  const bool cont = b >= 0x80 && b <= 0xBF;
  switch (state) {
    case kAccept:
      if (b < 0x80) return kAccept;
      if (b >= 0xC2 && b <= 0xDF) return kNeed1;
      if (b == 0xE0) return kAfterE0;
      if (b == 0xED) return kAfterED;
      if (b >= 0xE1 && b <= 0xEF) return kNeed2;
      if (b == 0xF0) return kAfterF0;
      if (b == 0xF4) return kAfterF4;
      if (b >= 0xF1 && b <= 0xF3) return kNeed3;
      return kReject;
    case kNeed1:
      return cont ? kAccept : kReject;
    case kNeed2:
      return cont ? kNeed1 : kReject;
    case kNeed3:
      return cont ? kNeed2 : kReject;
    case kAfterE0:
      return b >= 0xA0 && b <= 0xBF ? kNeed1 : kReject;
    case kAfterED:
      return b >= 0x80 && b <= 0x9F ? kNeed1 : kReject;
    case kAfterF0:
      return b >= 0x90 && b <= 0xBF ? kNeed2 : kReject;
    case kAfterF4:
      return b >= 0x80 && b <= 0x8F ? kNeed2 : kReject;
    default:
      return kReject;
  }
}

constexpr std::array<uint64_t, 256> kUtf8Rows = [] {
  std::array<uint64_t, 256> rows{};
  for (int b = 0; b < 256; ++b) {
    for (int s = 0; s < kStateCount; ++s) {
      const uint64_t next = Next(static_cast<Utf8State>(s), static_cast<uint8_t>(b));
      rows[b] |= (next * kStateBits) << (s * kStateBits);
    }
  }
  return rows;
}();

bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  // Keys and names are mostly plain ASCII: eight bytes at a time until the first that is not.
  for (uint64_t word; n - i >= 8 && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080ull) == 0);) i += 8;
  uint64_t state = kAccept;
  for (; i < n; ++i) state = kUtf8Rows[p[i]] >> (state & 63);
  return (state & 63) == kAccept;
}

}  // namespace

void TableReader::Fail(std::string why) {
  if (ok()) error_ = std::move(why);
}

int32_t TableReader::ReadInt32AtEnd() {
  if (!ok()) return 0;
  Fail("the table ends inside a number at byte " + std::to_string(pos_));
  pos_ = bytes_.size();
  return 0;
}

bool TableReader::ReadLength(uint32_t& length) {
  // Table texts are short: a one-byte length is the usual case.
  if (pos_ < bytes_.size() && static_cast<uint8_t>(bytes_[pos_]) < 0x80) {
    length = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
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
