/*
 * Checks the grid on a tree made by BuildTemplate: how many items the rows show for lists of
 * different lengths, which items the slot keys mark, and what a tap does when the callback accepts
 * or refuses it.
 */
#include "writing/novels/wizard/genre/ui_contents_make_novel_genre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/writing/ui_contents_unit_make_novel_genre_row.h"

namespace {

using UI::UI_Contents_MakeNovel_Genre;

// Keys start at 0 and follow the list order, so Genres(9) holds the keys 0 to 8.
std::vector<GenreInfo> Genres(int n) {
  std::vector<GenreInfo> list;
  for (int i = 0; i < n; ++i) {
    GenreInfo g;
    g.tag_genre_key = i;
    g.genre_nm = "장르" + std::to_string(i);
    list.push_back(g);
  }
  return list;
}

// Reads each item's own active flag, so the hidden spares of a short last row are not counted.
std::vector<int> ShownPerRow(const UI_Contents_MakeNovel_Genre& grid) {
  std::vector<int> shown;
  for (const auto* row : grid.rows) {
    int n = 0;
    for (const auto* item : row->items) n += item->gameObject().activeSelf() ? 1 : 0;
    shown.push_back(n);
  }
  return shown;
}

TEST(UI_Contents_MakeNovel_Genre, RowsOfFourHoldTheListAndTheTemplateStaysHidden) {
  struct Case {
    int genres;
    std::vector<int> rows;
  } const cases[] = {{9, {4, 4, 1}}, {4, {4}}, {5, {4, 1}}, {0, {}}};
  // The cases cover a full row, one genre more than a full row, and an empty list, which must give
  // no rows yet still hide the template.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.genres);
    auto tree = UI_Contents_MakeNovel_Genre::BuildTemplate();
    auto* grid = tree->GetComponent<UI_Contents_MakeNovel_Genre>();
    grid->InitContents(Genres(c.genres), [](int32_t) { return false; });
    EXPECT_EQ(ShownPerRow(*grid), c.rows);
    EXPECT_FALSE(grid->hashTagRowUnit->gameObject().activeSelf());
    for (const auto* row : grid->rows) {
      for (const auto* item : row->items) {
        EXPECT_TRUE(item->gameObject().activeSelf() || item->GenreKey() == -1) << "a hidden item holds no key";
      }
    }
  }
}

TEST(UI_Contents_MakeNovel_Genre, SlotsMarkTheirGenresAndATapIsAskedFirst) {
  auto tree = UI_Contents_MakeNovel_Genre::BuildTemplate();
  auto* grid = tree->GetComponent<UI_Contents_MakeNovel_Genre>();
  std::vector<int32_t> asked;
  bool refuse = false;
  grid->InitContents(Genres(9), [&](int32_t key) {
    asked.push_back(key);
    return refuse;
  });
  // The -1 stands for an empty slot and must mark nothing, so just the items of 8 and 0 are on.
  const std::vector<int32_t> slots = {8, -1, 0};
  grid->InitStateParamData(slots);
  for (int32_t key = 0; key < 9; ++key) EXPECT_EQ(grid->ItemOf(key)->IsOn(), key == 0 || key == 8) << key;

  // The callback returns false at this point, so the tap is accepted and the marked item goes off.
  grid->ItemOf(0)->btn->OnPointerClick();
  EXPECT_FALSE(grid->ItemOf(0)->IsOn()) << "key 0 is a genre like the others";
  refuse = true;
  grid->ItemOf(5)->btn->OnPointerClick();
  EXPECT_FALSE(grid->ItemOf(5)->IsOn()) << "a refused tap keeps the look";
  // The refused tap on 5 is recorded as well: the callback is asked on both taps, and its answer
  // decides whether the look changes.
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 5}));
}

}  // namespace
