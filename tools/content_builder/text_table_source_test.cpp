/*
 * Feeds short sources through TsvFile::Parse and TextTableSource::Read, checking the accepted rows
 * as a whole and the refused ones by their message.
 */
#include "content_builder/text_table_source.h"

#include <gtest/gtest.h>

#include "content_builder/content_error.h"

namespace content {
namespace {

TextTableSource::Rows Read(const std::string& text) { return TextTableSource::Read(TsvFile::Parse(text, "s.tsv")); }

TEST(TextTableSourceTest, KeepsTextsExactlyAsWritten) {
  // The doubled backslash puts a backslash and an n in the source, and both must survive. The
  // second line has a further tab, which belongs to the text.
  const TextTableSource::Rows rows = Read(
      "Network_Error_Message\t네트워크 연결이 원활하지 않습니다.\\n잠시 후 다시 시도해 주세요.\n"
      "Tabbed\t앞\t뒤\n"
      "Empty\t\n"
      "Braces\t{0:N0}개 남음\n");
  const TextTableSource::Rows expected = {
      {"Network_Error_Message", "네트워크 연결이 원활하지 않습니다.\\n잠시 후 다시 시도해 주세요."},
      {"Tabbed", "앞\t뒤"},
      {"Empty", ""},
      {"Braces", "{0:N0}개 남음"},
  };
  EXPECT_EQ(rows, expected);
}

TEST(TextTableSourceTest, RefusesLinesTheClientCouldNotUse) {
  struct Case {
    const char* source;
    const char* message;
  } cases[] = {
      {"Retry\t다시\nRestart", "s.tsv:2: no tab between the key and its text"},
      {"\t이름 없는 텍스트", "s.tsv:1: the key is empty"},
      {"Two Words\t두 단어", "s.tsv:1: the key \"Two Words\" has a blank in it"},
      {"Retry\t다시\n# 주석\nRETRY\t또", "s.tsv:3: duplicate key \"RETRY\" (first on line 1)"},
  };
  for (const Case& c : cases) {
    try {
      Read(c.source);
      ADD_FAILURE() << "accepted " << c.source;
    } catch (const ContentError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace content
