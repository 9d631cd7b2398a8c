/*
 * Plays pointer drags over a 400 × 400 element and checks the two things the area reports: the
 * direction, read directly, and the status stream, recorded by Listen. Listening is left to each
 * test because the first request is what creates the stream, and some tests depend on what happens
 * before it or without it.
 */
#include "app/behaviours/move_touch_area.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

class MoveTouchAreaTest : public ::testing::Test {
 protected:
  MoveTouchAreaTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    go_ = platform::GameObject::Create("Widget", &runtime_.scene().root());
    go_->transform().sizeDelta = {400, 400};
    go_->AddComponent<platform::Image>();
    area_ = go_->AddComponent<MoveTouchArea>();
  }
  // A drag over the area: steps of dy each.
  void Drag(std::vector<float> steps) {
    auto& p = runtime_.scene().pointers();
    p.Press(go_);
    for (float dy : steps) p.MoveBy({0, dy});
    p.Release();
  }
  // Records each status value and counts completions, so a test can tell a quiet stream from an
  // ended one.
  void Listen() {
    area_->StatusAsObservable().Subscribe(
        lifetime_, [this](bool v) { status_.push_back(v); }, [this] { ++ended_; });
  }

  platform::Runtime runtime_;
  platform::Lifetime lifetime_;
  platform::GameObject* go_ = nullptr;
  MoveTouchArea* area_ = nullptr;
  std::vector<bool> status_;
  int ended_ = 0;
};

TEST_F(MoveTouchAreaTest, OnlyDragsAfterTheFirstRequestReachTheStream) {
  Drag({30, 20});
  Listen();
  EXPECT_TRUE(status_.empty()) << "a drag before the request is not kept";
  Drag({30, 20});
  Drag({-40});
  // Two drags give two pairs. The moves within a drag add nothing, since they only update the
  // direction.
  EXPECT_EQ(status_, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(&area_->CachedTransform(), &go_->transform());
}

TEST_F(MoveTouchAreaTest, DirectionIsTheSignOfTheLastVerticalStep) {
  struct Case {
    const char* name;
    std::vector<float> steps;
    int during;
  };
  // The last case moves by 30 - 3 = 27 overall yet expects -1: the latest step decides, not the
  // sum.
  const Case cases[] = {{"up", {30, 5}, 1}, {"down", {-30, -2}, -1}, {"up then back down", {30, -3}, -1}};
  auto& p = runtime_.scene().pointers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Press(go_);
    for (float dy : c.steps) p.MoveBy({0, dy});
    EXPECT_EQ(area_->Direction(), c.during);
    p.Release();
    // The end of a drag does not move.
    EXPECT_EQ(area_->Direction(), 0);
  }
}

TEST_F(MoveTouchAreaTest, DestroyingTheElementEndsTheStream) {
  Listen();
  platform::GameObject::Destroy(go_);
  // The end is checked after a tick, which gives the destruction time to go through.
  runtime_.Tick();
  EXPECT_EQ(ended_, 1);
}

// With no stream requested, both the drag handlers and the destruction must cope with an empty
// stream pointer.
TEST_F(MoveTouchAreaTest, AnElementNeverAskedForItsStreamGoesQuietly) {
  Drag({30});
  platform::GameObject::Destroy(go_);
  runtime_.Tick();
  EXPECT_EQ(ended_, 0);
}

}  // namespace
