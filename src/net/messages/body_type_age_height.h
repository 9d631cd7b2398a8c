#pragma once

#include <optional>
#include <string>
#include <string_view>

// The age and the height of a character, as a page record's body_type list holds them: the "value" members of the
// list's first two entries, e.g. [{"key":"age","value":"17"},{"key":"height","value":"170cm"}].
struct BodyTypeAgeHeight {
  std::string age;
  std::string height;

  // None when the text is no JSON list; a list of fewer than two entries, or an entry that is no object or has no
  // text value, gives empty values.
  static std::optional<BodyTypeAgeHeight> Read(std::string_view bodyType);
};
