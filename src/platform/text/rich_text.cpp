#include "platform/text/rich_text.h"

#include <array>

namespace platform::text {
namespace {

// The length of the tag that starts at text[pos], or 0 when none does.
size_t TagLengthAt(std::string_view text, size_t pos) {
  static constexpr std::array<std::string_view, 4> kPlain = {"<b>", "<i>", "</b>", "</i>"};
  static constexpr std::array<std::string_view, 2> kClosing = {"</color>", "</size>"};
  static constexpr std::array<std::string_view, 2> kValued = {"<color=", "<size="};
  const std::string_view rest = text.substr(pos);
  for (auto tag : kPlain)
    if (rest.starts_with(tag)) return tag.size();
  for (auto tag : kClosing)
    if (rest.starts_with(tag)) return tag.size();
  for (auto tag : kValued) {
    if (!rest.starts_with(tag)) continue;
    const size_t end = rest.find_first_of("<>", tag.size());
    if (end == std::string_view::npos || rest[end] != '>' || end == tag.size()) return 0;
    return end + 1;
  }
  return 0;
}

}  // namespace

std::string StripRichTextTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == '<') {
      if (const size_t n = TagLengthAt(text, pos); n > 0) {
        pos += n;
        continue;
      }
    }
    out += text[pos++];
  }
  return out;
}

}  // namespace platform::text
