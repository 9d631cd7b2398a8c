#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// A key from outside text: an optional sign and decimal digits that fit 32 bits, nothing else.
inline std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at != end) return std::nullopt;
  return value;
}
