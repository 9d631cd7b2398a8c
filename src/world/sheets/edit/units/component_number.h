#pragma once

#include <optional>
#include <string_view>

// Numbers stored as text in component pairs (levels, slider values), read as the client reads them: surrounding
// blanks allowed, nothing else around the number.
class ComponentNumber {
 public:
  // A decimal number, with an optional sign and fraction; nothing for text that is not one (or not finite).
  static std::optional<double> Read(std::string_view text);
  // A whole decimal number within the int range; nothing otherwise (a fraction included).
  static std::optional<int> ReadWhole(std::string_view text);
};
