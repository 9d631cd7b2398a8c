/*
 * Picks the tags a record has selected and writes them as ASCII-only JSON. ToJson passes tag names
 * through Quote, which decodes UTF-8 one code point at a time with NextCodePoint and escapes what
 * is not printable ASCII. Malformed text does not stop the output: it turns into replacement
 * characters.
 */
#include "world/community/make/world_tag_json.h"

#include <algorithm>
#include <cstdint>

#include "world/community/world_new_state_param.h"

namespace world_tag_json {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kHex[] = "0123456789ABCDEF";

// The code point at text[i], moving i past it; a malformed sequence gives U+FFFD for its first byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The caller must ensure i is below text.size(), as the loop in Quote does.
  const unsigned char lead = byte(i);
  size_t length = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes. It rejects overlong forms: C0 80 decodes
  // to 0, which is below 0x80.
  char32_t least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // A sequence cut off by the end of the text is caught here, before the loop below could read
  // past it.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: E2 41
      // 42 gives U+FFFD, then A and B.
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

void AppendUnit(std::string& out, uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    switch (cp) {
      case '"':
        out += "\\\"";
        // This continues the for loop, not the switch, so an escaped character skips the general
        // output below.
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\b':
        out += "\\b";
        continue;
      default:
        break;
    }
    if (cp >= 0x20 && cp <= 0x7E) {
      out += static_cast<char>(cp);
    } else if (cp > 0xFFFF) {
      // U+1F600 leaves v = 0xF600; its upper bits 0x3D give D83D and its lower ten bits 0x200 give
      // DE00.
      const uint32_t v = static_cast<uint32_t>(cp) - 0x10000;
      AppendUnit(out, 0xD800 + (v >> 10));
      AppendUnit(out, 0xDC00 + (v & 0x3FF));
    } else {
      AppendUnit(out, static_cast<uint32_t>(cp));
    }
  }
  return out + "\"";
}

std::vector<WorldTagListStructure> GetSelectTagList(const WorldNewStateParam& record) {
  std::vector<WorldTagListStructure> chosen;
  // Slot order decides the result's order, and a key held by two slots yields its tag twice.
  for (int32_t key : record.worldHashTag) {
    if (key == WorldNewStateParam::kEmptySlot) continue;
    auto found = std::find_if(record.tag_list.begin(), record.tag_list.end(),
                              [key](const WorldTagListStructure& tag) { return tag.c_world_tag_key == key; });
    if (found != record.tag_list.end()) chosen.push_back(*found);
  }
  return chosen;
}

std::string ToJson(const std::vector<WorldTagListStructure>& tags) {
  std::string out = "[";
  for (const WorldTagListStructure& tag : tags) {
    // Until the first tag is written out holds just the bracket, so a longer string means a comma
    // is due.
    if (out.size() > 1) out += ',';
    out += "{\"c_world_tag_key\":" + std::to_string(tag.c_world_tag_key) + ",\"tag_nm\":" + Quote(tag.tag_nm) + "}";
  }
  return out + "]";
}

}  // namespace world_tag_json
