/*
 * Checks when a latch refuses and when it is free again, first with bare holds and callbacks, then
 * with a guarded routine on a manually ticked runtime.
 */
#include "app/controls/tap_latch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/routine.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"

namespace UI {
namespace {

TEST(TapLatchTest, ASecondTapIsRefusedUntilTheLastCopyOfTheHoldGoes) {
  TapLatch latch;
  TapLatch::Hold first = latch.TryHold();
  ASSERT_TRUE(first);
  EXPECT_FALSE(latch.TryHold()) << "a tap while the request is out";
  // The hold handed to both callbacks of a request: one dropped is not enough.
  std::function<void()> onResult = [first] {};
  std::function<void()> onError = [first] {};
  // Drops the test's own copy, so the two callbacks are the last owners.
  first = TapLatch::Hold();
  onResult = nullptr;
  EXPECT_TRUE(latch.IsHeld());
  onError = nullptr;
  EXPECT_FALSE(latch.IsHeld());
  // This hold is a temporary and lets go at the end of the statement.
  EXPECT_TRUE(latch.TryHold()) << "free again once the request is over";
}

TEST(TapLatchTest, ReleaseLetsGoForEveryCopyAndALateCopyLeavesTheNextHoldAlone) {
  TapLatch latch;
  TapLatch::Hold first = latch.TryHold();
  TapLatch::Hold copy = first;
  first.Release();
  EXPECT_FALSE(latch.IsHeld());
  TapLatch::Hold next = latch.TryHold();
  ASSERT_TRUE(next);
  // Both old copies share a token that has already let go, so dropping them must leave the flag
  // set by next alone.
  copy = TapLatch::Hold();
  first = TapLatch::Hold();
  EXPECT_TRUE(latch.IsHeld()) << "the old request's callbacks going must not free the new one's";
  EXPECT_FALSE(latch.TryHold());
}

TEST(TapLatchTest, AClosedLatchRefusesEveryLaterTap) {
  TapLatch latch;
  TapLatch::Hold hold = latch.TryHold();
  latch.Close();
  // With the hold released, the refusal below can come only from the closed state.
  hold.Release();
  EXPECT_FALSE(latch.TryHold()) << "the answer came, but the control is going away";
  EXPECT_TRUE(latch.IsHeld());
}

TEST(TapLatchTest, AHoldMayOutliveItsLatch) {
  TapLatch::Hold hold;
  {
    TapLatch latch;
    hold = latch.TryHold();
  }
  // The flag went with the latch, so the token's weak pointer finds nothing and Release has no
  // effect.
  hold.Release();
  hold = TapLatch::Hold();
  SUCCEED();
}

platform::Routine Wait(platform::Task<int> answer) { co_await answer; }

TEST(TapLatchTest, AGuardedRoutineHoldsItUntilItEndsOrIsStopped) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "answered" : "stopped with its owner");
    TapLatch latch;
    platform::TaskSource<int> answer;
    platform::Runner runner;
    std::optional<platform::Routine> send = latch.Guard(Wait(answer.GetTask()));
    ASSERT_TRUE(send);
    // Guard takes the hold when it is called, not when the routine first runs.
    EXPECT_FALSE(latch.Guard(Wait(answer.GetTask()))) << "a second tap, before the first routine has started";
    runner.Start(std::move(*send));
    runtime.Tick();
    EXPECT_TRUE(latch.IsHeld());
    EXPECT_FALSE(latch.Guard(Wait(answer.GetTask()))) << "a tap while the request is out";
    if (answered)
      answer.SetResult(0);
    else
      runner.StopAll();
    // Gives the answered routine a tick to resume and end, which drops its hold.
    runtime.Tick();
    EXPECT_FALSE(latch.IsHeld());
  }
}

}  // namespace
}  // namespace UI
