#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform::crypto {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict: the length is a multiple of four, only alphabet characters, padding only at the end and unused
  // bits zero. An error that says why for any other text.
  static Result<std::string> Decode(std::string_view text);
};

}  // namespace platform::crypto
