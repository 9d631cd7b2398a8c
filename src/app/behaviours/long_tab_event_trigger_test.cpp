/*
 * Presses a card, lets game time pass on a manual clock and counts how often the long press fires.
 * Since the trigger checks the time only in its per-frame update, both the length of a hold and
 * the length of its frames matter.
 */
#include "app/behaviours/long_tab_event_trigger.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

class LongTabEventTriggerTest : public ::testing::Test {
 protected:
  LongTabEventTriggerTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    button_ = platform::GameObject::Create("Card", &runtime_.scene().root());
    button_->AddComponent<platform::Image>();
    trigger_ = button_->AddComponent<LongTabEventTrigger>();
    trigger_->onLongPress().Subscribe(lifetime_, [this] { ++fired_; });
  }
  // Frames of dt seconds until seconds have passed.
  void Hold(double seconds, double dt = 0.1) {
    // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1 and
    // would otherwise cost an extra frame.
    for (double t = 0; t + 1e-9 < seconds; t += dt) {
      clock_->Advance(dt);
      runtime_.Tick();
    }
  }
  platform::PointerInput& pointers() { return runtime_.scene().pointers(); }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  platform::Lifetime lifetime_;
  platform::GameObject* button_ = nullptr;
  LongTabEventTrigger* trigger_ = nullptr;
  int fired_ = 0;
};

TEST_F(LongTabEventTriggerTest, FiresOnceWhenHeldStrictlyLongerThanTheThreshold) {
  struct Case {
    const char* name;
    double held;
    double frame;
    int fired;
  };
  // The boundary case uses a single frame of 1 s, so no sum of rounded steps can tip it over the
  // threshold.
  const Case cases[] = {
      {"released at 0.9 s", 0.9, 0.1, 0},
      {"held 1.2 s", 1.2, 0.1, 1},
      {"held 5 s: still once", 5, 0.1, 1},
      {"exactly 1 s in one frame is not more than 1 s", 1.0, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired_ = 0;
    runtime_.Tick();
    ASSERT_TRUE(pointers().Press(button_));
    Hold(c.held, c.frame);
    pointers().Release();
    // Time goes on after the release, to catch a press that would still fire late.
    Hold(2);
    EXPECT_EQ(fired_, c.fired);
  }
}

TEST_F(LongTabEventTriggerTest, SlidingOffEndsThePressAndANewPressCountsAgain) {
  runtime_.Tick();
  pointers().Press(button_);
  Hold(0.5);
  pointers().MoveBy({500, 0});  // off the 100-wide card
  // Together with the first 0.5 s this is well past the threshold, so only the slide can have
  // stopped the event.
  Hold(2);
  pointers().Release();
  EXPECT_EQ(fired_, 0);

  // The second round shows that a press which has fired does not block the next one.
  for (int press = 1; press <= 2; ++press) {
    pointers().Press(button_);
    Hold(1.5);
    pointers().Release();
    EXPECT_EQ(fired_, press);
  }
}

TEST_F(LongTabEventTriggerTest, TheTemplatesThresholdIsUsed) {
  trigger_->durationThreshold = 0.3f;
  runtime_.Tick();
  pointers().Press(button_);
  // 0.4 s is over the 0.3 s set here but under the default of 1 s, so firing proves the field is
  // read.
  Hold(0.4);
  EXPECT_EQ(fired_, 1);
}

}  // namespace
