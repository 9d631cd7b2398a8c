#include "platform/scene/tween/tween_layout_height.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

constexpr float kDuration = 0.25f;
constexpr double kExactFrame = 1.0 / 64;

class TweenLayoutHeightTest : public ::testing::Test {
 protected:
  TweenLayoutHeightTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->AddComponent<CanvasScaler>()->Apply(1080, 1920);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(kExactFrame);
      runtime_.Tick();
    }
  }

  // A fold-out in a column, folded, with its tween waiting to be played.
  TweenLayoutHeight* FoldOut(GameObject* column, float to) {
    GameObject* fold = GameObject::Create("Fold", column);
    fold->AddComponent<LayoutElement>()->preferredHeight = 0;
    auto* tween = fold->AddComponent<TweenLayoutHeight>();
    tween->SetEnabled(false);
    tween->duration = kDuration;
    tween->to = to;
    return tween;
  }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* canvas_;
};

TEST_F(TweenLayoutHeightTest, PlaysThePreferredHeightBothWaysAndTheColumnFollows) {
  GameObject* column = GameObject::Create("Column", canvas_);
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->childControlHeight = true;
  TweenLayoutHeight* tween = FoldOut(column, 370);
  GameObject* below = GameObject::Create("Below", column);
  below->AddComponent<LayoutElement>()->preferredHeight = 100;
  int finished = 0;
  Owner listener;
  tween->onFinished().Subscribe(listener.lifetime(), [&] { ++finished; });

  struct Step {
    bool forward;
    int frames;
    float height;
    int finished;
  };
  // Half the duration is 8 frames of 1/64 s.
  const Step steps[] = {{true, 8, 185, 0}, {true, 8, 370, 1}, {false, 16, 0, 2}};
  for (const Step& s : steps) {
    if (s.forward != tween->forward() || !tween->enabled()) tween->Play(s.forward);
    Frames(s.frames);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->transform());
    EXPECT_NEAR(tween->gameObject().GetComponent<LayoutElement>()->preferredHeight, s.height, 0.01f);
    EXPECT_NEAR(tween->gameObject().transform().rect().height, s.height, 0.01f);
    EXPECT_EQ(finished, s.finished);
  }
}

TEST_F(TweenLayoutHeightTest, WithoutALayoutElementNothingChanges) {
  GameObject* plain = GameObject::Create("Plain", canvas_);
  plain->transform().sizeDelta = {100, 40};
  auto* tween = plain->AddComponent<TweenLayoutHeight>();
  tween->duration = kDuration;
  tween->to = 300;
  Frames(16);
  EXPECT_FLOAT_EQ(tween->value(), 300);
  EXPECT_FLOAT_EQ(plain->transform().sizeDelta.y, 40);
}

}  // namespace
}  // namespace platform
