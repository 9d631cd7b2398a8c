/*
 * Splits a text from the editor page into key and value, and turns values into titles, numbers,
 * booleans and lists. Parse comes first, and the caller then picks the reader that fits the value.
 * The readers keep no state and report bad input through their result: nothing, an empty string or
 * false. DecodeTitle cuts its text with Split and reads each item through ReadInt.
 */
#include "writing/editor/editor_web_message.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/text/utf16.h"

namespace {

// The result is a view into the same characters, so it lives no longer than they do. The casts
// matter because isspace is undefined for a negative char.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Every item between separators, empty ones included; none for an empty text.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  // The bound lets start equal the size once, so a trailing separator gives a last empty item:
  // "a;" yields "a" and "".
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    items.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

bool IsUtf8(const std::string& bytes) {
  // Invalid bytes come back from the round trip as U+FFFD, so the text then differs.
  return platform::text::ToUtf8(platform::text::ToUtf16(bytes)) == bytes;
}

}  // namespace

std::optional<EditorWebMessage> EditorWebMessage::Parse(std::string_view text) {
  // Tested first, as "check" holds no separator and would be refused below.
  if (text == kCheck) return EditorWebMessage{std::string(kCheck), {}, true};
  const size_t at = text.find(kSeparator);
  if (text.empty() || at == std::string_view::npos) return std::nullopt;
  return EditorWebMessage{std::string(text.substr(0, at)), std::string(text.substr(at + kSeparator.size()))};
}

std::string EditorWebMessage::DecodeTitle(std::string_view value) {
  std::string bare;
  std::remove_copy_if(value.begin(), value.end(), std::back_inserter(bare),
                      [](char c) { return c == '[' || c == ']'; });
  if (Trim(bare).empty()) return {};
  std::string bytes;
  for (const std::string& item : Split(bare, ',')) {
    const std::optional<int32_t> byte = ReadInt(item);
    // One bad item empties the whole title; no part of it is kept.
    if (!byte || *byte < 0 || *byte > 255) return {};
    bytes.push_back(static_cast<char>(*byte));
  }
  return IsUtf8(bytes) ? bytes : std::string();
}

std::optional<int32_t> EditorWebMessage::ReadInt(std::string_view value) {
  value = Trim(value);
  // from_chars takes a minus but no plus, so a plus is dropped here. "+-1" keeps its plus and
  // fails, where dropping it would read as -1.
  if (value.size() > 1 && value.front() == '+' && value[1] != '-') value.remove_prefix(1);
  int32_t number = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Comparing end refuses "12a", of which from_chars reads the 12 and stops. A number too large
  // for int32_t sets ec.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return number;
}

bool EditorWebMessage::ReadBool(std::string_view value) {
  std::string lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

std::vector<std::string> EditorWebMessage::ReadList(std::string_view value, bool skipEmpty) {
  std::vector<std::string> items = Split(value, ';');
  if (skipEmpty) std::erase_if(items, [](const std::string& item) { return item.empty(); });
  return items;
}
