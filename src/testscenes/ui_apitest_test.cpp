/*
 * Drives the reorder list through simulated drags and checks which row ends in which slot.
 * BuildList makes three slots with one row each and a handle filling each row, and RowIn reads the
 * result back from the object tree. One test drags by different distances after Init, the other
 * shows that without Init a drag changes nothing.
 */
#include "testscenes/ui_apitest.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"
#include "testscenes/ui_apitest_area.h"
#include "testscenes/ui_apitest_unit.h"

namespace {

using Test::UI_APITest;
using Test::UI_APITest_Area;
using Test::UI_APITest_Unit;

constexpr float kRowHeight = 100;
constexpr int kRows = 3;

// Three slots from the top (order 0, 1, 2), each showing the row of its own number.
UI_APITest* BuildList(testhost::TestHost& host) {
  platform::GameObject* view = platform::GameObject::Create("UI_APITest", host.Find("UICanvas/PagePanel"));
  view->transform().sizeDelta = {300, kRowHeight * kRows};
  auto* list = view->AddComponent<UI_APITest>();
  for (int i = 0; i < kRows; ++i) {
    platform::GameObject* slot = platform::GameObject::Create("Slot" + std::to_string(i), view);
    slot->transform().sizeDelta = {300, kRowHeight};
    // Gives centres at y 100, 0 and -100 for orders 0, 1 and 2, so order grows downwards while y
    // grows upwards.
    slot->transform().anchoredPosition = {0, kRowHeight * (1 - i)};
    auto* unit = slot->AddComponent<UI_APITest_Unit>();
    unit->order = i;
    platform::GameObject* row = platform::GameObject::Create("Row" + std::to_string(i), slot);
    row->transform().sizeDelta = {300, kRowHeight};
    platform::GameObject* handle = platform::GameObject::Create("Handle", row);
    handle->transform().Stretch();
    handle->AddComponent<platform::Image>();
    unit->area = handle->AddComponent<UI_APITest_Area>();
    unit->move = &row->transform();
    unit->cachedRectTransform = &row->transform();
    list->units.push_back(unit);
  }
  return list;
}

std::string RowIn(testhost::TestHost& host, int slot) {
  platform::GameObject* s = host.Find("UICanvas/PagePanel/UI_APITest/Slot" + std::to_string(slot));
  // A slot with no row or with two gives an empty name, so a lost or doubled row fails the
  // comparison.
  return s && s->childCount() == 1 ? s->child(0)->name() : "";
}

TEST(UIAPITestTest, DraggedRowTradesPlacesWithEachNeighbourItPasses) {
  struct Case {
    const char* name;
    int row;
    float dy;
    std::array<const char*, kRows> rows;
  };
  // Row2 starts at y -100. Moving 50 leaves it at -50, short of Slot1's centre at 0; moving 150
  // takes it to 50, past Slot1 but short of Slot0's centre at 100. Moving 250 ends at 150, where
  // it overlaps Slot0 but no longer Slot1, so the expected order depends on a frame in between
  // that trades with Slot1 first.
  const Case cases[] = {
      {"short of the neighbour's middle", 2, 50, {"Row0", "Row1", "Row2"}},
      {"past one neighbour", 2, 150, {"Row0", "Row2", "Row1"}},
      {"past two neighbours, one frame each", 2, 250, {"Row2", "Row0", "Row1"}},
      {"down past one neighbour", 0, -150, {"Row1", "Row0", "Row2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::TestHost host;
    UI_APITest* list = BuildList(host);
    // The list only stores this pointer, so the drag works without a state.
    list->Init(nullptr);
    const std::string handle =
        "UICanvas/PagePanel/UI_APITest/Slot" + std::to_string(c.row) + "/Row" + std::to_string(c.row) + "/Handle";
    ASSERT_TRUE(host.Drag(handle, platform::Vector2{0, c.dy}));
    host.RunFrames(1);
    EXPECT_FALSE(list->isAttached);
    for (int slot = 0; slot < kRows; ++slot) EXPECT_EQ(RowIn(host, slot), c.rows[static_cast<size_t>(slot)]) << slot;
    // Every row is back in place in its slot, and the orders are the slots'.
    for (int slot = 0; slot < kRows; ++slot) {
      UI_APITest_Unit* unit = list->units[static_cast<size_t>(slot)];
      // Orders stay with the slots; only area, move and cachedRectTransform travel in a swap.
      EXPECT_EQ(unit->order, slot);
      EXPECT_EQ(unit->move->localPosition().y, 0);
      EXPECT_EQ(&unit->move->gameObject(),
                host.Find("UICanvas/PagePanel/UI_APITest/Slot" + std::to_string(slot))->child(0));
    }
  }
}

TEST(UIAPITestTest, InertUntilInit) {
  testhost::TestHost host;
  BuildList(host);
  // The same distance carries Row2 to the top in the test above; here no handle has a subscriber.
  ASSERT_TRUE(host.Drag("UICanvas/PagePanel/UI_APITest/Slot2/Row2/Handle", platform::Vector2{0, 250}));
  host.RunFrames(1);
  EXPECT_EQ(RowIn(host, 2), "Row2");
  EXPECT_EQ(RowIn(host, 0), "Row0");
}

}  // namespace
