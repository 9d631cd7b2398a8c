/*
 * Turns a colour text into four floats from 0 to 1, checking the length and every digit before it
 * computes a channel.
 */
#include "content/tables/table_color.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<platform::Color> ParseTableColor(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  for (char c : digits) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Three and six digits leave the last value at 1, which is opaque alpha: #f80 gives 15*17 = 255,
  // 8*17 = 136 and 0, so 1, 0.533, 0, 1.
  float value[4] = {1, 1, 1, 1};
  for (size_t k = 0; k < channels; ++k) {
    // #abc is #aabbcc: a short digit stands for itself repeated.
    const int v = shortForm ? HexDigit(digits[k]) * 17 : HexDigit(digits[2 * k]) * 16 + HexDigit(digits[2 * k + 1]);
    value[k] = static_cast<float>(v) / 255.0f;
  }
  return platform::Color{value[0], value[1], value[2], value[3]};
}
