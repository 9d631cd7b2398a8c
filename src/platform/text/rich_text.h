#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// The text a label shows: its rich-text tags (<b>, <i>, <color=...>, <size=...> and their closing tags)
// taken out. Anything else in angle brackets is shown as it stands.
std::string StripRichTextTags(std::string_view text);

}  // namespace platform::text
