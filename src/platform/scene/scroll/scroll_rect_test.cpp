#include "platform/scene/scroll/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/scroll_motion.h"

namespace platform {
namespace {

constexpr float kViewWidth = 400;
constexpr float kView = 1000;
constexpr float kContent = 3000;
constexpr double kFrame = 1.0 / 60;
// How close to an edge a content springing back comes to rest (the edge is measured in canvas coordinates).
constexpr float kRest = 0.001f;

// A vertical list: a 400 × 1000 area whose 3000-high content hangs from its top edge.
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    GameObject* area = GameObject::Create("Area", &runtime_.scene().root());
    area->transform().sizeDelta = {kViewWidth, kView};
    content_ = GameObject::Create("Content", area);
    RectTransform& rt = content_->transform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, kContent};
    rect_ = area->AddComponent<ScrollRect>();
    rect_->SetContent(content_);
    rect_->horizontal = false;
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(kFrame);
      runtime_.Tick();
    }
  }
  void Settle(double seconds = 3) { Frame(static_cast<int>(seconds / kFrame)); }
  Vector2 At() const { return content_->transform().anchoredPosition; }
  // A finger that moves by delta over steps drag events, a frame after each when frames is set, and lifts.
  void Drag(Vector2 delta, int steps = 1, bool frames = false) {
    PointerEventData e;
    rect_->OnBeginDrag(e);
    for (int i = 0; i < steps; ++i) {
      e.delta = delta * (1.f / static_cast<float>(steps));
      rect_->OnDrag(e);
      if (frames) Frame();
    }
    rect_->OnEndDrag(e);
  }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* content_ = nullptr;
  ScrollRect* rect_ = nullptr;
};

TEST_F(ScrollRectTest, ElasticPullStretchesLikeARubberBandAndSpringsBack) {
  // Pulled 300 down past its top, the content goes part of the way and follows the band's curve.
  PointerEventData e;
  rect_->OnBeginDrag(e);
  e.delta = {0, -300};
  rect_->OnDrag(e);
  EXPECT_NEAR(At().y, -scroll_motion::OvershootFor(300, kView), 0.01f);
  EXPECT_LT(At().y, -100);
  EXPECT_GT(At().y, -300);
  // Held, it stays; let go, it comes back to rest at the top within its elasticity.
  Frame(30);
  EXPECT_LT(At().y, -100);
  rect_->OnEndDrag(e);
  Frame(3);
  EXPECT_GT(At().y, -100);
  Settle(1);
  EXPECT_NEAR(At().y, 0, kRest);

  // Past the bottom end (2000 = content - view) the same, and back to 2000.
  Drag({0, 2300});
  EXPECT_GT(At().y, 2000);
  EXPECT_LT(At().y, 2300);
  Settle(1);
  EXPECT_NEAR(At().y, 2000, kRest);
}

TEST_F(ScrollRectTest, MovementTypesAtTheEnds) {
  struct Case {
    ScrollRect::MovementType type;
    float pull;
    float whileHeld;
    float atRest;
  };
  const Case cases[] = {
      {ScrollRect::MovementType::Clamped, -300, 0, 0},
      {ScrollRect::MovementType::Clamped, 2500, 2000, 2000},
      {ScrollRect::MovementType::Unrestricted, -300, -300, -300},
      {ScrollRect::MovementType::Unrestricted, 2500, 2500, 2500},
      {ScrollRect::MovementType::Elastic, 500, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " pull " << c.pull);
    content_->transform().anchoredPosition = {};
    rect_->movementType = c.type;
    rect_->inertia = false;
    PointerEventData e;
    rect_->OnBeginDrag(e);
    e.delta = {0, c.pull};
    rect_->OnDrag(e);
    EXPECT_NEAR(At().y, c.whileHeld, 0.01f);
    rect_->OnEndDrag(e);
    Settle(1);
    EXPECT_NEAR(At().y, c.atRest, 0.01f);
  }
}

TEST_F(ScrollRectTest, AFlingCoastsSlowsAndStopsAndStopMovementEndsItAtOnce) {
  Drag({0, 240}, 6, true);
  const float released = At().y;
  ASSERT_GT(rect_->velocity().y, 0);
  Frame(10);
  EXPECT_GT(At().y, released) << "the fling carried the content on";
  Settle(6);
  EXPECT_EQ(rect_->velocity().y, 0);
  const float rest = At().y;
  Frame(30);
  EXPECT_EQ(At().y, rest);
  EXPECT_LE(rest, 2000);

  content_->transform().anchoredPosition = {};
  Drag({0, 240}, 6, true);
  rect_->StopMovement();
  const float stopped = At().y;
  Frame(30);
  EXPECT_EQ(At().y, stopped);

  // Without inertia a released content stays where the finger left it.
  content_->transform().anchoredPosition = {};
  rect_->inertia = false;
  Drag({0, 240}, 6, true);
  const float left = At().y;
  Frame(30);
  EXPECT_EQ(At().y, left);
}

