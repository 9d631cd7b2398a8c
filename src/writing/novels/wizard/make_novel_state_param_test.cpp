/*
 * Checks the wizard's record by itself: its starting values, what a copy shares with its source,
 * the genre tag made from the slots, and the lookup of a world by key. The tests build records in
 * memory and need neither screens nor a server.
 */
#include "writing/novels/wizard/make_novel_state_param.h"

#include <gtest/gtest.h>

namespace {

// Sets just the two fields these tests read.
WorldViewStructure World(int key, const char* title) {
  WorldViewStructure world;
  world.world_key = key;
  world.title = title;
  return world;
}

TEST(MakeNovelStateParam, ANewRecordHasThreeEmptyGenreSlotsNoChoicesAndEveryFlagFalse) {
  MakeNovelStateParam record;
  ASSERT_EQ(record.genre.size(), 3u);
  for (const auto& slot : record.genre) {
    // The constructor fills each slot with a record, so steps can read a slot's key without a null
    // check.
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->tag_genre_key, -1);
    EXPECT_EQ(slot->genre_nm, "");
  }
  EXPECT_EQ(record.worldKey, 0);
  EXPECT_EQ(record.withUrl, "");
  EXPECT_EQ(record.strCoverImageUrl, "");
  EXPECT_EQ(record.coverImageType, SelectCoverType::None);
  EXPECT_EQ(record.coverImage, nullptr);
  for (bool flag : {record.isWith, record.isTitleTipClosed, record.isIntroduceTipClosed, record.isCheckedWithSelect,
                    record.isFromWorldView, record.isAdult})
    EXPECT_FALSE(flag);
  EXPECT_TRUE(record.characters && record.characters->empty());
  EXPECT_TRUE(record.originalCharacters && record.originalCharacters->empty());
  // The three slots hold key -1, and such slots add nothing to the tag, hence an empty array
  // instead of three blank entries.
  EXPECT_EQ(GenreTagJson(record.GenreSlots()), "[]");
}

TEST(MakeNovelStateParam, ACopyOwnsItsContainersAndValuesButSharesTheirRecordsTheTextureAndTheCharacterLists) {
  MakeNovelStateParam source;
  source.cmd = 4;
  source.SetWorldList({World(31, "첫 세계"), World(32, "둘째 세계")});
  source.illustUrls.push_back(std::make_shared<IllustUrlStructure>());
  auto romance = std::make_shared<GenreInfo>();
  romance->tag_genre_key = 2;
  romance->genre_nm = "로맨스";
  source.genreInfos.push_back(romance);
  source.coverImage = std::make_shared<platform::Texture>();
  source.novelTitle = "안개 속 편지";

  // Copy and DeepCopy are both tried: one with its default cmd, the other with 9 through the base
  // type's pointer, which is why a cast is needed.
  auto keep = source.Copy();
  auto changed = std::static_pointer_cast<MakeNovelStateParam>(source.DeepCopy(9));
  EXPECT_EQ(keep->cmd, 4) << "-1 keeps the source's cmd";
  EXPECT_EQ(changed->cmd, 9);

  // Containers: the copy's own.
  changed->worldList.pop_back();
  changed->illustUrls.clear();
  changed->genreInfos.clear();
  // This replaces the copy's pointer and leaves the record behind it alone, so the source's slot 0
  // still points to its own record with key -1.
  changed->genre[0] = romance;
  EXPECT_EQ(source.worldList.size(), 2u);
  EXPECT_EQ(source.illustUrls.size(), 1u);
  EXPECT_EQ(source.genreInfos.size(), 1u);
  EXPECT_EQ(source.genre[0]->tag_genre_key, -1) << "a slot changed in a copy is not the source's slot";

  // Records inside them: shared.
  keep->worldList[0]->title = "바뀐 세계";
  EXPECT_EQ(source.worldList[0]->title, "바뀐 세계");
  // Here the record itself is written, unlike slot 0 above. Slot 1 of both records points to it,
  // so the source sees the new name.
  keep->genre[1]->genre_nm = "공유";
  EXPECT_EQ(source.genre[1]->genre_nm, "공유") << "a field of a shared genre record changes for every step";
  EXPECT_EQ(keep->coverImage, source.coverImage);
  // The list is held by pointer, so even adding an element shows in the source, unlike the
  // worldList vector, which was copied.
  keep->characters->push_back(std::make_shared<StudioWorldBuildingData>());
  EXPECT_EQ(source.characters->size(), 1u);
  EXPECT_EQ(keep->originalCharacters, source.originalCharacters);

  // Texts and flags: the copy's own.
  keep->novelTitle = "다른 제목";
  keep->isAdult = true;
  EXPECT_EQ(source.novelTitle, "안개 속 편지");
  EXPECT_FALSE(source.isAdult);
}

// Slots 0 and 2 are filled and slot 1 keeps -1. The tag skips the gap and gives key 5 before key
// 1, so the order is that of the slots and not of the keys.
TEST(MakeNovelStateParam, TheTagTakesTheChosenSlotsInSlotOrder) {
  MakeNovelStateParam record;
  record.genre[0]->tag_genre_key = 5;
  record.genre[0]->genre_nm = "판타지";
  record.genre[2]->tag_genre_key = 1;
  record.genre[2]->genre_nm = "무협";
  EXPECT_EQ(GenreTagJson(record.GenreSlots()),
            R"([{"tag_genre_key":5,"genre_nm":"판타지"},{"tag_genre_key":1,"genre_nm":"무협"}])");
}

TEST(MakeNovelStateParam, FindWorldAnswersOnlyAListedKey) {
  MakeNovelStateParam record;
  record.SetWorldList({World(31, "첫 세계")});
  ASSERT_NE(record.FindWorld(31), nullptr);
  EXPECT_EQ(record.FindWorld(31)->title, "첫 세계");
  // An unlisted key gives null, which callers must test before reading the title.
  EXPECT_EQ(record.FindWorld(99), nullptr);
}

}  // namespace
