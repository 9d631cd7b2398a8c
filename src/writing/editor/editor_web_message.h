#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One text the editor page posts over the bridge, and the readers of its values. A message is the handshake's
// "check" alone, or a key and a value split at the first "::" (the value may hold "::" itself and may be empty).
struct EditorWebMessage {
  static constexpr std::string_view kCheck = "check";
  static constexpr std::string_view kSeparator = "::";

  std::string key;
  std::string value;
  // The whole text was "check": "check::" is a key of that name, which no one takes.
  bool handshake = false;

  bool IsCheck() const { return handshake; }

  // Nothing for an empty text or one without "::" other than "check".
  static std::optional<EditorWebMessage> Parse(std::string_view text);

  // A title sent as its UTF-8 bytes, "[72,105]" for "Hi". Empty when the value is empty, an item is no byte
  // (0 to 255, white space around it allowed) or the bytes are not UTF-8.
  static std::string DecodeTitle(std::string_view value);
  // Decimal with an optional sign and white space around; 0 when it does not parse.
  static std::optional<int32_t> ReadInt(std::string_view value);
  static int32_t ReadIntOrZero(std::string_view value) { return ReadInt(value).value_or(0); }
  // "true" in any letter case; anything else is false.
  static bool ReadBool(std::string_view value);
  // Items between ";"; empty ones dropped when skipEmpty (address lists), kept by position otherwise.
  static std::vector<std::string> ReadList(std::string_view value, bool skipEmpty);
};
