/*
 * Builds keys by joining nickname, book number, chapter number and suffix, and takes such a key
 * apart again from the left. Both directions share the suffix constants, but each spells out the
 * underscores itself, so a change of separator has to be made in both.
 */
#include "services/world/chapter_copy_keys.h"

#include <cctype>

namespace {

constexpr std::string_view kTitleSuffix = "_title";
constexpr std::string_view kContentsSuffix = "_contents";

// The length of the decimal number, maybe negative, that text opens with; 0 when it opens with none.
size_t NumberLength(std::string_view text) {
  size_t at = text.starts_with('-') ? 1 : 0;
  const size_t digitsFrom = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  // A lone "-" has no digits after it and counts as no number.
  return at == digitsFrom ? 0 : at;
}

}  // namespace

std::string ChapterCopyKeys::SaveKey(std::string_view nickName, int32_t bookKey, int32_t chapterKey) {
  return std::string(nickName) + "_" + std::to_string(bookKey) + "_" + std::to_string(chapterKey);
}

std::string ChapterCopyKeys::TitleKey(std::string_view saveKey) {
  return std::string(saveKey) + std::string(kTitleSuffix);
}

std::string ChapterCopyKeys::ContentsKey(std::string_view saveKey) {
  return std::string(saveKey) + std::string(kContentsSuffix);
}

bool ChapterCopyKeys::BelongsTo(std::string_view key, std::string_view nickName) {
  // The size test must come before the index: a key equal to the nickname has no character there.
  if (!key.starts_with(nickName) || key.size() == nickName.size() || key[nickName.size()] != '_') return false;
  std::string_view rest = key.substr(nickName.size() + 1);
  const size_t book = NumberLength(rest);
  if (book == 0 || book >= rest.size() || rest[book] != '_') return false;
  rest.remove_prefix(book + 1);
  const size_t chapter = NumberLength(rest);
  if (chapter == 0) return false;
  // For "a_1_1_2_title" and "a", 1 and 1 are taken as the numbers and "_2_title" is left, which is
  // neither suffix.
  rest.remove_prefix(chapter);
  return rest == kTitleSuffix || rest == kContentsSuffix;
}
