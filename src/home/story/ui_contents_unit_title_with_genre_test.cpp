/*
 * These tests check the two kinds of cell a story list shows, each built from its template under
 * the canvas without the tab around it. The title cell reads its genres from the world, so a test
 * sets those first, then builds the cell and calls SetData. The row cell gets its books as a
 * StoryCellData through OnUpdateScroll and gives them back in ReturnCell. Taps go through the
 * host, after a frame has run, and the reported keys are collected in a vector.
 */
#include "home/story/ui_contents_unit_title_with_genre.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "home/story_cell_data.h"
#include "home/ui_contents_unit_book_horizontal_small_pairs.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/messages/book_writing_messages.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_TitleWithGenre;

class StoryCellsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    ASSERT_TRUE(Settle());
  }
  // A negative count sets a null list and 0 sets an empty one, so both ways of having no genres
  // can be tested. Keys are ten times the position: a count of 3 gives 10, 20 and 30, which cannot
  // be confused with slot indexes.
  void SetGenres(int count) {
    std::vector<GenreInfo> genres;
    for (int i = 1; i <= count; ++i) {
      GenreInfo g;
      g.tag_genre_key = 10 * i;
      g.genre_nm = "장르" + std::to_string(i);
      genres.push_back(g);
    }
    world().SetStoryGenre(count < 0 ? nullptr : std::make_shared<const std::vector<GenreInfo>>(genres));
  }
  UI_ContentsUnit_TitleWithGenre* MakeTitle() {
    auto* cell = gm().UICanvas()
                     ->Adopt(UI_ContentsUnit_TitleWithGenre::BuildTemplate())
                     ->GetComponent<UI_ContentsUnit_TitleWithGenre>();
    cell->InitAfterCreation(&gm());
    return cell;
  }
  static int ShownChips(const UI_ContentsUnit_TitleWithGenre* cell) {
    int shown = 0;
    for (auto* chip : cell->unitGenre) shown += chip->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(StoryCellsTest, TheTitleCellAnswersTheGenreItSelectedFirst) {
  struct Case {
    const char* name;
    int genres;  // -1: no list at all
    int first;
    int shown;
  };
  // Twelve genres have the keys 10 to 120, but the cell has eight chip slots, so eight chips show
  // and the first key is still 10.
  const Case cases[] = {{"no list", -1, 0, 0},
                        {"an empty list", 0, 0, 0},
                        {"three genres", 3, 10, 3},
                        {"more genres than chips", 12, 10, UI_ContentsUnit_TitleWithGenre::kChipSlotCount}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetGenres(c.genres);
    UI_ContentsUnit_TitleWithGenre* cell = MakeTitle();
    EXPECT_EQ(cell->SetData("장르별 추천"), c.first);
    EXPECT_EQ(cell->txtTitle->text, "장르별 추천");
    EXPECT_EQ(ShownChips(cell), c.shown);
    if (c.shown > 0) {
      EXPECT_TRUE(cell->unitGenre[0]->IsSelected());
    }
  }
}

TEST_F(StoryCellsTest, AChipTapSelectsItAndIsReportedEvenWhenItWasSelected) {
  SetGenres(3);
  UI_ContentsUnit_TitleWithGenre* cell = MakeTitle();
  cell->SetData("장르별 추천");
  std::vector<int> reported;
  cell->onClickGenre = [&reported](int key) { reported.push_back(key); };
  host().RunFrames(1);
  // Slots 0, 2 and 2 hold the keys 10, 30 and 30. Slot 0 was selected by SetData and the second
  // tap on slot 2 repeats a selection, so both kinds of repeated tap must be reported.
  for (int slot : {0, 2, 2}) ASSERT_EQ(host().Tap(&cell->unitGenre[slot]->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(reported, (std::vector<int>{10, 30, 30}));
  EXPECT_FALSE(cell->unitGenre[0]->IsSelected());
  EXPECT_TRUE(cell->unitGenre[2]->IsSelected());
  // The chip is as wide as the look it shows.
  EXPECT_EQ(cell->unitGenre[2]->rtfRoot->sizeDelta.x, cell->unitGenre[2]->rtfResizableOn->sizeDelta.x);
}

TEST_F(StoryCellsTest, ARowCellShowsAsManySlotsAsTheRowHasBooksAndGivesTheirCoversBack) {
  auto* cell = gm().UICanvas()
                   ->Adopt(UI::UI_ContentsUnit_Book_Horizontal_small_Pairs::BuildTemplate())
                   ->GetComponent<UI::UI_ContentsUnit_Book_Horizontal_small_Pairs>();
  cell->InitAfterCreation(&gm());
  std::vector<int> tapped;
  cell->onClickUnit = [&tapped](int key) { tapped.push_back(key); };
  auto row = std::make_shared<UI::StoryCellData>();
  // Two books leave the row one short of the three a full row holds, so the last slot has to stay
  // hidden.
  for (int key : {41, 42}) {
    BookMainStructure b;
    b.book_key = key;
    b.book_nm = "책 " + std::to_string(key);
    row->datas.push_back(b);
  }
  cell->OnUpdateScroll(0, row, &gm());
  int shown = 0;
  for (auto* unit : cell->units) shown += unit->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(cell->units[1]->txtTitle->text, "책 42");
  host().RunFrames(1);
  ASSERT_EQ(host().Tap(&cell->units[1]->btnAction->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(tapped, std::vector<int>{42});
  cell->ReturnCell();
  // Key 0 shows that the slot has let go of book 41, so a reused cell does not start with an old
  // book.
  EXPECT_EQ(cell->units[0]->BookKey(), 0);
}

}  // namespace
