#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/routine.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

struct Ticker : Owner {
  explicit Ticker(Log& l) : log(l) {}
  Log& log;
  Routine Forever() {
    for (;;) {
      co_await NextFrame();
      log.push_back("routine");
    }
  }
};

TEST(RuntimeTest, FrameHooksRunByPhaseAroundTheRoutines) {
  Runtime runtime(std::make_unique<ManualClock>());
  Log log;
  // Added latest phase first: the phase decides the order, not the order of adding.
  Disposable late = runtime.AddFrameHook(Runtime::FramePhase::Late, [&] { log.push_back("late"); });
  Disposable normal = runtime.AddFrameHook([&] { log.push_back("normal"); });
  Disposable early = runtime.AddFrameHook(Runtime::FramePhase::Early, [&] { log.push_back("early"); });
  Ticker ticker(log);
  Runner runner;
  runner.Start(ticker.Forever());
  runtime.Tick();
  EXPECT_EQ(log, (Log{"early", "normal", "routine", "late"}));

  log.clear();
  early.Dispose();
  late.Dispose();
  runtime.Tick();
  EXPECT_EQ(log, (Log{"normal", "routine"}));
}

// A hook that removes itself keeps what it holds until its call ends and never runs again; one added by a hook
// starts in the next frame, and one removed by an earlier hook of the same frame does not run.
TEST(RuntimeTest, FrameHooksAddedOrRemovedWhileHooksRunTakeEffectAtTheRightFrame) {
  Runtime runtime(std::make_unique<ManualClock>());
  Log log;
  Disposable self, victim, added;
  auto held = std::make_shared<std::string>("held");
  self = runtime.AddFrameHook([&, held] {
    self.Dispose();
    log.push_back("self " + *held);  // still alive after removing itself
    added = runtime.AddFrameHook([&] { log.push_back("added"); });
    victim.Dispose();
  });
  victim = runtime.AddFrameHook([&] { log.push_back("victim"); });
  std::weak_ptr<std::string> watch = held;
  held.reset();
  runtime.Tick();
  EXPECT_EQ(log, (Log{"self held"}));
  EXPECT_TRUE(watch.expired());

  log.clear();
  runtime.Tick();
  runtime.Tick();
  EXPECT_EQ(log, (Log{"added", "added"}));
}

// Where the pieces below write.
struct LogPart {
  explicit LogPart(Runtime&) {}
  Log* log = nullptr;
};

// A part that notes its making and its end; piece 2 asks for piece 3 while it is made.
template <int N>
struct Piece {
  explicit Piece(Runtime& runtime) : log(*runtime.Part<LogPart>().log) {
    if constexpr (N == 2) runtime.Part<Piece<3>>();
    log.push_back("make " + std::to_string(N));
  }
  ~Piece() { log.push_back("end " + std::to_string(N)); }
  Log& log;
};

TEST(RuntimeTest, PartsAreMadeOnceOnFirstUseAndEndNewestFirstAfterTheShutdownSteps) {
  Log log;
  {
    Runtime runtime(std::make_unique<ManualClock>());
    runtime.Part<LogPart>().log = &log;
    Piece<1>& first = runtime.Part<Piece<1>>();
    EXPECT_EQ(&runtime.Part<Piece<1>>(), &first);
    runtime.Part<Piece<2>>();
    runtime.AtShutdown([&] { log.push_back("shutdown a"); });
    runtime.AtShutdown([&] { log.push_back("shutdown b"); });
    EXPECT_EQ(log, (Log{"make 1", "make 3", "make 2"}));
    log.clear();
  }
  EXPECT_EQ(log, (Log{"shutdown b", "shutdown a", "end 2", "end 3", "end 1"}));
}

// What a routine waits on, for a sleeping frame loop.
struct Waiter : Owner {
  Routine Seconds(double s) { co_await platform::Seconds{s}; }
  Routine Realtime(double s) { co_await SecondsRealtime{s}; }
  Routine Frames() {
    for (;;) co_await NextFrame();
  }
  Routine Condition() {
    Until never{[] { return false; }};
    co_await never;
  }
};

TEST(RuntimeTest, NextDueIsTheEarliestTimedWaitOrNowForFrameAndPolledWaits) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double timeScale;
    std::vector<Routine (*)(Waiter&)> starts;
    double due;
  };
  const Case cases[] = {
      {"nothing waits", 1, {}, kNever},
      {"game time", 1, {[](Waiter& w) { return w.Seconds(2); }}, 2},
      {"game time at half speed", 0.5, {[](Waiter& w) { return w.Seconds(2); }}, 4},
      {"game time standing still", 0, {[](Waiter& w) { return w.Seconds(2); }}, kNever},
      {"unscaled time at half speed", 0.5, {[](Waiter& w) { return w.Realtime(3); }}, 3},
      {"the earliest of several",
       1,
       {[](Waiter& w) { return w.Seconds(5); }, [](Waiter& w) { return w.Realtime(1.5); }},
       1.5},
      {"a frame wait", 1, {[](Waiter& w) { return w.Seconds(5); }, [](Waiter& w) { return w.Frames(); }}, 0},
      {"a polled condition", 1, {[](Waiter& w) { return w.Condition(); }}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime runtime(std::make_unique<ManualClock>());
    runtime.SetTimeScale(c.timeScale);
    Waiter waiter;
    Runner runner;
    for (auto start : c.starts) runner.Start(start(waiter));
    runtime.Tick();
    EXPECT_DOUBLE_EQ(runtime.NextDue(), c.due);
    runner.StopAll();
    EXPECT_EQ(runtime.NextDue(), kNever) << "a stopped routine waits for nothing";
  }
}

TEST(RuntimeTest, PostedWorkAndAsksForAFrameMakeTheNextFrameDue) {
  Runtime runtime(std::make_unique<ManualClock>());
  runtime.Tick();
  EXPECT_EQ(runtime.NextDue(), std::numeric_limits<double>::infinity());

  std::thread([&runtime] { runtime.Post([] {}); }).join();
  EXPECT_EQ(runtime.NextDue(), 0);
  runtime.Tick();
  EXPECT_EQ(runtime.NextDue(), std::numeric_limits<double>::infinity());

  // An ask from a frame's step holds for that frame only; the nearest of several counts.
  Disposable hook = runtime.AddFrameHook([&runtime] {
    runtime.WakeWithin(0.5);
    runtime.WakeWithin(0.25);
  });
  runtime.Tick();
  EXPECT_EQ(runtime.NextDue(), 0.25);
  hook.Dispose();
  runtime.Tick();
  EXPECT_EQ(runtime.NextDue(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace platform
