/*
 * Checks the catalogue's lookups, list order and purchase marks on a small table held in memory.
 * The fixture's Add fills that table, and the catalogue reads it through a reference, so rows
 * added after its construction are seen by the next lookup. Lists are compared as ids, which pins
 * which rows come back and in what order. The last test needs no table, because the fixed-widget
 * check is static and takes a bare row.
 */
#include "content/tables/world_widget_catalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "content/tables/e_widget_action_type.h"

namespace {

// Rows are written as positional lists, so the order of these fields is part of the test data:
// {1000011, T::Theme, C::Theme, 2, 7211, 1000011} sets pay type 2, item key 7211 and theme key
// 1000011. Fields left off the end keep their defaults.
struct RowSpec {
  int32_t id;
  eWidgetType type;
  eWidgetCategory category;
  int32_t pay_type = 0;
  int32_t item_key = 0;
  int32_t theme_key = 0;
  const char* image = "";
  eWidgetActionType action = eWidgetActionType::None;
};

class WorldWidgetCatalogueTest : public ::testing::Test {
 protected:
  // The order of the list is the table order that the tie cases rely on.
  void Add(std::initializer_list<RowSpec> specs) {
    for (const RowSpec& s : specs) {
      auto row = std::make_shared<WorldWidgetData>();
      row->id = s.id;
      row->type = static_cast<int32_t>(s.type);
      row->category = static_cast<int32_t>(s.category);
      row->pay_type = s.pay_type;
      row->item_key = s.item_key;
      row->theme_key = s.theme_key;
      row->image = s.image;
      row->action_type = static_cast<int32_t>(s.action);
      // A refused row fails the test, but ASSERT leaves just this helper: the test body still runs
      // on with the rows added so far.
      ASSERT_TRUE(table_.TryAdd(s.id, row));
    }
  }
  static std::vector<int32_t> Ids(const std::vector<WorldWidgetCatalogue::Row>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r->id);
    return ids;
  }
  // Sets the flag straight on the shared row. The rows of the ordering test have item key 0, which
  // the purchase calls do not mark.
  void Mark(int32_t id) { table_.Get(id)->isPaid_Mod = true; }

  DataTable<WorldWidgetData> table_;
  // Holds a reference to table_, which must stay declared first so that it is built before the
  // catalogue and destroyed after it.
  WorldWidgetCatalogue catalogue_{table_};
};

using T = eWidgetType;
using C = eWidgetCategory;

