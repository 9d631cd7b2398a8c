#include "platform/scene/layout_rebuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
  EXPECT_EQ(Top(after), 20 + 64 + 10) << "the column placed the next row below the fitted one";
  EXPECT_EQ(row->transform().rect().width, 400) << "the column sized the row";
  // The row arranged its children inside the width the column gave it.
  const Rect r = row->transform().worldRect();
  EXPECT_EQ(label->transform().worldRect().max().x, r.max().x);
  EXPECT_EQ(icon->transform().worldRect().max().x, r.max().x - 100);
}

TEST_F(LayoutRebuilderTest, InactiveTreesAndSwitchedOffFittersAreLeftAlone) {
  GameObject* row = Row(content_, "Row", {400, 100});
  content_->SetActive(false);
  content_->transform().sizeDelta.y = 7;
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(content_), 7);
  content_->SetActive(true);  // enabling the fitter fits at once
  EXPECT_EQ(Height(content_), 120);

  fitter_->SetEnabled(false);
  Row(content_, "More", {400, 100});
  LayoutRebuilder::ForceUpdateCanvases();
  EXPECT_EQ(Height(content_), 120);
  EXPECT_EQ(Top(row), 20);
}

}  // namespace
}  // namespace platform
