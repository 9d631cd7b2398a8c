#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::text {

// Numbers typed or stored as text, read as the client reads them: blanks around the number and a leading sign
// allowed, nothing else around it.
class NumberText {
 public:
  // The text without its surrounding blanks and without a leading plus, which std::from_chars does not take.
  static std::string_view Bare(std::string_view text);
  // A whole decimal number within the signed 32-bit range; nothing otherwise (a fraction or a letter included).
  static std::optional<int32_t> ReadWhole(std::string_view text);
};

}  // namespace platform::text
