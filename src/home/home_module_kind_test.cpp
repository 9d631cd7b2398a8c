/*
 * Pins the module table from outside, through the lookup alone: the full set of loaded kinds, the
 * single category-dependent page size, and the keys that must find nothing.
 */
#include "home/home_module_kind.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using R = eHomeModuleRequest;

// Kinds are written as plain numbers, so renumbering the enum fails here even if the table still
// compiles. Category 1 is used throughout, which is why kind 33 is expected with 2.
TEST(HomeModuleKindTest, EveryLoadedKindHasItsRequestAndFirstPage) {
  struct Case {
    int kind;
    R request;
    int paginate;
  };
  const Case cases[] = {
      {0, R::Banner, 20},
      {1, R::Guide, 10},
      {2, R::WriterList, 10},
      {33, R::WorldList, 2},
      {37, R::WorldList, 10},
      {38, R::RecommendWorldList, 5},
      {39, R::WorldList, 10},
      {41, R::BookList, 10},
      {43, R::BookList, 10},
      {45, R::BookList, 18},
      {47, R::NoRequest, 0},
      {48, R::BookListByGenre, 27},
      {55, R::WorldDetailList, 12},
      {71, R::PopularCharacterList, 10},
      {72, R::PopularCharacterList, 10},
      {81, R::PopularWriterList, 10},
      {82, R::PopularWriterList, 10},
      {91, R::WorldTalkLatest, 1},
      {301, R::WorldList, 10},
      {302, R::WorldList, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::optional<HomeModuleKind> row = FindHomeModuleKind(c.kind, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(static_cast<int>(row->kind), c.kind);
    EXPECT_EQ(row->request, c.request);
    // No case carries a page number because every kind starts at page 1.
    EXPECT_EQ(row->page, 1);
    EXPECT_EQ(row->paginate, c.paginate);
  }
}

TEST(HomeModuleKindTest, RepresentedWorldsComeFiveAtATimeOnlyOnThePickCategory) {
  struct Case {
    int category;
    int paginate;
  };
  // Covers both neighbours of category 4, and 0, so a range check in place of the equality would
  // fail.
  const Case cases[] = {{1, 2}, {2, 2}, {3, 2}, {4, 5}, {5, 2}, {6, 2}, {0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    std::optional<HomeModuleKind> row = FindHomeModuleKind(33, c.category);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->paginate, c.paginate);
    EXPECT_EQ(FindHomeModuleKind(37, c.category)->paginate, 10) << "only kind 33 changes with the category";
  }
}

TEST(HomeModuleKindTest, KindsNotLoadedAndUnknownKindsHaveNoRow) {
  // Mixes gaps between loaded keys with a negative key and the largest int, none of which may
  // match a row.
  const int kinds[] = {3, 4, 5, 31, 32, 34, 35, 36, 42, 44, 46, 51, 52, 53, 54, 61, 62, 63, 64, 999, -1, 0x7fffffff};
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(FindHomeModuleKind(kind, 1).has_value());
    // Repeated with category 4 to show that the page size exception does not create a row for
    // another kind.
    EXPECT_FALSE(FindHomeModuleKind(kind, 4).has_value());
  }
}

}  // namespace