TEST_F(WorldWidgetCatalogueTest, ATabListsBoughtRowsFirstThenByPayTypeAndTiesKeepTableOrder) {
  // Rows 10 and 12 tie at pay type 0, rows 9 and 13 at 2. Row 14 shows that a negative pay type
  // sorts before the free rows, and row 15 must stay out of the Text tab.
  Add({{9, T::Text, C::Text, 2},
       {10, T::Text, C::Text, 0},
       {11, T::Text, C::Text, 1},
       {12, T::Text, C::Text, 0},
       {13, T::Text, C::Text, 2},
       {14, T::Text, C::Text, -1},
       {15, T::Image, C::Image, 0}});
  struct Case {
    const char* name;
    std::vector<int32_t> bought;
    std::vector<int32_t> order;
  };
  // In the last case 12 leads with pay type 0, then 9 and 13 tie at 2 and follow the table,
  // although the bought list names 13 first.
  const Case cases[] = {
      {"nothing bought", {}, {14, 10, 12, 11, 9, 13}},
      {"a bought coin row comes before the free ones", {13}, {13, 14, 10, 12, 11, 9}},
      {"bought rows among themselves by pay type, ties in table order", {13, 12, 9}, {12, 9, 13, 14, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The marks live in the rows and outlast a case, so they are cleared before the next one.
    for (const auto& [id, row] : table_) row->isPaid_Mod = false;
    for (int32_t id : c.bought) Mark(id);
    EXPECT_EQ(Ids(catalogue_.ByCategory(C::Text)), c.order);
  }
  EXPECT_EQ(Ids(catalogue_.ByCategory(C::Image)), std::vector<int32_t>{15});
  EXPECT_TRUE(catalogue_.ByCategory(C::Vote).empty());
}

TEST_F(WorldWidgetCatalogueTest, TheDateTabSplitsByKindAndThemesExcludeTheirOwnRowFromTheirParts) {
  // Row 30 is a D-day widget outside the Date tab and must not be listed there. Both theme rows
  // carry their own id as theme key, so a match on the key alone would count them among their own
  // parts.
  Add({{12, T::D_Day, C::Date, 2},
       {13, T::Daily, C::Date},
       {14, T::Visit_Today, C::Date},
       {15, T::Visit_Total, C::Date},
       {16, T::D_Day, C::Date, 0},
       {30, T::D_Day, C::Text},
       {1000001, T::Theme, C::Theme, 0, 0, 1000001},
       {1000002, T::Bg_WorldDetail, C::None, 0, 0, 1000001},
       {1000003, T::Bg_SeeMore, C::None, 0, 0, 1000001},
       {1000004, T::Bg_Title, C::None, 0, 0, 1000001},
       {1000011, T::Theme, C::Theme, 2, 7211, 1000011},
       {1000014, T::Bg_Title, C::None, 0, 0, 1000011},
       {5, T::Icon, C::None, 0, 0, 1000011, "", eWidgetActionType::Talk}});
  EXPECT_EQ(Ids(catalogue_.DateRows(T::D_Day)), (std::vector<int32_t>{16, 12})) << "category Date only, sorted";
  EXPECT_EQ(Ids(catalogue_.DateRows(T::Daily)), std::vector<int32_t>{13});
  EXPECT_EQ(Ids(catalogue_.DateRows(T::Visit_Total)), std::vector<int32_t>{15});
  EXPECT_EQ(Ids(catalogue_.Themes()), (std::vector<int32_t>{1000001, 1000011}));
  EXPECT_EQ(Ids(catalogue_.ThemeParts(1000001)), (std::vector<int32_t>{1000002, 1000003, 1000004}));
  // Both parts have pay type 0, so the table order decides and not the id: 1000014 was added
  // before 5.
  EXPECT_EQ(Ids(catalogue_.ThemeParts(1000011)), (std::vector<int32_t>{1000014, 5}));
  EXPECT_TRUE(catalogue_.ThemeParts(424242).empty());
}

TEST_F(WorldWidgetCatalogueTest, SingleRowLookupsFindTheRowOrNone) {
  // Row 40 shares its texture name and its item key with row 2000003, so the lookup by image has
  // to tell a background from an image widget, and the lookup by item has to take the earlier row.
  Add({{26, T::Bg, C::Bg, 0, 0, 0, "bg_default"},
       {2000003, T::Bg, C::Bg, 2, 7103, 0, "bg_night_sky"},
       {40, T::Image, C::Image, 0, 7103, 0, "bg_night_sky"},
       {17, T::Image, C::Image, 0, 7018}});
  // An ASSERT, so that a failed lookup ends the test before the next line dereferences null.
  ASSERT_NE(catalogue_.Find(26), nullptr);
  EXPECT_EQ(catalogue_.Find(26)->id, 26);
  EXPECT_EQ(catalogue_.Find(27), nullptr);
  EXPECT_EQ(catalogue_.Find(26).get(), table_.Get(26).get()) << "the table's own row, not a copy";
  ASSERT_NE(catalogue_.BgRowByImage("bg_night_sky"), nullptr);
  EXPECT_EQ(catalogue_.BgRowByImage("bg_night_sky")->id, 2000003) << "a background row, not the image widget";
  EXPECT_EQ(catalogue_.BgRowByImage("bg_none"), nullptr);
  EXPECT_EQ(catalogue_.BgRowByImage(""), nullptr);
  ASSERT_NE(catalogue_.ByItemKey(7103), nullptr);
  EXPECT_EQ(catalogue_.ByItemKey(7103)->id, 2000003) << "the first in table order";
  EXPECT_EQ(catalogue_.ByItemKey(9999), nullptr);
}

TEST_F(WorldWidgetCatalogueTest, PurchaseMarksDescribeTheWorldOpenedLast) {
  Add({{9, T::Text, C::Text},
       {10, T::Text, C::Text, 2, 7010},
       {18, T::Image, C::Image, 1, 7018},
       {19, T::Image, C::Image, 1, 7018}});
  // Taken before any mark is set, to show that marks change the shared row in place.
  const WorldWidgetCatalogue::Row held = catalogue_.Find(10);
  catalogue_.SetPurchaseMarks({7010, 7018});
  EXPECT_TRUE(held->isPaid_Mod) << "a holder of the row sees the mark";
  EXPECT_TRUE(catalogue_.Find(18)->isPaid_Mod);
  EXPECT_TRUE(catalogue_.Find(19)->isPaid_Mod) << "every row of the item";
  EXPECT_FALSE(catalogue_.Find(9)->isPaid_Mod);

  // An empty list clears the earlier marks: the call replaces the whole set and does not add to
  // it.
  catalogue_.SetPurchaseMarks({});
  EXPECT_FALSE(held->isPaid_Mod) << "world B without the item unmarks it";
  EXPECT_FALSE(catalogue_.Find(18)->isPaid_Mod);

  // Row 9 has item key 0 by default, so a plain comparison of keys would mark it here.
  catalogue_.SetPurchaseMarks({0});
  EXPECT_FALSE(catalogue_.Find(9)->isPaid_Mod) << "item key 0 names no item";

  catalogue_.MarkPurchased(7018);
  EXPECT_TRUE(catalogue_.Find(18)->isPaid_Mod);
  EXPECT_FALSE(held->isPaid_Mod) << "marking one item leaves the others";
  catalogue_.MarkPurchased(0);
  EXPECT_FALSE(catalogue_.Find(9)->isPaid_Mod);
}

TEST_F(WorldWidgetCatalogueTest, NavigationIconsAreFixedWidgets) {
  struct Case {
    eWidgetActionType action;
    bool fixed;
  };
  const Case cases[] = {{eWidgetActionType::None, false},      {eWidgetActionType::CharacterList, true},
                        {eWidgetActionType::Like, true},       {eWidgetActionType::UserRank, true},
                        {eWidgetActionType::ShowText, false},  {eWidgetActionType::ShowImage, false},
                        {eWidgetActionType::Attendance, false}};
  for (const Case& c : cases) {
    // A fresh row with just its action type set, so the answer cannot come from its type or
    // category.
    WorldWidgetData row;
    row.action_type = static_cast<int32_t>(c.action);
    EXPECT_EQ(WorldWidgetCatalogue::IsFixedWidget(row), c.fixed) << static_cast<int>(c.action);
  }
}

}  // namespace
