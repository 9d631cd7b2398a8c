#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Reads the packed tables: little-endian int32s and strings prefixed by their byte length as a 7-bit varint
// (lowest group first, at most five bytes). The first failure sticks: every later read yields 0 or "" and
// error() says where and why it stopped, so a row can be read as a straight list of fields and checked once.
class TableReader {
 public:
  explicit TableReader(std::string_view bytes) : bytes_(bytes) {}

  int32_t ReadInt32() {
    // Rows are mostly numbers: the common case stays inline, the end of the table goes the long way.
    if (ok() && remaining() >= 4) {
      uint32_t v;
      std::memcpy(&v, bytes_.data() + pos_, 4);
      pos_ += 4;
      if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
      return static_cast<int32_t>(v);
    }
    return ReadInt32AtEnd();
  }
  // Invalid UTF-8 is kept readable: each offending byte becomes U+FFFD.
  std::string ReadString();
  // The same text without a copy: a view into the bytes, or into `scratch` when invalid bytes had to be replaced.
  // The view lasts while the bytes and `scratch` do, and `scratch` only until the next call that is given it.
  std::string_view ReadStringView(std::string& scratch) {
    // Row texts are mostly short ASCII names: those stay inline, eight bytes checked at a time.
    if (ok() && pos_ < bytes_.size()) {
      const size_t length = static_cast<uint8_t>(bytes_[pos_]);
      if (length <= kInlineTextBytes && length < bytes_.size() - pos_) {
        const char* text = bytes_.data() + pos_ + 1;
        uint64_t high = 0;
        size_t k = 0;
        for (uint64_t w; k + 8 <= length; k += 8) {
          std::memcpy(&w, text + k, 8);
          high |= w;
        }
        for (; k < length; ++k) high |= static_cast<uint8_t>(text[k]);
        if ((high & 0x8080808080808080ull) == 0) {
          pos_ += 1 + length;
          return {text, length};
        }
      }
    }
    return ReadStringViewChecked(scratch);
  }

  // Rows list their fields as calls: io(id); io(name); ...
  void operator()(int32_t& v) { v = ReadInt32(); }
  void operator()(std::string& s) { s = ReadString(); }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t position() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }

 private:
  // A one-byte length, so below 0x80.
  static constexpr size_t kInlineTextBytes = 32;

  int32_t ReadInt32AtEnd();
  std::string_view ReadStringViewChecked(std::string& scratch);
  bool ReadLength(uint32_t& length);
  void Fail(std::string why);

  std::string_view bytes_;
  size_t pos_ = 0;
  std::string error_;
};
