/*
 * Checks the genre slots through series of taps, and the test that tells an offered cover's
 * address from an uploaded one's. The tap cases start from empty slots and compare the refusals,
 * the keys, the chosen flag and the tag text after the last tap. A separate test watches which
 * records are shared and which are new.
 */
#include "writing/novels/wizard/genre/novel_genre_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "writing/novels/wizard/cover/novel_cover_address.h"

namespace {

GenreInfo Genre(int32_t key, std::string name) {
  GenreInfo g;
  g.tag_genre_key = key;
  g.genre_nm = std::move(name);
  return g;
}

// The keys run from 0 to 4, which leaves 9 as a key that is not listed and 0 as a listed one at
// the edge of the valid range.
const std::vector<GenreInfo> kGenres = {Genre(0, "전체"), Genre(1, "판타지"), Genre(2, "로맨스"), Genre(3, "무협"),
                                        Genre(4, "SF")};

// In the first case 1, 2 and 3 fill the slots, the second tap on 2 empties the middle one and 4
// takes it, giving 1, 4, 3. In the second case 4 is refused while 1, 2 and 3 are held, then goes
// into the first slot once 1 has left it.
TEST(NovelGenreSlotsTest, TogglesFillTheFirstFreeSlotKeepGapsAndRefuseAFourth) {
  struct Case {
    const char* name;
    std::vector<int32_t> taps;
    std::vector<bool> refused;
    std::vector<int32_t> keys;
    bool anyChosen;
    std::string tag;
  } const cases[] = {
      {"A B C - B + D keeps D in B's place",
       {1, 2, 3, 2, 4},
       {false, false, false, false, false},
       {1, 4, 3},
       true,
       R"([{"tag_genre_key":1,"genre_nm":"판타지"},{"tag_genre_key":4,"genre_nm":"SF"},{"tag_genre_key":3,"genre_nm":"무협"}])"},
      {"a fourth is refused until one goes",
       {1, 2, 3, 4, 1, 4},
       {false, false, false, true, false, false},
       {4, 2, 3},
       true,
       R"([{"tag_genre_key":4,"genre_nm":"SF"},{"tag_genre_key":2,"genre_nm":"로맨스"},{"tag_genre_key":3,"genre_nm":"무협"}])"},
      {"a key not listed is refused", {9}, {true}, {-1, -1, -1}, false, "[]"},
      {"key 0 counts as a choice but is not sent", {0}, {false}, {0, -1, -1}, true, "[]"},
      {"removing every genre leaves none", {2, 2}, {false, false}, {-1, -1, -1}, false, "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copying an empty list gives three empty records, so the cases do not see each other's taps.
    std::vector<std::shared_ptr<GenreInfo>> slots = novel_genre_slots::CopiedSlots({});
    std::vector<bool> refused;
    for (int32_t key : c.taps) refused.push_back(novel_genre_slots::Toggle(slots, kGenres, key));
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(novel_genre_slots::Keys(slots), c.keys);
    EXPECT_EQ(novel_genre_slots::AnyChosen(slots), c.anyChosen);
    EXPECT_EQ(novel_genre_slots::Tag(slots), c.tag);
  }
}

// Adding replaces the slot's pointer, while removing clears the record in place. So the shared
// record still reads -1 after 3 goes into slots[1], and saved[0] keeps its key 2 after the removal
// only because CopiedSlots cloned it.
TEST(NovelGenreSlotsTest, AnAddedGenreIsANewRecordAndTheCopiedSlotsLeaveTheirSourceAlone) {
  const std::vector<GenreInfo> saved = {Genre(2, "로맨스"), GenreInfo{}, GenreInfo{}};
  std::vector<std::shared_ptr<GenreInfo>> slots = novel_genre_slots::CopiedSlots(saved);
  // Another step holding the same empty record, as a wizard copy does.
  std::shared_ptr<GenreInfo> shared = slots[1];
  EXPECT_FALSE(novel_genre_slots::Toggle(slots, kGenres, 3));
  EXPECT_EQ(shared->tag_genre_key, -1) << "the other holder's record is not written";
  EXPECT_NE(slots[1], shared);
  EXPECT_FALSE(novel_genre_slots::Toggle(slots, kGenres, 2));
  EXPECT_EQ(saved[0].tag_genre_key, 2) << "the source slots stay as they were";
  EXPECT_EQ(novel_genre_slots::Keys(slots), (std::vector<int32_t>{-1, 3, -1}));
}

// The folder has to stand at the start of the address: cover/illust.png holds the word but is not
// an offered illustration.
TEST(NovelCoverAddressTest, AnOfferedIllustrationIsKnownByItsFolderInAnyCase) {
  struct Case {
    const char* address;
    bool offered;
  } const cases[] = {
      {"illust/cover/moon_forest.png", true},
      {"Illust/Cover/moon_forest.png", true},
      {"ILLUST/x.png", true},
      {"upload/book/3100.jpg", false},
      {"cover/illust.png", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOfferedCoverAddress(c.address), c.offered) << c.address;
}

}  // namespace
