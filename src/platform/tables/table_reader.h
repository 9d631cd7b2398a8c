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
  std::string_view ReadStringView(std::string& scratch);

  // Rows list their fields as calls: io(id); io(name); ...
  void operator()(int32_t& v) { v = ReadInt32(); }
  void operator()(std::string& s) { s = ReadString(); }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t position() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }

 private:
  int32_t ReadInt32AtEnd();
  bool ReadLength(uint32_t& length);
  void Fail(std::string why);

  std::string_view bytes_;
  size_t pos_ = 0;
  std::string error_;
};
