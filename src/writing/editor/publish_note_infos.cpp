/*
 * Turns the page's value into a struct, or into an error at the first field that does not fit.
 * Parse splits the value, checks the field count, then the switch, then the four texts through
 * DecodeBytes; date, time and colours are copied as they came. Nothing is kept between calls.
 */
#include "writing/editor/publish_note_infos.h"

#include <vector>

#include "platform/text/format.h"

namespace {

// Empty parts are kept, so n separators give n + 1 parts: "a;;b" gives "a", "" and "b", and ""
// gives one empty part. The field count in Parse relies on this. The parts are views into text and
// must not outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Folds A to Z in text alone, so lower has to be given in lower case already.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

platform::Result<std::string> PublishNoteInfos::DecodeBytes(std::string_view field) {
  // Brackets come off only as a pair: "[98" keeps its "[" and is then refused as a non-digit.
  if (field.size() >= 2 && field.front() == '[' && field.back() == ']') field = field.substr(1, field.size() - 2);
  std::string text;
  if (field.empty()) return text;
  for (std::string_view number : SplitAt(field, ',')) {
    // At most three digits keeps value below 1000, so the sum cannot overflow; leading zeros pass,
    // "007" being 7.
    if (number.empty() || number.size() > 3) return platform::Fail("not a byte: '" + std::string(number) + "'");
    int value = 0;
    for (char c : number) {
      if (c < '0' || c > '9') return platform::Fail("not a byte: '" + std::string(number) + "'");
      value = value * 10 + (c - '0');
    }
    if (value > 255) return platform::Fail("not a byte: " + std::string(number));
    text.push_back(static_cast<char>(value));
  }
  return text;
}

platform::Result<PublishNoteInfos> PublishNoteInfos::Parse(std::string_view value) {
  const std::vector<std::string_view> fields = SplitAt(value, ';');
  if (fields.size() != kFieldCount)
    return platform::Fail(platform::text::Format("Infos data is invalid. [Length:{0}]", {fields.size()}));
  PublishNoteInfos infos;
  if (EqualsIgnoringCase(fields[0], "true"))
    infos.isVoteChecked = true;
  else if (!EqualsIgnoringCase(fields[0], "false"))
    return platform::Fail("Infos data is invalid. [Vote switch]");
  std::string* texts[] = {&infos.writerWord, &infos.question, &infos.content1, &infos.content2};
  // Runs parallel to texts, index by index. The positions count from 0 and the message from 1, so
  // a broken content2 at position 8 is reported as field 9.
  const size_t textFields[] = {1, 2, 7, 8};
  for (size_t i = 0; i < 4; ++i) {
    platform::Result<std::string> text = DecodeBytes(fields[textFields[i]]);
    if (!text.ok())
      return platform::Fail(platform::text::Format("Infos data is invalid. [Field:{0}]", {textFields[i] + 1}));
    *texts[i] = std::move(*text);
  }
  if (!fields[3].empty() && !fields[4].empty())
    infos.time = std::string(fields[3]) + " " + std::string(fields[4]) + ":00";
  infos.leftColor = fields[5];
  infos.rightColor = fields[6];
  return infos;
}
