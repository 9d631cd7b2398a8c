#include "platform/tables/table_reader.h"

#include <algorithm>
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

// Texts this long are stepped as two halves side by side.
constexpr size_t kTwoHalvesBytes = 32;
// A code point's first byte is followed by at most three continuation bytes.
constexpr int kMostContinuations = 3;

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

uint64_t Step(uint64_t state, uint8_t b) { return kUtf8Rows[b] >> (state & 63); }

bool Accepts(const uint8_t* p, size_t n) {
  uint64_t state = kAccept;
  for (size_t i = 0; i < n; ++i) state = Step(state, p[i]);
  return (state & 63) == kAccept;
}

bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  // Keys and names are mostly plain ASCII: eight bytes at a time until the first that is not.
  for (uint64_t word; n - i >= 8 && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080ull) == 0);) i += 8;
  p += i;
  const size_t rest = n - i;
  if (rest < kTwoHalvesBytes) return Accepts(p, rest);
  // Each step waits on the one before, so one machine per half, cut where a code point starts, runs twice as fast:
  // a text is well-formed exactly when both halves are.
  size_t cut = rest / 2;
  for (int k = 0; k < kMostContinuations && IsContinuation(p[cut]); ++k) ++cut;
  if (IsContinuation(p[cut])) return false;
  const uint8_t* second = p + cut;
  const size_t firstBytes = cut;
  const size_t secondBytes = rest - cut;
  const size_t both = std::min(firstBytes, secondBytes);
  uint64_t a = kAccept;
  uint64_t b = kAccept;
  for (size_t k = 0; k < both; ++k) {
    a = Step(a, p[k]);
    b = Step(b, second[k]);
  }
  for (size_t k = both; k < firstBytes; ++k) a = Step(a, p[k]);
  for (size_t k = both; k < secondBytes; ++k) b = Step(b, second[k]);
  return (a & 63) == kAccept && (b & 63) == kAccept;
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

std::string_view TableReader::ReadStringViewChecked(std::string& scratch) {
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
