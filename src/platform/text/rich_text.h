#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The text a label shows: its rich-text tags (<b>, <i>, <u>, <color=...>, <size=...>, <link>, <link=...> and their
// closing tags; the letter tags in either case) taken out. Anything else in angle brackets is shown as it stands.
std::string StripRichTextTags(std::string_view text);

// A tappable span of a label: <link="id">shown</link> (also <link=id> and <link>, whose id is empty).
struct RichTextLink {
  std::string id;
  // What the span shows, tags taken out.
  std::string shown;
};

// The links of a tagged text, in order; an unclosed one runs to the next link or the end.
std::vector<RichTextLink> Links(std::string_view text);

// One character a label shows, and where it stands in the tagged text: its first UTF-16 unit and how many units
// it takes (2 for a character outside the basic plane).
struct ShownCharacter {
  char32_t codePoint = 0;
  size_t unitIndex = 0;
  size_t units = 1;
};

// The shown characters of a tagged text, in order; tags are skipped as StripRichTextTags skips them.
std::vector<ShownCharacter> ShownCharacters(std::string_view text);

}  // namespace platform::text
