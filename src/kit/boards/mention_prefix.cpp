/*
 * Writes the mention markup and makes comment text showable, with one leading mention left in
 * colour. ShownCommentText splits off that mention and escapes the nickname and the rest
 * separately, so only the markup's own two tags stay active.
 */
#include "kit/boards/mention_prefix.h"

namespace mention_prefix {

namespace {

// Used both to write and to recognise mentions: after a change, comments holding the old markup
// would show it as typed.
constexpr std::string_view kOpen = "<color=#432df1>@";
constexpr std::string_view kClose = "</color> ";
// Invisible, and it keeps a '<' from opening a tag.
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

}  // namespace

std::string MentionPrefix(std::string_view nickName) {
  std::string prefix(kOpen);
  prefix += nickName;
  prefix += kClose;
  return prefix;
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}

std::string ShownCommentText(std::string_view content, std::string_view mentionNickName) {
  if (!content.starts_with(kOpen)) return EscapeRichText(content);
  std::string_view nick;
  // The known nickname goes first because it may itself contain the closing tag, where the search
  // below would cut it short.
  if (!mentionNickName.empty() && content.starts_with(MentionPrefix(mentionNickName))) {
    nick = mentionNickName;
  } else {
    const size_t close = content.find(kClose, kOpen.size());
    if (close == std::string_view::npos) return EscapeRichText(content);
    nick = content.substr(kOpen.size(), close - kOpen.size());
  }
  // For the nickname "bob" the rest starts at 16 + 3 + 9 = 28.
  const std::string_view rest = content.substr(kOpen.size() + nick.size() + kClose.size());
  std::string shown(kOpen);
  shown += EscapeRichText(nick);
  shown += kClose;
  shown += EscapeRichText(rest);
  return shown;
}

}  // namespace mention_prefix
