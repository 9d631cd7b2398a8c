/*
 * Checks the expandable row's layout through a full opening and closing, and the records the list
 * test scene creates. The fixture builds one row with its layout parts on a test host, and the
 * test moves time forward with RunFor to look at the row midway and after each fold. Binding is
 * checked both with a record and without one.
 */
#include "testscenes/ui_cell_test_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"
#include "testscenes/ui_scroll_view_test_mono.h"

namespace {

using platform::GameObject;
using ::Test::UI_Cell_Test;

class CellTestRowTest : public ::testing::Test {
 protected:
  CellTestRowTest() {
    GameObject* go = GameObject::Create("Row", host_.Find("UICanvas/PagePanel"));
    layout_ = go->AddComponent<platform::LayoutElement>();
    group_ = go->AddComponent<platform::VerticalLayoutGroup>();
    sub_ = GameObject::Create("Sub", go);
    text_ = GameObject::Create("Name", go)->AddComponent<platform::Text>();
    // Wired as the scene wires it before the row wakes.
    go->SetActive(false);
    cell_ = go->AddComponent<UI_Cell_Test>();
    cell_->layoutElement = layout_;
    cell_->verticalLayoutGroup = group_;
    cell_->objSubContents = sub_;
    cell_->textName = text_;
    // The row wakes here with its pointers set. Its subscriptions skip a null component, so one
    // wired later would miss the starting height and spacing that the test checks first.
    go->SetActive(true);
  }
  // Wraps a name in the container type that OnUpdateScroll unpacks as CellDataTest.
  static UI::CellRow Named(const std::string& name) {
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<::Test::CellDataTest>(::Test::CellDataTest{name}));
    return row;
  }

  testhost::TestHost host_;
  UI_Cell_Test* cell_ = nullptr;
  platform::LayoutElement* layout_ = nullptr;
  platform::VerticalLayoutGroup* group_ = nullptr;
  GameObject* sub_ = nullptr;
  platform::Text* text_ = nullptr;
};

// The row opens to its five sub contents and folds back, its layout following both observed values; a drawn row
// starts closed.
TEST_F(CellTestRowTest, TheRowFoldsOutAndBackWithItsLayout) {
  // No value has changed yet: these come from the properties' initial values, passed on when the
  // row woke.
  EXPECT_EQ(layout_->preferredHeight, 50);
  EXPECT_EQ(group_->spacing, -30);
  cell_->OnUpdateScroll(3, Named("name:3"), nullptr);
  EXPECT_EQ(cell_->gameObject().name(), "Cell_3");
  EXPECT_EQ(text_->text, "name:3");
  EXPECT_EQ(cell_->index, 3);
  EXPECT_FALSE(sub_->activeSelf());

  cell_->ShowSubContents();
  EXPECT_TRUE(sub_->activeSelf()) << "shown at once";
  // Half the time puts the height near 125, so the bounds only ask that it lies strictly between
  // closed and open.
  host_.RunFor(UI_Cell_Test::kShowSeconds / 2);
  EXPECT_GT(layout_->preferredHeight, 50);
  EXPECT_LT(layout_->preferredHeight, 200);
  // Brings the total to 0.75 seconds, well past the 0.5 the fold takes, so the end values can be
  // compared exactly.
  host_.RunFor(UI_Cell_Test::kShowSeconds);
  EXPECT_EQ(layout_->preferredHeight, 200);
  EXPECT_EQ(group_->spacing, 0);

  // HideSubContents is itself a routine and does nothing until started; the handle lets the test
  // see it finish.
  platform::RoutineHandle hide = cell_->StartRoutine(cell_->HideSubContents());
  host_.RunFor(UI_Cell_Test::kHideSeconds / 2);
  EXPECT_TRUE(sub_->activeSelf()) << "hidden only once the fold has had its time";
  // The total of 0.45 seconds covers both the 0.3 second fold and the wait of equal length that
  // precedes hiding the sub contents.
  host_.RunFor(UI_Cell_Test::kHideSeconds);
  EXPECT_FALSE(hide.IsRunning());
  EXPECT_FALSE(sub_->activeSelf());
  EXPECT_EQ(layout_->preferredHeight, 50);
  EXPECT_EQ(group_->spacing, -30);

  // A row without its record keeps the name it showed.
  cell_->OnUpdateScroll(4, nullptr, nullptr);
  EXPECT_EQ(text_->text, "name:3");
  EXPECT_EQ(cell_->gameObject().name(), "Cell_4");
}

TEST(ScrollViewTestMonoTest, StartMakesFortyNamedRows) {
  testhost::TestHost host;
  GameObject* go = GameObject::Create("List", host.Find("UICanvas/PagePanel"));
  auto* scene = go->AddComponent<::Test::UI_ScrollView_TestMono>();
  // The rows are made in the component's Start, so frames must run before they are counted.
  host.RunFrames(2);
  ASSERT_EQ(scene->datas.size(), 40u);
  EXPECT_EQ(scene->datas.front()->Data<::Test::CellDataTest>()->name, "name:0");
  EXPECT_EQ(scene->datas.back()->Data<::Test::CellDataTest>()->name, "name:39");
}

}  // namespace
