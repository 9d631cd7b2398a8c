#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

// The version of this build of the app, as the store knows it.
inline constexpr std::string_view kAppVersion = "1.4.2";

// The version rule: the dotted string with its dots deleted, read as a decimal 32-bit integer; 0 when that
// does not parse. So 1.0.10 (1010) counts as newer than 1.1 (11).
inline int32_t VersionNumber(std::string_view version) {
  std::string digits;
  for (char c : version)
    if (c != '.') digits += c;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}
