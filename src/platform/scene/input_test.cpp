/*
 * Runs routines that wait for a key and checks the frame in which they go on. Key changes are fed
 * to the input and take effect when a frame is ticked, so each test presses or releases first and
 * calls Frame after. Subscriber counts show whether a wait still holds on to its key event.
 */
#include "platform/scene/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"

namespace platform {
namespace {

class InputTest : public ::testing::Test {
 protected:
  // The runtime owns the clock, and clock_ is a plain pointer kept to advance it. It is declared
  // first so that it is set before runtime_ is built from it.
  InputTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }
  Input& input() { return runtime_.input(); }
  ManualClock* clock_;
  Runtime runtime_;
  Runner runner_;
};

TEST_F(InputTest, AWaitForAKeyGoesOnInItsFrameAndIsNotPolledBefore) {
  std::vector<bool> downWhenResumed;
  // The routine reaches its captures through this lambda object, so the lambda is kept in a local
  // that outlives the wait instead of being called as a temporary.
  auto watch = [&]() -> Routine {
    co_await input().NextKeyDown(KeyCode::Escape);
    downWhenResumed.push_back(input().GetKeyDown(KeyCode::Escape));
  };
  RoutineHandle h = runner_.Start(watch());
  Frame();
  // Nothing polled and nothing due means the wait rests on the key event alone and costs no work
  // per frame.
  EXPECT_EQ(runtime_.scheduler().PolledCount(), 0u);
  EXPECT_EQ(runtime_.scheduler().NextDue(), std::numeric_limits<double>::infinity());
  input().PressKey(KeyCode::Return);
  Frame();
  EXPECT_TRUE(downWhenResumed.empty()) << "another key";
  input().PressKey(KeyCode::Escape);
  Frame();
  EXPECT_EQ(downWhenResumed, (std::vector<bool>{true}));
  EXPECT_FALSE(h.IsRunning());
  // The finished wait must have dropped its subscription.
  EXPECT_EQ(input().onKeyDown().SubscriberCount(), 0u);
}

TEST_F(InputTest, AStoppedWaitForAKeyLetsGoOfTheKeyAndNeverResumes) {
  bool resumed = false;
  auto watch = [&]() -> Routine {
    co_await input().NextKeyDown(KeyCode::Escape);
    resumed = true;
  };
  RoutineHandle h = runner_.Start(watch());
  // Start runs the routine up to its first wait at once, so the subscription is there before any
  // frame.
  EXPECT_EQ(input().onKeyDown().SubscriberCount(), 1u);
  h.Stop();
  EXPECT_EQ(input().onKeyDown().SubscriberCount(), 0u);
  input().PressKey(KeyCode::Escape);
  Frame();
  EXPECT_FALSE(resumed);
}

// A letter's release is told in the frame after it, apart from its press: a wait for the release sees the key up
// then, and goes on in no other frame.
TEST_F(InputTest, AWaitForALetterReleaseGoesOnInTheFrameAfterTheRelease) {
  std::vector<bool> upWhenResumed;
  auto watch = [&]() -> Routine {
    co_await input().NextKeyUp(KeyCode::A);
    upWhenResumed.push_back(input().GetKeyUp(KeyCode::A) && !input().GetKeyDown(KeyCode::A));
  };
  RoutineHandle h = runner_.Start(watch());
  struct Step {
    const char* name;
    std::function<void()> act;
    size_t resumes;
  };
  // The counts are running totals over one routine. Neither pressing the letter nor releasing
  // another one may wake it.
  const Step steps[] = {
      {"pressed", [&] { input().PressKey(KeyCode::A); }, 0},
      {"held", [] {}, 0},
      {"another letter released", [&] { input().ReleaseKey(KeyCode::B); }, 0},
      {"released", [&] { input().ReleaseKey(KeyCode::A); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    Frame();
    EXPECT_EQ(upWhenResumed.size(), s.resumes);
  }
  EXPECT_EQ(upWhenResumed, (std::vector<bool>{true}));
  // The routine saw the key up during the tick, and by the time the tick returns that state is
  // already cleared.
  EXPECT_FALSE(input().GetKeyUp(KeyCode::A)) << "up for one frame only";
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(input().onKeyUp().SubscriberCount(), 0u);
}

}  // namespace
}  // namespace platform
