/*
 * Checks the two passes of a rebuild, fitting from the children up and then placing from the
 * parents down, and the queue that puts rebuilds off to the frame's end. The fixture holds a list:
 * a column group and a height fitter on one object under a plain view. Tests change plain fields
 * such as sizeDelta or spacing, which lay out nothing by themselves, then force a rebuild or mark
 * an element and call Tick, and compare sizes and edges.
 */
#include "platform/scene/layout_rebuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class LayoutRebuilderTest : public ::testing::Test {
 protected:
  LayoutRebuilderTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    // A list's content: a 400-wide column that hangs from its parent's top.
    GameObject* view = GameObject::Create("View", &runtime_.scene().root());
    view->transform().sizeDelta = {400, 1000};
    content_ = GameObject::Create("Content", view);
    RectTransform& rt = content_->transform();
    // The anchors span the parent's top edge, so a sizeDelta.x of 0 means the full 400, and the
    // pivot on the top edge makes a change of height move only the bottom.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 0};
    column_ = content_->AddComponent<VerticalLayoutGroup>();
    column_->padding.top = 20;
    column_->spacing = 10;
    fitter_ = content_->AddComponent<ContentSizeFitter>();
    fitter_->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  }
  GameObject* Row(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().sizeDelta = size;
    return go;
  }
  float Height(const GameObject* go) const { return go->transform().rect().height; }
  // Distance from the content's top edge down to the object's, positive downwards because canvas y
  // runs up.
  float Top(const GameObject* go) const {
    return content_->transform().worldRect().max().y - go->transform().worldRect().max().y;
  }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* content_ = nullptr;
  VerticalLayoutGroup* column_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
};

TEST_F(LayoutRebuilderTest, AFittedListContentGrowsAndShrinksWithItsRows) {
  for (int i = 0; i < 3; ++i) Row(content_, "Row" + std::to_string(i), {400, 100});
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(content_), 20 + 3 * 100 + 2 * 10);
  EXPECT_EQ(content_->transform().rect().width, 400) << "the unfitted axis keeps its anchors";

  GameObject* fourth = Row(content_, "Row3", {400, 100});
  LayoutRebuilder::ForceRebuildLayoutImmediate(content_->transform());
  EXPECT_EQ(Height(content_), 450);
  EXPECT_EQ(Top(fourth), 20 + 3 * 110);

  // An inactive row gives back its 100 and one gap of 10, so 450 falls to 340.
  fourth->SetActive(false);
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(content_), 340);
}

TEST_F(LayoutRebuilderTest, ChildrenAreSizedBeforeTheirParentAndPlacedAfterIt) {
  column_->childControlWidth = true;
  // A row that is itself a group: as high as its tallest child, as wide as the column makes it, its children at
  // its right edge.
  GameObject* row = Row(content_, "Row", {50, 10});
  auto* line = row->AddComponent<HorizontalLayoutGroup>();
  line->childAlignment = TextAnchor::UpperRight;
  row->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  GameObject* icon = Row(row, "Icon", {40, 40});
  GameObject* label = Row(row, "Label", {100, 64});
  GameObject* after = Row(content_, "After", {400, 30});

  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(row), 64) << "the row fitted to its children";
  // Fitting must come before placing: with the row's first height of 10, the next row would start
  // at 40 instead of 94.
  EXPECT_EQ(Top(after), 20 + 64 + 10) << "the column placed the next row below the fitted one";
  EXPECT_EQ(row->transform().rect().width, 400) << "the column sized the row";
  // The row arranged its children inside the width the column gave it.
  const Rect r = row->transform().worldRect();
  EXPECT_EQ(label->transform().worldRect().max().x, r.max().x);
  // The label ends at the right edge and is 100 wide, so the icon, placed before it with no
  // spacing, ends 100 further left.
  EXPECT_EQ(icon->transform().worldRect().max().x, r.max().x - 100);
}

TEST_F(LayoutRebuilderTest, InactiveTreesAndSwitchedOffFittersAreLeftAlone) {
  GameObject* row = Row(content_, "Row", {400, 100});
  content_->SetActive(false);
  // The fitter would not give a height of 7, so finding it unchanged shows that the rebuild passed
  // the tree by.
  content_->transform().sizeDelta.y = 7;
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(content_), 7);
  content_->SetActive(true);  // enabling the fitter fits at once
  EXPECT_EQ(Height(content_), 120);

  fitter_->SetEnabled(false);
  Row(content_, "More", {400, 100});
  LayoutRebuilder::ForceUpdateCanvases();
  // With the fitter off the height stays 120, although two rows want 20 + 200 + 10 = 230; the
  // column still places them from the top.
  EXPECT_EQ(Height(content_), 120);
  EXPECT_EQ(Top(row), 20);
}

