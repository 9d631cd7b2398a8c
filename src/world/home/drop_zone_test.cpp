/*
 * Checks the grid that DropZone::BuildUnder creates: how children map to cells, where the
 * first-fit search lands, and how occupied cells and an excluded widget change the answer. Each
 * test starts from the fixture's fresh runtime and zone. Occupancy is set up by writing ids
 * straight into the cells, without any widget objects, and the table-driven tests then compare
 * each case with its expected result.
 */
#include "world/home/drop_zone.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "world/home/drop_cell.h"

namespace {

using platform::Vector2Int;
using UI::DropCell;
using UI::DropZone;

class DropZoneTest : public ::testing::Test {
 protected:
  DropZoneTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    zone_ = DropZone::BuildUnder(&runtime_.scene().root());
  }
  // Marks the cells of a w × h rectangle at (x, y) as covered by id.
  void Cover(int id, int x, int y, int w, int h) {
    // The rectangle must lie inside the grid, as GetDropCell gives null outside it and the result
    // is used unchecked.
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) zone_->GetDropCell(c, r)->SetWidgetID(id);
  }

  // zone_ points into this runtime's scene, so it is valid only as long as the runtime lives.
  platform::Runtime runtime_;
  DropZone* zone_ = nullptr;
};

TEST_F(DropZoneTest, CellsAreTakenRowByRowInChildOrder) {
  ASSERT_EQ(zone_->ZoneSize(), (Vector2Int{DropZone::kColumns, DropZone::kRows}));
  // The sixth child of a four-column grid is column 1 of row 1.
  DropCell* sixth = zone_->grid->child(5)->GetComponent<DropCell>();
  EXPECT_EQ(sixth->Position(), (Vector2Int{1, 1}));
  EXPECT_EQ(zone_->GetDropCell(1, 1), sixth);
  for (int y = 0; y < DropZone::kRows; ++y)
    for (int x = 0; x < DropZone::kColumns; ++x) EXPECT_EQ(zone_->GetDropCell(x, y)->Position(), (Vector2Int{x, y}));
  // Places outside the grid are refused, and every marker starts hidden.
  for (Vector2Int outside :
       {Vector2Int{-1, 0}, Vector2Int{0, -1}, Vector2Int{DropZone::kColumns, 0}, Vector2Int{0, DropZone::kRows}})
    EXPECT_EQ(zone_->GetDropCell(outside.x, outside.y), nullptr);
  EXPECT_FALSE(sixth->objDebug->activeSelf());
  zone_->SetDebug(true);
  EXPECT_TRUE(sixth->objDebug->activeSelf());
}

TEST_F(DropZoneTest, FirstFitIsTopmostThenLeftmost) {
  struct Case {
    const char* name;
    // Widgets already on the grid: id, x, y, w, h.
    std::vector<std::array<int, 5>> placed;
    int width, height;
    bool found;
    // Compared only when a place was found; the refused cases carry (0, 0) as a filler.
    Vector2Int at;
  };
  // In the 3 x 1 case, columns 0 and 1 of row 0 are taken: starting at 0 or 1 hits one of them,
  // and starting at 2 would need column 4, so the answer moves to row 1.
  const Case cases[] = {
      {"empty grid", {}, 1, 1, true, {0, 0}},
      {"empty grid, the whole width", {}, DropZone::kColumns, 2, true, {0, 0}},
      {"beside a 2 x 1 at (0, 0)", {{1, 0, 0, 2, 1}}, 2, 1, true, {2, 0}},
      {"a 3 x 1 goes below it", {{1, 0, 0, 2, 1}}, 3, 1, true, {0, 1}},
      {"wider than the grid", {}, DropZone::kColumns + 1, 1, false, {0, 0}},
      {"taller than the grid", {}, 1, DropZone::kRows + 1, false, {0, 0}},
      {"full grid", {{1, 0, 0, DropZone::kColumns, DropZone::kRows}}, 1, 1, false, {0, 0}},
      {"the one free cell is the last",
       {{1, 0, 0, DropZone::kColumns, DropZone::kRows - 1}, {2, 0, DropZone::kRows - 1, DropZone::kColumns - 1, 1}},
       1,
       1,
       true,
       {DropZone::kColumns - 1, DropZone::kRows - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one zone. Ids 1 and 2 are the only ones the table places, so clearing both
    // gives each case an empty grid.
    zone_->ClearWidgetID(1);
    zone_->ClearWidgetID(2);
    for (const auto& p : c.placed) Cover(p[0], p[1], p[2], p[3], p[4]);
    auto at = zone_->GetAvailablePosition(c.width, c.height);
    EXPECT_EQ(at.ok(), c.found);
    EXPECT_EQ(zone_->HasAvailablePosition(c.width, c.height), c.found);
    if (at.ok()) {
      EXPECT_EQ(*at, c.at);
    }
  }
}

TEST_F(DropZoneTest, AvailablePlacesAndTheWidgetBeingReplaced) {
  // Id 7 now covers columns 1 and 2 of rows 1 and 2.
  Cover(7, 1, 1, 2, 2);
  struct Case {
    const char* name;
    int x, y, w, h;
    int excludeID;
    bool available;
  };
  // A 2 x 2 at (0, 0) meets widget 7 only in cell (1, 1), so the same place is refused with
  // nothing excluded and accepted with 7 excluded.
  const Case cases[] = {
      {"free corner", 0, 0, 1, 1, 0, true},
      {"reaching one column past the right edge", DropZone::kColumns - 1, 0, 2, 1, 0, false},
      {"reaching one row past the bottom", 0, DropZone::kRows - 1, 1, 2, 0, false},
      {"left of the grid", -1, 0, 1, 1, 0, false},
      {"onto another widget", 0, 0, 2, 2, 0, false},
      {"onto the widget being replaced", 0, 0, 2, 2, 7, true},
      {"the replaced widget's own cells", 1, 1, 2, 2, 7, true},
      {"another id excluded", 1, 1, 1, 1, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zone_->IsAvailablePlace(c.x, c.y, c.w, c.h, c.excludeID), c.available);
  }
  // The search does not prefer the widget's present place: with 7 ignored, (0, 0) already fits and
  // wins over (1, 1).
  auto keepsPlace = zone_->GetAvailablePosition(2, 2, 7);
  ASSERT_TRUE(keepsPlace.ok());
  EXPECT_EQ(*keepsPlace, (Vector2Int{0, 0}));
  // Once the id is cleared, the overload without an exclusion accepts the same cells.
  zone_->ClearWidgetID(7);
  EXPECT_TRUE(zone_->IsAvailablePlace(1, 1, 2, 2));
}

}  // namespace
