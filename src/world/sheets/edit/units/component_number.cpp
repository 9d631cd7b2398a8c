/*
 * Turns stored text into numbers, with an empty optional for whatever does not parse completely.
 */
#include "world/sheets/edit/units/component_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/number_text.h"

std::optional<double> ComponentNumber::Read(std::string_view text) {
  text = platform::text::NumberText::Bare(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Parsing stops at the first foreign character, so "12abc" and "1e5" fail the end check; the
  // finite check rejects "inf" and "nan", which from_chars accepts.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ComponentNumber::ReadWhole(std::string_view text) {
  return platform::text::NumberText::ReadWhole(text);
}
