/*
 * Runs tables of tagged labels through the three readers of rich text and compares what is shown,
 * where it stands and which links it holds. Each row's name is traced, so a failure says which row
 * it came from. Many rows are near-tags, since whatever the recognizer refuses has to come out as
 * text.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::text {
namespace {

TEST(RichTextTest, TagsAreTakenOutAndOtherBracketsStay) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // In the row with a bracket inside the value, only the inner "<b>" goes: "<color=" is left and
  // meets the remaining ">", so the result looks like a tag but was never read as one. Only the
  // letter tags fold case, which is why "<U>" vanishes and "<LINK>" stays.
  const Case cases[] = {
      {"plain", "작품 이름", "작품 이름"},
      {"bold and italic", "<b>굵게</b> <i>기울임</i>", "굵게 기울임"},
      {"colour with a value", "Lv.<color=lime>12</color>", "Lv.12"},
      {"size with a value", "<size=30>큰</size>글", "큰글"},
      {"nested", "<b><color=#ff0000>a</color></b>", "a"},
      {"a comparison is text", "1 < 2 > 0", "1 < 2 > 0"},
      {"underline and upper-case letters", "<U>밑줄</U><B>굵게</B><I>x</I>", "밑줄굵게x"},
      {"unknown tag is text", "<q>x</q>", "<q>x</q>"},
      {"unclosed valued tag is text", "<color=red text", "<color=red text"},
      {"valued tag without a value is text", "<color=>x", "<color=>x"},
      {"a bracket inside the value is text", "<color=<b>>x", "<color=>x"},
      {"lone bracket at the end", "abc<", "abc<"},
      {"links with and without ids", "<link=\"terms\">약관</link>과 <link>정책</link>", "약관과 정책"},
      {"link without quotes", "<link=privacy>개인정보</link>", "개인정보"},
      {"link with an empty value is text", "<link=>x", "<link=>x"},
      {"upper-case link is text", "<LINK>x</LINK>", "<LINK>x</LINK>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripRichTextTags(c.text), c.shown);
  }
}

TEST(RichTextTest, ShownCharactersKeepTheirPlaceInTheTaggedText) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<size_t> unitIndices;
  };
  // Indices count units of the tagged text, not of the shown text. In the row with a pair, the
  // emoji takes units 0 and 1 and "<B>" takes 2 to 4, so x stands at 5.
  const Case cases[] = {
      {"plain", "ab", {0, 1}},
      {"a tag at the start", "<b>ab</b>", {3, 4}},
      {"a tag at the end", "ab<i></i>", {0, 1}},
      {"a pair takes two units", "\xF0\x9F\x98\x80<B>x</B>", {0, 5}},
      {"Hangul takes one", "가<u>나</u>", {0, 4}},
      {"an unknown tag is shown", "<q>", {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<size_t> got;
    for (const ShownCharacter& ch : ShownCharacters(c.text)) got.push_back(ch.unitIndex);
    EXPECT_EQ(got, c.unitIndices);
  }
  EXPECT_EQ(ShownCharacters("\xF0\x9F\x98\x80").at(0).units, 2u);
}

TEST(RichTextTest, LinksNameTheirIdsAndWhatTheyShow) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> links;  // id, shown
  };
  // A stray "</link>" yields no link, and the text after it belongs to none. In the unclosed row
  // the second opening tag ends the first link, and the end of the text ends the second.
  const Case cases[] = {
      {"none", "<b>약관</b>", {}},
      {"double quotes", "자세한 내용은 <link=\"terms\">이용약관</link>을 보세요", {{"terms", "이용약관"}}},
      {"single quotes", "<link='policy'>정책</link>", {{"policy", "정책"}}},
      {"bare value", "<link=payment-terms>결제</link>", {{"payment-terms", "결제"}}},
      {"no id", "<link>운영정책</link>", {{"", "운영정책"}}},
      {"two in order", "<link=a>하나</link>, <link=b>둘</link>", {{"a", "하나"}, {"b", "둘"}}},
      {"other tags inside", "<link=a><b>굵은</b> 글</link>", {{"a", "굵은 글"}}},
      {"unclosed runs to the next", "<link=a>하나<link=b>둘", {{"a", "하나"}, {"b", "둘"}}},
      {"an address as id", "<link=\"https://example.com/a?b=1\">주소</link>", {{"https://example.com/a?b=1", "주소"}}},
      {"a stray closing tag", "</link>글", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, std::string>> got;
    for (const RichTextLink& link : Links(c.text)) got.emplace_back(link.id, link.shown);
    EXPECT_EQ(got, c.links);
  }
}

}  // namespace
}  // namespace platform::text
