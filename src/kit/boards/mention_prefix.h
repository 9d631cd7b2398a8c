#pragma once

#include <string>
#include <string_view>

// The mention markup a reply to another reply starts with, and how a comment's text is shown.
namespace mention_prefix {

// "<color=#432df1>@" + nickName + "</color> ": the closing tag is followed by one blank.
std::string MentionPrefix(std::string_view nickName);

// The text a comment label shows for content: every rich-text tag in it shows as typed, except one leading
// mention markup of mentionNickName (when that is empty, of the nickname up to the first closing of the markup),
// which keeps its colour while the nickname inside it still shows as typed.
std::string ShownCommentText(std::string_view content, std::string_view mentionNickName);

// text with every '<' kept from starting a rich-text tag: a zero-width space follows it.
std::string EscapeRichText(std::string_view text);

}  // namespace mention_prefix
