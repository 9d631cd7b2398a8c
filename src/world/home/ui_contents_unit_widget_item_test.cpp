// The editor's and shop's thumbnail cells and their list rows: price badges, the shared paid mark, the discount
// badge and the lookups by widget and item key.
#include "world/home/ui_contents_unit_widget_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/tables/data_rows.h"
#include "content/tables/e_widget_category.h"
#include "net/messages/shop_messages.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "world/home/ui_contents_unit_widget_item_big_pair.h"
#include "world/home/ui_contents_unit_widget_item_small.h"
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"

namespace {

using UI::UI_ContentsUnit_WidgetItem;

// Builds the shared catalogue row that the cells draw from. It is handed out as a shared_ptr so
// that one test can give the same row to two cells; the category is fixed to Text.
std::shared_ptr<WorldWidgetData> Row(int id, int payType, int price, bool paid = false) {
  auto row = std::make_shared<WorldWidgetData>();
  row->id = id;
  row->category = static_cast<int32_t>(eWidgetCategory::Text);
  row->pay_type = payType;
  row->price = price;
  row->isPaid_Mod = paid;
  return row;
}

// A null part counts as hidden, and so does a part whose parent is inactive, because
// activeInHierarchy looks at the whole chain above it.
bool Shown(const platform::GameObject* part) { return part && part->activeInHierarchy(); }

class WidgetItemCellTest : public ::testing::Test {
 protected:
  WidgetItemCellTest() : runtime_(std::make_unique<platform::ManualClock>()) {}
  template <class T>
  T* Make() {
    // The scene root takes the built object over, so the returned pointer is borrowed and must not
    // be used after runtime_ is gone.
    return runtime_.scene().root().Adopt(T::BuildTemplate())->template GetComponent<T>();
  }
  platform::Runtime runtime_;
};

// Pay type 0 shows no badge, 1 the ad icon and 2 the coin icon with its price. The paid mark hides
// the badge for both 1 and 2.
TEST_F(WidgetItemCellTest, TheBadgeShowsTheWayToUnlockALockedRow) {
  struct Case {
    const char* name;
    int payType;
    int price;
    bool paid;
    bool badge;
    bool ads;
    bool coin;
    const char* priceText;
  };
  const Case cases[] = {
      {"free", 0, 0, false, false, false, false, nullptr},
      {"ads", 1, 0, false, true, true, false, nullptr},
      {"coins", 2, 12000, false, true, false, true, "12,000"},
      {"coins, unlocked", 2, 12000, true, false, false, false, nullptr},
      {"ads, unlocked", 1, 0, true, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* cell = Make<UI_ContentsUnit_WidgetItem>();
    cell->SetData(Row(7, c.payType, c.price, c.paid));
    EXPECT_EQ(Shown(cell->objPrice), c.badge);
    // With the badge hidden its icons and price text are not compared, so the ads and coin values
    // of the free and unlocked cases have no effect.
    if (!c.badge) continue;
    EXPECT_EQ(Shown(cell->objIconAds), c.ads);
    EXPECT_EQ(Shown(cell->objIconCoin), c.coin);
    EXPECT_EQ(Shown(&cell->txtPrice->gameObject()), c.coin);
    // The ads case has no priceText: its price label has just been checked as hidden, so its
    // content does not matter.
    if (c.priceText) {
      EXPECT_EQ(cell->txtPrice->text, c.priceText);
    }
  }
}

// Both cells hold the same row object, so a mark written through one of them can be read through
// the other.
TEST_F(WidgetItemCellTest, PayingOneCellUnlocksTheRowInEveryList) {
  auto row = Row(7, 2, 300);
  auto* editorCell = Make<UI_ContentsUnit_WidgetItem>();
  auto* otherCell = Make<UI_ContentsUnit_WidgetItem>();
  editorCell->SetData(row);
  otherCell->SetData(row);
  // SetPaid does two things that are checked apart: it hides this cell's own badge and writes
  // isPaid_Mod into the shared row.
  editorCell->SetPaid(true);
  EXPECT_FALSE(Shown(editorCell->objPrice));
  EXPECT_TRUE(row->isPaid_Mod);
  // The other cell drew its badge before the row was paid. Giving it its own row again makes it
  // read the mark anew.
  otherCell->SetData(otherCell->WidgetData());
  EXPECT_FALSE(Shown(otherCell->objPrice)) << "the other list reads the shared row";
}

TEST_F(WidgetItemCellTest, APackageShowsItsPriceAndADiscountOnlyAboveZero) {
  struct Case {
    int discount;
    bool paid;
    bool badge;
    const char* discountText;
  };
  // A discount of 0 shows no discount badge, and 30 reads "-30%". The last case is paid: the price
  // badge goes, but the discount badge stays up with its text.
  const Case cases[] = {{0, false, true, nullptr}, {30, false, true, "-30%"}, {30, true, false, "-30%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discount);
    auto* cell = Make<UI_ContentsUnit_WidgetItem>();
    ItemStructure item;
    item.item_key = 501;
    item.coin = 4500;
    item.property_Mod.discount = c.discount;
    item.isPaid_Mod = c.paid;
    cell->SetData(item);
    EXPECT_EQ(Shown(cell->objPrice), c.badge);
    if (c.badge) {
      // The coin price is grouped by thousands, 4500 becoming "4,500", and a package shows the
      // coin icon without the ad icon.
      EXPECT_EQ(cell->txtPrice->text, "4,500");
      EXPECT_TRUE(Shown(cell->objIconCoin));
      EXPECT_FALSE(Shown(cell->objIconAds));
    }
    EXPECT_EQ(Shown(cell->objDiscount), c.discountText != nullptr);
    if (c.discountText) {
      EXPECT_EQ(cell->txtDiscount->text, c.discountText);
    }
  }
}

TEST_F(WidgetItemCellTest, RowsFindAndMarkTheirCellsByKey) {
  auto* pair = Make<UI::UI_ContentsUnit_WidgetItem_Big_Pair>();
  // Both cells get the same row, so key 12 matches twice and the result shows the search order.
  // Key 13 is in neither cell and gives null.
  auto same = Row(12, 0, 0);
  pair->unitLeft->SetData(same);
  pair->unitRight->SetData(same);
  EXPECT_EQ(pair->FindUnitByWidgetKey(12), pair->unitLeft) << "the left of two equal cells";
  EXPECT_EQ(pair->FindUnitByWidgetKey(13), nullptr);

  auto* row = Make<UI::UI_ContentsUnit_WidgetItem_Small_Pairs>();
  row->unitLeft->SetData(Row(1, 0, 0));
  row->unitCenter->SetData(Row(2, 0, 0));
  row->unitRight->SetData(Row(3, 0, 0));
  // Selecting by key compares each cell's row: key 2 is held by the centre cell, so the outer two
  // stay unselected.
  row->SetSelectedByWidgetKey(true, 2);
  EXPECT_EQ(
      (std::vector<bool>{row->unitLeft->IsSelected(), row->unitCenter->IsSelected(), row->unitRight->IsSelected()}),
      (std::vector<bool>{false, true, false}));
  // Selecting by cell moves the mark: the centre cell chosen just before loses it without a
  // separate call to unselect it.
  row->SetSelected(true, row->unitRight);
  EXPECT_EQ(
      (std::vector<bool>{row->unitLeft->IsSelected(), row->unitCenter->IsSelected(), row->unitRight->IsSelected()}),
      (std::vector<bool>{false, false, true}));
  row->SetSelected(false, row->unitRight);
  EXPECT_FALSE(row->unitRight->IsSelected());
}

// One cell holds a widget row and the other a package, so that Clear is checked against both kinds
// of key as well as the selection.
TEST_F(WidgetItemCellTest, AClearedCellMatchesNoKey) {
  auto* pair = Make<UI::UI_ContentsUnit_WidgetItem_Big_Pair>();
  pair->unitLeft->SetData(Row(12, 0, 0));
  ItemStructure item;
  item.item_key = 77;
  pair->unitRight->SetData(item);
  pair->unitLeft->SetSelected(true);
  // Proves that the key matched before Clear; without this the null results below could come from
  // a lookup that finds nothing at all.
  ASSERT_EQ(pair->FindUnitByItemKey(77), pair->unitRight);
  pair->Clear();
  EXPECT_EQ(pair->FindUnitByWidgetKey(12), nullptr);
  EXPECT_EQ(pair->FindUnitByItemKey(77), nullptr);
  EXPECT_FALSE(pair->unitLeft->IsSelected());
}

// The cell is first given leftovers from an earlier use: a sprite, a visible badge and an old
// name. Only the sprite may survive the new data.
TEST_F(WidgetItemCellTest, APackageItemWithoutACatalogueRowKeepsItsThumbnail) {
  auto* cell = Make<UI::UI_ContentsUnit_WidgetItem_Small>();
  auto kept = std::make_shared<platform::Sprite>();
  cell->imgMain->sprite = kept;
  cell->objPrice->SetActive(true);
  cell->txtInfo->text = "이전 이름";
  SubItemStructure sub;
  sub.item_key = 9;
  // The test relies on the catalogue having no row under this key; with one, the thumbnail could
  // be replaced.
  sub.table_key_Mod = 987654;
  cell->SetData(sub);
  EXPECT_EQ(cell->MainSprite(), kept);
  EXPECT_FALSE(Shown(cell->objPrice));
  EXPECT_TRUE(cell->txtInfo->text.empty());
}

TEST_F(WidgetItemCellTest, ATapReportsTheCell) {
  auto* cell = Make<UI_ContentsUnit_WidgetItem>();
  UI_ContentsUnit_WidgetItem* tapped = nullptr;
  // The handler receives the tapped cell itself, so one handler can serve many cells. It captures
  // a local by reference, which holds here because the tap is made within the same scope.
  cell->onClick = [&tapped](UI_ContentsUnit_WidgetItem* c) { tapped = c; };
  cell->btnMain->OnPointerClick();
  EXPECT_EQ(tapped, cell);
}

}  // namespace