TEST_F(LayoutRebuilderTest, MarkedRowsAreLaidOutOnceAtTheEndOfTheFrame) {
  LayoutRebuilder::ForceUpdateCanvases();
  std::vector<GameObject*> rows;
  for (int i = 0; i < 50; ++i) rows.push_back(Row(content_, "Row" + std::to_string(i), {400, 10}));
  LayoutRebuilder::ForceUpdateCanvases();
  // Each row is a box holding a picture element; the pictures grow, and each marks its layout.
  for (GameObject* row : rows) {
    GameObject* picture = Row(row, "Picture", {400, 10});
    picture->transform().sizeDelta.y = 30;
    // The row has no fitter or group, so its height is raised by hand; the picture's growth alone
    // would not reach the column.
    row->transform().sizeDelta.y = 30;
    LayoutRebuilder::MarkLayoutForRebuild(row->transform());
  }
  // A mark climbs from the row to the content and stops below the view, which lays out nothing;
  // after the first, each finds the content already last in the queue.
  EXPECT_EQ(LayoutRebuilder::MarkedLayoutCount(), 1u) << "the rows of one list queue their list once";
  EXPECT_EQ(Height(content_), 20 + 50 * 10 + 49 * 10) << "nothing is laid out before the frame ends";

  runtime_.Tick();
  EXPECT_EQ(LayoutRebuilder::MarkedLayoutCount(), 0u);
  EXPECT_EQ(Height(content_), 20 + 50 * 30 + 49 * 10);
  EXPECT_EQ(Top(rows[1]), 20 + 40);
  EXPECT_EQ(Top(rows.back()), 20 + 49 * 40);
}

TEST_F(LayoutRebuilderTest, AMarkReachesUpOnlyThroughParentsThatLayOutTheirChildren) {
  // A free-standing box beside the list, holding a group: its leaf's mark rebuilds the group, and the list, which
  // nothing marked, stays as it was.
  GameObject* box = Row(&runtime_.scene().root(), "Box", {200, 200});
  GameObject* inner = Row(box, "Inner", {50, 50});
  auto* column = inner->AddComponent<VerticalLayoutGroup>();
  GameObject* first = Row(inner, "First", {50, 70});
  GameObject* leaf = Row(inner, "Leaf", {50, 70});
  Row(content_, "Row", {400, 100});
  GameObject* second = Row(content_, "Second", {400, 100});
  LayoutRebuilder::ForceUpdateCanvases();
  column_->spacing = 50;
  column->spacing = 4;
  LayoutRebuilder::MarkLayoutForRebuild(leaf->transform());
  runtime_.Tick();
  // A rebuild of the list would have used the new spacing and put this row at 20 + 100 + 50 = 170.
  EXPECT_EQ(Top(second), 20 + 100 + 10) << "the list's rows were not placed again";
  EXPECT_EQ(inner->transform().worldRect().max().y - leaf->transform().worldRect().max().y,
            first->transform().rect().height + 4)
      << "the group holding the leaf was";
}

TEST_F(LayoutRebuilderTest, MarksOfInactiveOrDestroyedElementsComeToNothing) {
  GameObject* row = Row(content_, "Row", {400, 100});
  GameObject* hidden = Row(content_, "Hidden", {400, 100});
  LayoutRebuilder::ForceUpdateCanvases();
  hidden->SetActive(false);
  LayoutRebuilder::MarkLayoutForRebuild(hidden->transform());
  EXPECT_EQ(LayoutRebuilder::MarkedLayoutCount(), 0u);

  LayoutRebuilder::MarkLayoutForRebuild(row->transform());
  // The mark has queued the content, not the row, so this destroys the very object the queue
  // refers to.
  GameObject::Destroy(content_);
  runtime_.Tick();  // the queued list went before the frame ended
  EXPECT_EQ(LayoutRebuilder::MarkedLayoutCount(), 0u);
}

}  // namespace
}  // namespace platform
