/*
 * Checks the markup's exact text and what a reader sees of a comment once its active tags are
 * gone. The table test passes each content through ShownCommentText, strips the tags that still
 * work and compares what is left.
 */
#include "kit/boards/mention_prefix.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/rich_text.h"

namespace {

using mention_prefix::MentionPrefix;
using mention_prefix::ShownCommentText;

constexpr const char* kZwsp = "\xE2\x80\x8B";

// Erases 3 bytes at a time, the length of this character in UTF-8, until none is found.
std::string WithoutZwsp(std::string text) {
  for (size_t pos; (pos = text.find(kZwsp)) != std::string::npos;) text.erase(pos, 3);
  return text;
}

TEST(MentionPrefixTest, ThePrefixIsTheColouredNicknameAndOneBlank) {
  EXPECT_EQ(MentionPrefix("달빛"), "<color=#432df1>@달빛</color> ");
}

// What a label shows (tags that take effect removed) for each content; the mention nickname given or not.
TEST(MentionPrefixTest, OnlyOneLeadingMentionKeepsItsColour) {
  struct Case {
    const char* name;
    std::string content;
    std::string mentionNick;
    std::string shown;
  };
  // The nickname with a closing tag inside is found only because it is given; the unfinished
  // opening must come out unchanged.
  const Case cases[] = {
      {"plain text", "안녕하세요", "", "안녕하세요"},
      {"a tag", "<size=90>크게</size>", "", "<size=90>크게</size>"},
      {"a mention", MentionPrefix("달빛") + "<b>hi</b>", "달빛", "@달빛 <b>hi</b>"},
      {"a mention without its nickname given", MentionPrefix("달빛") + "hi", "", "@달빛 hi"},
      {"a second mention shows as typed", MentionPrefix("a") + MentionPrefix("b"), "a",
       "@a <color=#432df1>@b</color> "},
      {"a nickname holding the closing tag", MentionPrefix("x</color> y") + "hi", "x</color> y", "@x</color> y hi"},
      {"an opening without its end", "<color=#432df1>@달빛", "", "<color=#432df1>@달빛"},
      {"a lone <", "<", "", "<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tags are stripped before the zero-width spaces go: the other way round, escaped tags would
    // become active again and be stripped too.
    EXPECT_EQ(WithoutZwsp(platform::text::StripRichTextTags(ShownCommentText(c.content, c.mentionNick))), c.shown);
  }
}

}  // namespace
