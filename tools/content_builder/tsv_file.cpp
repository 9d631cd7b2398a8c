/*
 * Cuts a text into numbered lines, checks that each is UTF-8 and keeps the ones that hold content.
 * Splitting a line into cells is a separate step, left to the callers that want columns.
 */
#include "content_builder/tsv_file.h"

#include "content_builder/content_error.h"

namespace content {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence at `at`, or 0 when it is not one (overlong forms and surrogates included).
size_t SequenceLength(std::string_view s, size_t at) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[at + k]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  size_t n = 0;
  // The smallest code point that needs this many bytes. C0 AF decodes to 0x2F, below the two-byte
  // minimum of 0x80, so it is refused as overlong.
  unsigned int min = 0;
  unsigned int cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads n bytes from the view without checking its end.
  if (at + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(k) & 0x3F);
  }
  // ED A0 80 gives 0xD800, a surrogate, and F4 90 80 80 gives 0x110000, just past the last code
  // point.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsUtf8(std::string_view s) {
  for (size_t at = 0; at < s.size();) {
    const size_t n = SequenceLength(s, at);
    if (n == 0) return false;
    at += n;
  }
  return true;
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

TsvFile TsvFile::Parse(std::string_view text, std::string name) {
  TsvFile file;
  file.name_ = std::move(name);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line feed, and a line feed at the very end does not start another
    // line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Runs before comments are skipped, so a comment with broken bytes is refused as well.
    if (!IsUtf8(line)) {
      throw ContentError(file.name_ + ":" + std::to_string(number) + ": the line is not UTF-8");
    }
    // The line was counted above, so the numbers of later lines still match the file. A row with
    // nothing but tabs counts as blank and is dropped.
    if (line.starts_with('#') || IsBlank(line)) continue;
    file.lines_.push_back({number, std::string(line)});
  }
  return file;
}

std::string TsvFile::Where(const Line& line) const { return name_ + ":" + std::to_string(line.number); }

std::vector<std::string> TsvFile::Cells(std::string_view text) {
  std::vector<std::string> cells;
  for (;;) {
    const size_t tab = text.find('\t');
    // Without a further tab the end is npos and substr takes the rest, so there is always one cell
    // more than there are tabs.
    cells.emplace_back(text.substr(0, tab));
    if (tab == std::string_view::npos) return cells;
    text.remove_prefix(tab + 1);
  }
}

}  // namespace content
