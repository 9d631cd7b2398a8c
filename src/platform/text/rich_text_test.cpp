#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

TEST(RichTextTest, TagsAreTakenOutAndOtherBracketsStay) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "작품 이름", "작품 이름"},
      {"bold and italic", "<b>굵게</b> <i>기울임</i>", "굵게 기울임"},
      {"colour with a value", "Lv.<color=lime>12</color>", "Lv.12"},
      {"size with a value", "<size=30>큰</size>글", "큰글"},
      {"nested", "<b><color=#ff0000>a</color></b>", "a"},
      {"a comparison is text", "1 < 2 > 0", "1 < 2 > 0"},
      {"unknown tag is text", "<u>x</u>", "<u>x</u>"},
      {"unclosed valued tag is text", "<color=red text", "<color=red text"},
      {"valued tag without a value is text", "<color=>x", "<color=>x"},
      {"a bracket inside the value is text", "<color=<b>>x", "<color=>x"},
      {"lone bracket at the end", "abc<", "abc<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripRichTextTags(c.text), c.shown);
  }
}

}  // namespace
}  // namespace platform::text
