#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict: the length is a multiple of four, only alphabet characters, padding only at the end and unused
  // bits zero. Nothing for any other text, with the reason in error.
  static std::optional<std::string> Decode(std::string_view text, std::string* error = nullptr);
};

}  // namespace platform::crypto
