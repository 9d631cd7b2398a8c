/*
 * Checks the key test from two sides: a table of literal keys, each with a nickname and the
 * expected answer, and a round trip through the functions that build keys. The table pins the
 * written form itself, which the round trip alone would not notice changing.
 */
#include "services/world/chapter_copy_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(ChapterCopyKeysTest, AKeyBelongsOnlyToTheNicknameThatWroteIt) {
  struct Case {
    const char* key;
    const char* nickName;
    bool belongs;
  };
  // Every key starts with the empty nickname, so for it the key's first character must be the
  // underscore: "_1_2_title" passes, "a_1_2_title" does not.
  const Case cases[] = {
      {"별빛작가_3001_52004_title", "별빛작가", true},
      {"별빛작가_3001_52004_contents", "별빛작가", true},
      {"guest_1_2_title", "guest", true},
      {"a_b_1_2_title", "a_b", true},
      {"a_b_1_2_title", "a", false},  // "b" is no book key
      {"a_1_1_2_title", "a_1", true},
      {"a_1_1_2_title", "a", false},  // three numbers: the copy of "a_1"
      {"a_1_2_title", "a_1", false},  // one number: the copy of "a"
      {"a_-1_2_contents", "a", true},
      {"a_1_2_title", "", false},
      {"_1_2_title", "", true},
      {"a_1_2", "a", false},
      {"a_1_2_titles", "a", false},
      {"a_1__title", "a", false},
      {"a__2_title", "a", false},
      {"a_1_2_contents_title", "a", false},
      {"ab_1_2_title", "a", false},
      {"a_x_2_title", "a", false},
      {"zr_fm_auto_save", "zr", false},
      {"PelkoAuthorization", "Pelko", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChapterCopyKeys::BelongsTo(c.key, c.nickName), c.belongs) << c.key << " of \"" << c.nickName << "\"";
  }
}

TEST(ChapterCopyKeysTest, WrittenKeysBelongToTheirNickname) {
  // The nickname "_" gives "__3001_52004_title", where the first underscore is the name and the
  // second the separator.
  for (const char* nickName : {"별빛작가", "a_b", "_", "guest", "밤_하늘 🌙"}) {
    const std::string saveKey = ChapterCopyKeys::SaveKey(nickName, 3001, 52004);
    EXPECT_TRUE(ChapterCopyKeys::BelongsTo(ChapterCopyKeys::TitleKey(saveKey), nickName)) << nickName;
    EXPECT_TRUE(ChapterCopyKeys::BelongsTo(ChapterCopyKeys::ContentsKey(saveKey), nickName)) << nickName;
  }
}

}  // namespace