TEST_F(ScrollRectTest, OnlyTheAxesSwitchedOnMove) {
  struct Case {
    bool horizontal, vertical;
    Vector2 expected;
  };
  const Case cases[] = {
      {false, true, {0, 120}},
      {true, false, {-80, 0}},
      {true, true, {-80, 120}},
      {false, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
    content_->transform().anchoredPosition = {};
    rect_->horizontal = c.horizontal;
    rect_->vertical = c.vertical;
    rect_->movementType = ScrollRect::MovementType::Unrestricted;
    Drag({-80, 120});
    EXPECT_EQ(At(), c.expected);
  }
}

TEST_F(ScrollRectTest, TheWheelMovesTheContentBySensitivityAndAOneWayAreaTakesEitherWheel) {
  rect_->scrollSensitivity = 50;
  PointerEventData e;
  e.scrollDelta = {0, -2};  // turned down: the content moves up
  rect_->OnScroll(e);
  EXPECT_EQ(At().y, 100);
  e.scrollDelta = {3, 1};  // the larger turn counts for a vertical area
  rect_->OnScroll(e);
  EXPECT_EQ(At().y, 250);
  rect_->movementType = ScrollRect::MovementType::Clamped;
  e.scrollDelta = {0, 100};
  rect_->OnScroll(e);
  EXPECT_EQ(At().y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
  EXPECT_FLOAT_EQ(rect_->verticalNormalizedPosition(), 1) << "at the top";
  content_->transform().anchoredPosition.y = 2000;
  EXPECT_FLOAT_EQ(rect_->verticalNormalizedPosition(), 0);
  rect_->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(At().y, 1500);
  rect_->SetNormalizedPosition({0, 1});
  EXPECT_FLOAT_EQ(At().y, 0);

  // A content shorter than the view: 0 at rest, 1 once moved down.
  content_->transform().sizeDelta.y = 600;
  EXPECT_EQ(rect_->verticalNormalizedPosition(), 0);
  content_->transform().anchoredPosition.y = -10;
  EXPECT_EQ(rect_->verticalNormalizedPosition(), 1);
  // It rests at the top, not at the bottom.
  Settle(1);
  EXPECT_NEAR(At().y, 0, kRest);
}

// A node's centre brought to the viewport's centre, as far as the content reaches; a glide under way stops.
TEST_F(ScrollRectTest, CentreOnBringsAPointToTheMiddleAsFarAsTheContentReaches) {
  GameObject* node = GameObject::Create("Node", content_);
  RectTransform& rt = node->transform();
  rt.anchorMin = rt.anchorMax = {0.5f, 1};
  rt.sizeDelta = {100, 100};
  struct Case {
    float below;  // the node's centre under the content's top edge
    float moved;  // where the content is then moved up to
  };
  const Case cases[] = {{1800, 1300}, {500, 0}, {100, 0}, {2900, kContent - kView}, {2500, kContent - kView}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below);
    rt.anchoredPosition = {0, -c.below};
    rect_->SetVelocity({0, 900});
    rect_->CentreOn(node->transform().worldRect().center());
    EXPECT_NEAR(At().y, c.moved, 0.01f);
    EXPECT_EQ(rect_->velocity().y, 0);
    Frame(5);
    EXPECT_NEAR(At().y, c.moved, 0.01f);
  }
}

TEST_F(ScrollRectTest, ValueChangedIsReportedInFramesWhereTheContentMovedOrResized) {
  Lifetime lifetime;
  std::vector<float> seen;
  rect_->onValueChanged().Subscribe(lifetime, [&](Vector2 p) { seen.push_back(p.y); });
  Frame(3);
  EXPECT_TRUE(seen.empty());
  content_->transform().anchoredPosition.y = 1000;
  Frame(3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0], 0.5f);
  content_->transform().sizeDelta.y = 2000;
  Frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[1], 0);
}

TEST_F(ScrollRectTest, ADisabledAreaTakesNoGestureAndForgetsItsFling) {
  Drag({0, 240}, 6, true);
  ASSERT_NE(rect_->velocity().y, 0);
  rect_->SetEnabled(false);
  EXPECT_EQ(rect_->velocity().y, 0);
  const float at = At().y;
  Drag({0, 300});
  EXPECT_EQ(At().y, at);
  rect_->SetEnabled(true);
  Frame(10);
  EXPECT_EQ(At().y, at);
}

}  // namespace
}  // namespace platform
