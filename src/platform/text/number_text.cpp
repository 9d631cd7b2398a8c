/*
 * Strips blanks and a plus sign from text, then parses the rest as a 32-bit decimal number.
 */
#include "platform/text/number_text.h"

#include <charconv>
#include <system_error>

namespace platform::text {

std::string_view NumberText::Bare(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // "+-7" and a lone "+" keep their plus, so the parse refuses them.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

std::optional<int32_t> NumberText::ReadWhole(std::string_view text) {
  text = Bare(text);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow shows in ec; leftovers such as the "a" of "7a" show in end.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace platform::text
