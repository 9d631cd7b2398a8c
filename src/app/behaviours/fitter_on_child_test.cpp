/*
 * Checks sizing, docking and the loss of either element on a small row with a label as child and a
 * badge as target. Frames are driven by a manual clock, except in the docking test, which calls
 * the step directly.
 */
#include "app/behaviours/fitter_on_child.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// A label 120 × 40 whose edges lie at x -10 and 110, y -20 and 20 in its row, and a badge beside it.
class FitterOnChildTest : public ::testing::Test {
 protected:
  // The badge starts with a size and position that no fit in these tests produces, so an untouched
  // badge can be told from a fitted one.
  FitterOnChildTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    row_ = GameObject::Create("Row", &runtime_.scene().root());
    row_->transform().sizeDelta = {600, 100};
    label_ = GameObject::Create("Label", row_);
    label_->transform().sizeDelta = {120, 40};
    label_->transform().anchoredPosition = {50, 0};
    badge_ = GameObject::Create("Badge", row_);
    badge_->transform().sizeDelta = {30, 30};
    badge_->transform().anchoredPosition = {-200, 33};
    layout_ = row_->AddComponent<platform::LayoutElement>();
    fitter_ = row_->AddComponent<FitterOnChild>();
    fitter_->SetFitTarget(&badge_->transform());
    fitter_->SetChildTarget(&label_->transform());
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(1.0 / 60);
      runtime_.Tick();
    }
  }
  platform::RectTransform& Badge() { return badge_->transform(); }

  // Owned by runtime_. It has to be declared before it, because members are initialised in this
  // order and runtime_ takes the pointer over.
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* row_ = nullptr;
  GameObject* label_ = nullptr;
  GameObject* badge_ = nullptr;
  platform::LayoutElement* layout_ = nullptr;
  FitterOnChild* fitter_ = nullptr;
};

TEST_F(FitterOnChildTest, TheTargetFollowsTheChildsSizePlusTheMarginEveryFrame) {
  fitter_->horizontal = true;
  fitter_->horizontalMargin = 20;
  fitter_->vertical = true;
  Frame();
  // Width 120 + 20 = 140; the vertical margin is left at 0, so the height is the label's 40.
  EXPECT_EQ(Badge().rect().size(), (Vector2{140, 40}));
  EXPECT_EQ(layout_->preferredWidth, 140);
  EXPECT_EQ(layout_->preferredHeight, 40);
  Frame(5);
  EXPECT_EQ(Badge().rect().width, 140) << "set again each frame, always to the same width";
  // A child that changes later is picked up on the next frame: 200 + 20 = 220.
  label_->transform().sizeDelta.x = 200;
  Frame();
  EXPECT_EQ(Badge().rect().width, 220);
  EXPECT_EQ(Badge().anchoredPosition, (Vector2{-200, 33})) << "no anchoring asked for";
}

TEST_F(FitterOnChildTest, TheTargetDocksBesideTheChildByTheSignOfItsOffset) {
  struct Case {
    bool horizontal;
    float offset;
    float pivot;
    float position;
  };
  // Expected positions are the label's edge plus the signed offset, such as 110 + 8 = 118 to its
  // right and -10 - 8 = -18 to its left.
  const Case cases[] = {
      {true, 8, 0, 110 + 8}, {true, -8, 1, -10 - 8},  {true, 0, 0.5f, -200},
      {false, 6, 0, 20 + 6}, {false, -6, 1, -20 - 6}, {false, 0, 0.5f, 33},  // 0 leaves it, as across
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.horizontal ? "horizontal " : "vertical ") << c.offset);
    // Reset for each case; otherwise the rows with offset 0 would find the pivot and position of
    // the row before them.
    Badge().pivot = {0.5f, 0.5f};
    Badge().anchoredPosition = {-200, 33};
    fitter_->horizontalAnchor = c.horizontal;
    fitter_->verticalAnchor = !c.horizontal;
    fitter_->horizontalOffset = c.horizontal ? c.offset : 0;
    fitter_->verticalOffset = c.horizontal ? 0 : c.offset;
    fitter_->ForceUpdate();
    EXPECT_EQ(c.horizontal ? Badge().pivot.x : Badge().pivot.y, c.pivot);
    EXPECT_EQ(c.horizontal ? Badge().anchoredPosition.x : Badge().anchoredPosition.y, c.position);
  }
}

TEST_F(FitterOnChildTest, AGoneChildOrTargetStopsTheFitting) {
  fitter_->horizontal = true;
  GameObject::Destroy(label_);
  // Destroyed objects go at the end of the frame, so the weak references are empty from here on.
  runtime_.scene().EndOfFrame();
  Frame();
  // Still its starting width; a fit would have made it the label's 120.
  EXPECT_EQ(Badge().rect().width, 30);
  GameObject::Destroy(badge_);
  runtime_.scene().EndOfFrame();
  // With both elements gone there is nothing left to compare: the test passes if these calls
  // return without touching them.
  Frame(2);
  fitter_->ForceUpdate();
}

}  // namespace
