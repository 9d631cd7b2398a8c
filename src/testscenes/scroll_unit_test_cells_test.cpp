/*
 * Draws row 7 directly on each kind of test cell, then runs a whole list scene to see that its
 * rows arrive and reach a cell. The direct calls need no list and pass null data, since these
 * cells use the index at most. The list test depends on order: the tree is wired up first, then
 * adopted by the scene, and only then are frames run.
 */
#include "testscenes/scroll_unit_test_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"
#include "testscenes/scroll_index_callback2.h"
#include "testscenes/scroll_index_callback3.h"

namespace {

using platform::GameObject;

// What each list cell of the list test scenes makes of row 7.
TEST(TestSceneCellsTest, EachCellDrawsItsRowAsItsSceneSays) {
  testhost::TestHost host;
  GameObject* panel = host.Find("UICanvas/PagePanel");

  GameObject* second = GameObject::Create("Second", panel);
  auto* cell2 = second->AddComponent<ScrollIndexCallback2>();
  cell2->text = GameObject::Create("Text", second)->AddComponent<platform::Text>();
  cell2->element = second->AddComponent<platform::LayoutElement>();
  // A set keeps each distinct width once, so its size tells whether the width ever changed.
  std::set<float> widths;
  // The width is random, so one draw proves nothing; sixty draws all landing on one of three
  // widths is practically impossible.
  for (int draw = 0; draw < 60; ++draw) {
    cell2->OnUpdateScroll(7, nullptr, nullptr);
    widths.insert(cell2->element->preferredWidth);
  }
  EXPECT_EQ(cell2->text->text, "Cell 7");
  EXPECT_EQ(second->name(), "Cell 7");
  for (float w : widths)
    EXPECT_NE(std::find(ScrollIndexCallback2::randomWidths.begin(), ScrollIndexCallback2::randomWidths.end(), w),
              ScrollIndexCallback2::randomWidths.end())
        << w;
  EXPECT_GT(widths.size(), 1u) << "the width changes between draws";

  GameObject* third = GameObject::Create("Third", panel);
  auto* cell3 = third->AddComponent<ScrollIndexCallback3>();
  cell3->text = GameObject::Create("Text", third)->AddComponent<platform::Text>();
  cell3->OnUpdateScroll(7, nullptr, nullptr);
  EXPECT_EQ(cell3->text->text, "Cell 7");
  // Unlike the other two index cells, this one must not rename its object.
  EXPECT_EQ(third->name(), "Third") << "keeps its name";

  GameObject* unit = GameObject::Create("Unit", panel);
  unit->AddComponent<::Test::Scroll_Unit_Test>()->OnUpdateScroll(7, nullptr, nullptr);
  EXPECT_EQ(unit->name(), "Scroll_Unit_Test:7");

  GameObject* fixed = GameObject::Create("Fixed", panel);
  // The four numbered fixed cells are aliases of one class, so checking one covers them all.
  auto* fixedCell = fixed->AddComponent<::Test::Scroll_Unit_Test_9>();
  fixedCell->OnUpdateScroll(7, nullptr, nullptr);
  EXPECT_FALSE(fixedCell->isLoopCell);
  // The draw above must leave no trace, so the name given at creation is still there.
  EXPECT_EQ(fixed->name(), "Fixed");
}

// The scroll test scene hands its list sixty empty rows when it starts.
TEST(TestSceneCellsTest, TheScrollSceneFillsItsListWithSixtyRows) {
  testhost::TestHost host;
  auto list = std::make_unique<GameObject>("ScrollView");
  list->transform().sizeDelta = {400, 600};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject::Create("Content", list.get());
  auto* view = list->AddComponent<UI::InfinityScrollView>();
  view->cellTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{"Scroll_Unit_Test", [] {
                               // The template builds a new object on each call and hands over its
                               // ownership. At 100 high, six cells span the list's height of 600,
                               // far fewer than its sixty rows.
                               auto go = std::make_unique<GameObject>("Scroll_Unit_Test");
                               go->transform().sizeDelta = {400, 100};
                               go->AddComponent<::Test::Scroll_Unit_Test>();
                               return go;
                             }});
  auto* scene = list->AddComponent<::Test::Scroll_Test_Mono>();
  // This must be set before the first frame, because Start returns without filling anything when
  // the list is null.
  scene->scrollView = view;
  // Ownership moves to the scene root here, and list is null afterwards; view and scene stay
  // usable as plain pointers into the adopted tree.
  host.runtime().scene().root().Adopt(std::move(list));
  host.RunFrames(2);
  ASSERT_EQ(view->Datas().size(), static_cast<size_t>(::Test::Scroll_Test_Mono::kRowCount));
  // The containers exist but hold no value, so the rows count only by their number.
  for (const UI::CellRow& row : view->Datas()) EXPECT_FALSE(row->data.has_value());
  GameObject* first = view->RecyclingScrollRect()->CellAt(0);
  ASSERT_NE(first, nullptr);
  // The name can only come from OnUpdateScroll with index 0, since the template's own name has no
  // row number; this shows the list really drew the row.
  EXPECT_EQ(first->name(), "Scroll_Unit_Test:0");
}

}  // namespace
