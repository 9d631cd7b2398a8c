/*
 * Walks a label's tagged text and tells tags from shown text. The three public functions ask the
 * same recognizer at each '<', so they agree on what a tag is; when it answers 0, the bracket is
 * ordinary text. Tags are matched one at a time with no nesting stack, so an unpaired closing tag
 * is dropped like a paired one. Links gathers the text between link tags, and ShownCharacters
 * keeps counting UTF-16 units across the tags it skips.
 */
#include "platform/text/rich_text.h"

#include <array>
#include <optional>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

// The prefix must be given in lower case, since only the text side is folded, and only for ASCII
// letters.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// The length of the tag that starts at text[pos], or 0 when none does.
size_t TagLengthAt(std::string_view text, size_t pos) {
  static constexpr std::array<std::string_view, 6> kLetters = {"<b>", "<i>", "<u>", "</b>", "</i>", "</u>"};
  static constexpr std::array<std::string_view, 4> kBare = {"</color>", "</size>", "</link>", "<link>"};
  static constexpr std::array<std::string_view, 3> kValued = {"<color=", "<size=", "<link="};
  const std::string_view rest = text.substr(pos);
  for (auto tag : kLetters)
    if (StartsWithIgnoringCase(rest, tag)) return tag.size();
  for (auto tag : kBare)
    if (rest.starts_with(tag)) return tag.size();
  for (auto tag : kValued) {
    if (!rest.starts_with(tag)) continue;
    const size_t end = rest.find_first_of("<>", tag.size());
    // Refused when no '>' follows, when a '<' comes before it, or when the value is empty. In
    // "<color=<b>>x" the first tag fails on the inner '<', and "<b>" is then found by itself.
    if (end == std::string_view::npos || rest[end] != '>' || end == tag.size()) return 0;
    return end + 1;
  }
  return 0;
}

// The id a link tag names: "<link>" none, "<link=id>", "<link=\"id\">" or "<link='id'>".
std::string LinkIdOf(std::string_view tag) {
  constexpr std::string_view kOpen = "<link=";
  if (!tag.starts_with(kOpen)) return {};
  // Leaves out the closing '>' too: <link="id"> has 11 bytes, and 11 - 6 - 1 leaves the 4 bytes of
  // "id" with its quotes.
  std::string_view id = tag.substr(kOpen.size(), tag.size() - kOpen.size() - 1);
  // The size check keeps a lone quote from counting as both ends of a pair.
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
    id = id.substr(1, id.size() - 2);
  return std::string(id);
}

}  // namespace

std::vector<RichTextLink> Links(std::string_view text) {
  std::vector<RichTextLink> out;
  std::optional<RichTextLink> open;
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == '<') {
      if (const size_t n = TagLengthAt(text, pos); n > 0) {
        const std::string_view tag = text.substr(pos, n);
        pos += n;
        if (tag == "</link>") {
          if (open) out.push_back(std::move(*open));
          open.reset();
        } else if (tag.starts_with("<link")) {
          // A link left open runs until the next one starts.
          if (open) out.push_back(std::move(*open));
          open = RichTextLink{LinkIdOf(tag), {}};
        }
        continue;
      }
    }
    // Bytes can be copied singly because '<' never occurs inside a multi-byte UTF-8 sequence.
    if (open) open->shown += text[pos];
    ++pos;
  }
  if (open) out.push_back(std::move(*open));
  return out;
}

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

std::vector<ShownCharacter> ShownCharacters(std::string_view text) {
  std::vector<ShownCharacter> out;
  size_t units = 0;
  for (size_t pos = 0; pos < text.size();) {
    if (text[pos] == '<') {
      // Tags are ASCII: a byte is a unit.
      if (const size_t n = TagLengthAt(text, pos); n > 0) {
        pos += n;
        // Skipped tags still count: in "<b>ab</b>" the a stands at unit 3.
        units += n;
        continue;
      }
    }
    const char32_t c = NextCodePoint(text, pos);
    const size_t width = c >= 0x10000 ? 2 : 1;
    out.push_back({c, units, width});
    units += width;
  }
  return out;
}

}  // namespace platform::text
