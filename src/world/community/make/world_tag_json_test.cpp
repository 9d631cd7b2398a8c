/*
 * Checks how world tags become JSON: the quoting of a single name, then the tag list picked by a
 * world's three slots. Names must leave as pure ASCII, so the expected texts hold escapes even for
 * Hangul.
 */
#include "world/community/make/world_tag_json.h"

#include <gtest/gtest.h>

#include "world/community/world_new_state_param.h"

namespace {

TEST(WorldTagJsonTest, NamesAreWrittenInPrintableAsciiWithShortEscapes) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  } const cases[] = {
      {"plain", "SF", R"("SF")"},
      {"quote", "\"큰\"", R"("\"\uD070\"")"},
      {"backslash", "a\\b", R"("a\\b")"},
      {"short escapes", "\n\r\t\f\b", R"("\n\r\t\f\b")"},
      {"other control characters", std::string("\x01\x1f", 2), R"("\u0001\u001F")"},
      {"delete", "\x7f", R"("\u007F")"},
      {"Hangul", "회귀", R"("\uD68C\uADC0")"},
      {"past U+FFFF", "😀", R"("\uD83D\uDE00")"},
      {"no UTF-8", "\xff", R"("\uFFFD")"},
  };
  // Past U+FFFF a character takes two escapes: U+1F600 becomes the surrogate pair D83D, DE00. A
  // byte that is no UTF-8 becomes U+FFFD instead of failing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(world_tag_json::Quote(c.text), c.quoted);
  }
}

TEST(WorldTagJsonTest, TheChosenSlotsGiveTheirTagsInSlotOrder) {
  WorldNewStateParam record;
  record.tag_list = {{}, {}, {}};
  record.tag_list[0].c_world_tag_key = 9;
  record.tag_list[0].tag_nm = "회귀";
  record.tag_list[1].c_world_tag_key = 5;
  record.tag_list[1].tag_nm = "미스터리";
  // Key 5 stands twice: the first entry's name must win. Slots {5, -1, 9} skip -1 and give 5
  // before 9, although the list holds 9 first.
  record.tag_list[2].c_world_tag_key = 5;
  record.tag_list[2].tag_nm = "둘째 5";
  struct Case {
    const char* name;
    std::array<int32_t, 3> slots;
    std::string json;
  } const cases[] = {
      {"5, -1, 9",
       {5, -1, 9},
       R"([{"c_world_tag_key":5,"tag_nm":"\uBBF8\uC2A4\uD130\uB9AC"},{"c_world_tag_key":9,"tag_nm":"\uD68C\uADC0"}])"},
      {"a key the list lacks", {7, -1, -1}, "[]"},
      {"none", {-1, -1, -1}, "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.worldHashTag = c.slots;
    EXPECT_EQ(world_tag_json::ToJson(world_tag_json::GetSelectTagList(record)), c.json);
  }
}

}  // namespace
