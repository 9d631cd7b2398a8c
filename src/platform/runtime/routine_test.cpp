/*
 * Drives routines, value routines, the runner and the scheduler by hand on a clock that moves only
 * when a test moves it. A test starts a routine, which runs at once to its first wait, then steps
 * frames and compares a log, a flag or a count with what that many frames should give. Events come
 * from a TaskSource that the test completes between frames, so the order of resumption is fixed.
 * Many tests end an owner or stop a routine mid-wait and then complete the event anyway, to show
 * that nothing resumes.
 */
#include "platform/runtime/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/routine_of.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"

namespace platform {
namespace {

// Members are destroyed in reverse order, so runner_ goes while runtime_ is still the current
// runtime.
class RoutineTest : public ::testing::Test {
 protected:
  // clock_ must stay declared ahead of runtime_: members are initialised in declaration order, and
  // runtime_ takes ownership of the pointer clock_ holds.
  RoutineTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}
  // The clock moves before Tick, which takes the frame's length from the difference between two
  // clock readings.
  void Frame(double dt = 1.0 / 60) {
    clock_->Advance(dt);
    runtime_.Tick();
  }
  ManualClock* clock_;
  Runtime runtime_;
  Runner runner_;
};

// Its member routines belong to the Recorder they are called on, with no ambient scope needed:
// they end when its lifetime does.
struct Recorder : Owner {
  std::vector<std::string> log;
  Routine Steps() {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame");
    co_await Seconds(1);
    log.push_back("second");
  }
  Routine Child() {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child done");
  }
  Routine Parent() {
    log.push_back("parent");
    co_await Child();
    log.push_back("parent done");
  }
  Routine Forever() {
    for (;;) co_await NextFrame();
  }
  Routine Await(Task<int> task) { co_await task; }
};

// The one-second wait begins in the first frame. Thirty more frames make 0.5 s and forty more
// about 1.17 s, so both checks stay well clear of frame 60, where rounding in the sum of 1/60
// steps could decide the result.
TEST_F(RoutineTest, RunsAtOnceThenResumesOnItsWaits) {
  Recorder r;
  runner_.Start(r.Steps());
  EXPECT_EQ(r.log, (std::vector<std::string>{"start"}));
  Frame();
  EXPECT_EQ(r.log.back(), "frame");
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(r.log.back(), "frame");
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(r.log.back(), "second");
  EXPECT_EQ(runner_.Count(), 0u);
}

// Awaiting a routine enters it at once, so "child" is logged before any frame. The child's end
// also resumes the parent within the same step, so one frame finishes both.
TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
  Recorder r;
  runner_.Start(r.Parent());
  EXPECT_EQ(r.log, (std::vector<std::string>{"parent", "child"}));
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
  Recorder r;
  RoutineHandle h = runner_.Start(r.Steps());
  h.Stop();
  EXPECT_FALSE(h.IsRunning());
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"start"}));
}

TEST_F(RoutineTest, DestroyedRunnerStopsItsRoutines) {
  Recorder r;
  RoutineHandle h;
  {
    Runner local;
    h = local.Start(r.Forever());
    EXPECT_TRUE(h.IsRunning());
  }
  EXPECT_FALSE(h.IsRunning());
  // The handle and the runtime outlive the local runner, and a step after its end must still work.
  Frame();
}

TEST_F(RoutineTest, RoutineOfAnEndedOwnerStops) {
  auto r = std::make_unique<Recorder>();
  RoutineHandle h = runner_.Start(r->Steps());
  // Only the lifetime ends here. The object lives on, so its log can still be read after the
  // frame.
  r->lifetime().End();
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
  r.reset();
  Frame();
}

TEST_F(RoutineTest, LapsedChildEndsEarlyAndParentGoesOn) {
  Recorder host;
  auto child = std::make_unique<Recorder>();
  bool after = false;
  // The closure is a named local because a coroutine lambda's captures live in the closure, not in
  // the routine's frame. A temporary closure would leave the resumed routine with dangling
  // references.
  auto parent = [&](Recorder* c) -> Routine {
    co_await c->Forever();
    after = true;
  };
  {
    // The scope makes host the parent's owner, so the child's owner can go without taking the
    // parent along. It is needed only while the routine is created and started.
    AmbientOwner::Scope scope(host.Ref());
    runner_.Start(parent(child.get()));
  }
  Frame();
  EXPECT_FALSE(after);
  child.reset();  // the awaited routine's owner dies mid-wait
  Frame();
  EXPECT_TRUE(after);
}

// Both scopes are closed before the frame and the ambient owner is null, so the second pair of
// entries can only come from the owner being set again at each resume.
TEST_F(RoutineTest, AmbientOwnerIsTheRoutinesOwnerAtEveryResume) {
  Recorder a, b;
  std::vector<Owner*> seen;
  auto watch = [&](Recorder&) -> Routine {
    seen.push_back(AmbientOwner::Current().Get());
    co_await NextFrame();
    seen.push_back(AmbientOwner::Current().Get());
  };
  {
    AmbientOwner::Scope scope(a.Ref());
    runner_.Start(watch(a));
  }
  {
    AmbientOwner::Scope scope(b.Ref());
    runner_.Start(watch(b));
  }
  EXPECT_EQ(AmbientOwner::Current().Get(), nullptr);
  Frame();
  EXPECT_EQ(seen, (std::vector<Owner*>{&a, &b, &a, &b}));
}

TEST_F(RoutineTest, AwaitsATaskCompletedLater) {
  TaskSource<int> source;
  int got = 0;
  auto wait = [&]() -> Routine { got = co_await source.GetTask(); };
  runner_.Start(wait());
  Frame();
  EXPECT_EQ(got, 0);
  source.SetResult(7);
  Frame();
  EXPECT_EQ(got, 7);
}

TEST_F(RoutineTest, PostedWorkRunsOnTheNextFrame) {
  int ran = 0;
  // The worker only queues the function. It runs inside Frame() on the test's thread, which is why
  // a plain int is enough for the count.
  std::thread worker([&] { runtime_.Post([&] { ++ran; }); });
  worker.join();
  EXPECT_EQ(ran, 0);
  Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(RoutineTest, WaitingForPostedWorkEndsWhenAnotherThreadPostsAndNotBefore) {
  // A bound of 0 turns the wait into a check of whether work is queued.
  EXPECT_FALSE(runtime_.WaitForPosted(0)) << "nothing posted yet";
  int ran = 0;
  std::thread worker([&] { runtime_.Post([&] { ++ran; }); });
  // The bound is only a safety net: the post ends the wait.
  EXPECT_TRUE(runtime_.WaitForPosted(60));
  worker.join();
  EXPECT_EQ(ran, 0) << "waiting runs nothing";
  Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(runtime_.WaitForPosted(0)) << "the frame took the work";
}

TEST_F(RoutineTest, StoppingItselfWhileRunningEndsAtTheNextWait) {
  Recorder r;
  RoutineHandle self;
  bool reachedEnd = false;
  auto routine = [&]() -> Routine {
    // Start runs the body to its first wait before it returns the handle. Without this wait,
    // Stop() would be called on a handle that is still empty.
    co_await NextFrame();
    self.Stop();
    co_await NextFrame();
    reachedEnd = true;
  };
  self = runner_.Start(routine());
  Frame();
  Frame();
  EXPECT_FALSE(reachedEnd);
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, RoutinesWokenByEventsResumeInEventOrderThenStartOrder) {
  TaskSource<int> first, second;
  std::vector<std::string> log;
  // The name and the task are taken by value so that the frame holds its own. A reference to the
  // temporary string made from "a" would dangle once the Start call is over.
  auto await = [&](std::string name, Task<int> task) -> Routine {
    co_await task;
    log.push_back(name);
  };
  runner_.Start(await("a", first.GetTask()));
  runner_.Start(await("b", second.GetTask()));
  runner_.Start(await("c", first.GetTask()));
  Frame();
  // Completed in the reverse of the start order, to tell the two rules apart: "b" comes first
  // because its event did, then "a" and "c", which share an event, in the order they started.
  second.SetResult(2);
  first.SetResult(1);
  EXPECT_TRUE(log.empty()) << "woken routines wait for the step";
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));
}

// SetResult only marks the taker as woken, so "giver after" comes before "taker". The taker still
// runs in the same step, and before the polled routine, although it was started last.
TEST_F(RoutineTest, AHandOverChainCompletesInOneFrameBeforeLaterPolledRoutines) {
  TaskSource<int> start, handOver;
  std::vector<std::string> log;
  auto giver = [&]() -> Routine {
    co_await start.GetTask();
    log.push_back("giver");
    handOver.SetResult(1);
    log.push_back("giver after");
  };
  auto polled = [&]() -> Routine {
    co_await NextFrame();
    log.push_back("polled");
  };
  auto taker = [&]() -> Routine {
    co_await handOver.GetTask();
    log.push_back("taker");
  };
  runner_.Start(giver());
  runner_.Start(polled());
  runner_.Start(taker());
  start.SetResult(1);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"giver", "giver after", "taker", "polled"}));
}

// Either way the routine has ended by the first frame, so the event then completes with nobody
// left to resume.
TEST_F(RoutineTest, AnEventNeverResumesAStoppedRoutineOrOneOfALapsedOwner) {
  struct Case {
    const char* what;
    bool stop;
  };
  for (const Case c : {Case{"stopped", true}, Case{"owner lapsed", false}}) {
    SCOPED_TRACE(c.what);
    TaskSource<int> source;
    auto owner = std::make_unique<Recorder>();
    bool resumed = false;
    auto wait = [&](Recorder&) -> Routine {
      co_await source.GetTask();
      resumed = true;
    };
    RoutineHandle h;
    {
      AmbientOwner::Scope scope(owner->Ref());
      h = runner_.Start(wait(*owner));
    }
    if (c.stop) {
      h.Stop();
    } else {
      owner->lifetime().End();
    }
    Frame();
    EXPECT_FALSE(h.IsRunning()) << "ended without its event";
    source.SetResult(1);
    Frame();
    EXPECT_FALSE(resumed);
  }
}

// The parent is in its second wait when the event of the child's dead wait arrives. A wake-up that
// counted for the routine chain as a whole, and not for that one wait, would log "later" too soon.
TEST_F(RoutineTest, ALateEventOfAnEarlierWaitDoesNotCutALaterWaitShort) {
  Recorder host;
  auto child = std::make_unique<Recorder>();
  TaskSource<int> early, later;
  std::vector<std::string> log;
  auto parent = [&]() -> Routine {
    co_await child->Await(early.GetTask());
    log.push_back("child over");
    co_await later.GetTask();
    log.push_back("later");
  };
  {
    AmbientOwner::Scope scope(host.Ref());
    runner_.Start(parent());
  }
  child.reset();  // the awaited routine's owner dies while its event is pending
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"child over"}));
  early.SetResult(1);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"child over"}));
  later.SetResult(2);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"child over", "later"}));
}

TEST_F(RoutineTest, NextDueIsTheEarliestTimedWaitOrNowForPolledAndWokenOnes) {
  const double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double timeScale;
    std::function<Routine(TaskSource<int>&)> routine;
    bool complete;
    double due;
  };
  const Case cases[] = {
      {"nothing waits", 1, nullptr, false, kNever},
      {"two seconds of game time", 1, [](TaskSource<int>&) -> Routine { co_await Seconds(2); }, false, 2},
      {"at half speed", 0.5, [](TaskSource<int>&) -> Routine { co_await Seconds(2); }, false, 4},
      {"stopped game time", 0, [](TaskSource<int>&) -> Routine { co_await Seconds(2); }, false, kNever},
      {"unscaled seconds", 0, [](TaskSource<int>&) -> Routine { co_await SecondsRealtime(3); }, false, 3},
      {"a frame", 1, [](TaskSource<int>&) -> Routine { co_await NextFrame(); }, false, 0},
      {"an event to come", 1, [](TaskSource<int>& s) -> Routine { co_await s.GetTask(); }, false, kNever},
      {"an event that came", 1, [](TaskSource<int>& s) -> Routine { co_await s.GetTask(); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A runner for each case, so that a routine left waiting goes with it and cannot affect the
    // next case's due time.
    Runner runner;
    TaskSource<int> source;
    runtime_.SetTimeScale(c.timeScale);
    if (c.routine) runner.Start(c.routine(source));
    if (c.complete) source.SetResult(1);
    EXPECT_DOUBLE_EQ(runtime_.scheduler().NextDue(), c.due);
  }
  runtime_.SetTimeScale(1);
}

// Sets its flag when the frame that holds it is destroyed.
struct Sentinel {
  // Points at the test's flag, which must outlive the frame.
  bool* gone;
  ~Sentinel() { *gone = true; }
};

// Two chains of value routines: Label awaits Count, which awaits the task, and Show awaits Twice,
// which awaits Parse. A count of 21 becomes 42 and then "x42"; the text "abc" gives 3, then 6,
// then "shown 6".
struct Loader : Owner {
  TaskSource<int> count;
  std::vector<std::string> log;

  RoutineOf<int> Count() {
    co_await NextFrame();
    const int n = co_await count.GetTask();
    co_return n * 2;
  }
  RoutineOf<std::string> Label() {
    const int n = co_await Count();
    co_return "x" + std::to_string(n);
  }
  RoutineOf<Result<int>> Parse(std::string text) {
    co_await NextFrame();
    if (text.empty()) co_return Fail("empty", 7);
    co_return static_cast<int>(text.size());
  }
  RoutineOf<Result<int>> Twice(std::string text) {
    // An error from Parse ends Twice here with the same message and code, so "parsed" is logged
    // only on success.
    CO_TRY_PASS(const int n, co_await Parse(text));
    log.push_back("parsed");
    co_return n * 2;
  }
  Routine Show(std::string text) {
    // Show has no value to carry an error, so a failure simply ends it and nothing is logged.
    CO_TRY(const int n, co_await Twice(text));
    log.push_back("shown " + std::to_string(n));
  }
  RoutineOf<int> Forever(bool* gone) {
    Sentinel s{gone};
    for (;;) co_await NextFrame();
    // Not reached, so an awaiter that goes on after this routine gets int{}, which is 0.
    co_return 1;
  }
};

TEST_F(RoutineTest, AValueRoutineGivesItsValueAfterItsOwnWaits) {
  Loader l;
  std::string label;
  auto run = [&]() -> Routine { label = co_await l.Label(); };
  runner_.Start(run());
  Frame();
  Frame();
  EXPECT_EQ(label, "") << "still waiting for its task";
  l.count.SetResult(21);
  // One frame carries the result through Count and Label to the awaiting routine.
  Frame();
  EXPECT_EQ(label, "x42");
}

TEST_F(RoutineTest, AnErrorIsPassedUpInOneWordAndEndsTheVoidRoutine) {
  const struct {
    const char* text;
    std::vector<std::string> log;
  } cases[] = {
      {"abc", {"parsed", "shown 6"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Loader l;
    RoutineHandle h = runner_.Start(l.Show(c.text));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(l.log, c.log);
  }
  Loader l;
  // Starts as a success, so the failure checked below must have come from Twice.
  Result<int> got = 0;
  auto run = [&]() -> Routine { got = co_await l.Twice(""); };
  runner_.Start(run());
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), "empty");
  EXPECT_EQ(got.code(), 7);
}

TEST_F(RoutineTest, AValueRoutineWhoseOwnerGoesEndsWithoutItsValueAndTheAwaiterGoesOn) {
  Owner host;
  auto loader = std::make_unique<Loader>();
  bool gone = false;
  // The optional tells an awaiter that went on with 0 from one that has not resumed.
  std::optional<int> got;
  auto run = [&](Loader* l) -> Routine { got = co_await l->Forever(&gone); };
  {
    AmbientOwner::Scope scope(host.Ref());
    runner_.Start(run(loader.get()));
  }
  Frame();
  EXPECT_FALSE(got.has_value());
  loader.reset();
  Frame();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, 0);
  EXPECT_TRUE(gone);
}

// Unlike the lapse of an inner owner, a stop takes the whole chain: the awaiter is not resumed
// with a default value, and the inner frame is destroyed too.
TEST_F(RoutineTest, StoppingTheRunnerDestroysAValueRoutineChainAndNothingResumes) {
  Loader l;
  bool gone = false;
  bool resumed = false;
  auto run = [&]() -> Routine {
    (void)co_await l.Forever(&gone);
    resumed = true;
  };
  RoutineHandle h = runner_.Start(run());
  Frame();
  runner_.StopAll();
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(gone);
}

// A routine that waits for an event, with a flag set when its frame is destroyed.
struct Waiter : Owner {
  Routine Await(Task<int> task, bool* gone, bool* resumed) {
    Sentinel s{gone};
    co_await task;
    *resumed = true;
  }
  RoutineOf<int> AwaitValue(Task<int> task, bool* gone) {
    Sentinel s{gone};
    co_return co_await task;
  }
};

// Timed and event waits stay out of the polled count, so they cost no check in each frame. The
// last case moves from one kind to the other: polled during its frame wait, then not once it
// awaits the task.
TEST_F(RoutineTest, OnlyFrameAndConditionWaitsArePolled) {
  struct Case {
    const char* what;
    std::function<Routine(TaskSource<int>&)> routine;
    size_t polledNow;
    size_t polledAfterAFrame;
  };
  const Case cases[] = {
      {"a frame for ever",
       [](TaskSource<int>&) -> Routine {
         for (;;) co_await NextFrame();
       },
       1, 1},
      {"a condition",
       [](TaskSource<int>&) -> Routine {
         Until never{[] { return false; }};
         co_await never;
       },
       1, 1},
      {"seconds", [](TaskSource<int>&) -> Routine { co_await Seconds(100); }, 0, 0},
      {"a task", [](TaskSource<int>& s) -> Routine { co_await s.GetTask(); }, 0, 0},
      {"a frame, then a task",
       [](TaskSource<int>& s) -> Routine {
         co_await NextFrame();
         co_await s.GetTask();
       },
       1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runner runner;
    TaskSource<int> source;
    runner.Start(c.routine(source));
    EXPECT_EQ(runtime_.scheduler().PolledCount(), c.polledNow);
    Frame();
    EXPECT_EQ(runtime_.scheduler().PolledCount(), c.polledAfterAFrame);
    // The count must drop at once, without a frame to tidy up.
    runner.StopAll();
    EXPECT_EQ(runtime_.scheduler().PolledCount(), 0u);
  }
}

// A routine that nobody awaits has no one to go on after it, so its owner's end can free it at
// once. The event completed afterwards must find nothing to resume.
TEST_F(RoutineTest, ALapsedOwnersWaitingRoutineIsFreedWhenItGoesAndNeverResumes) {
  struct Case {
    const char* what;
    bool endOnly;  // the lifetime ends and the owner lives on, or the owner itself goes
  };
  for (const Case c : {Case{"lifetime ended", true}, Case{"owner destroyed", false}}) {
    SCOPED_TRACE(c.what);
    TaskSource<int> source;
    auto owner = std::make_unique<Waiter>();
    bool gone = false, resumed = false;
    RoutineHandle h = runner_.Start(owner->Await(source.GetTask(), &gone, &resumed));
    Frame();
    ASSERT_TRUE(h.IsRunning());
    if (c.endOnly)
      owner->lifetime().End();
    else
      owner.reset();
    // No frame has run: the owner's end itself freed the routine.
    EXPECT_TRUE(gone);
    EXPECT_FALSE(h.IsRunning());
    source.SetResult(1);
    Frame();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(runtime_.scheduler().RunningCount(), 0u);
  }
}

// An awaited routine differs from a started one: its awaiter has to go on, and that happens inside
// a step. The lapse therefore makes a frame due now, although the only wait is for an event that
// has not come.
TEST_F(RoutineTest, AnAwaitedRoutineOfALapsedOwnerEndsAtTheNextStepAndItsAwaiterGoesOn) {
  Owner host;
  auto inner = std::make_unique<Waiter>();
  TaskSource<int> source;
  bool gone = false;
  std::optional<int> got;
  auto run = [&](Waiter* w) -> Routine { got = co_await w->AwaitValue(source.GetTask(), &gone); };
  {
    AmbientOwner::Scope scope(host.Ref());
    runner_.Start(run(inner.get()));
  }
  Frame();
  EXPECT_EQ(runtime_.scheduler().PolledCount(), 0u);
  inner.reset();
  EXPECT_DOUBLE_EQ(runtime_.scheduler().NextDue(), 0) << "the next frame has the lapse to handle";
  Frame();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, 0);
  EXPECT_TRUE(gone);
  // The late result must not replace the 0 that the awaiter already received.
  source.SetResult(5);
  Frame();
  EXPECT_EQ(*got, 0);
}

TEST_F(RoutineTest, ManyWaitingRoutinesEndEachOnceInOrderWhateverTheirOwnersDo) {
  // Every third owner goes while its routine waits; the rest are woken in reverse order of their starts.
  constexpr int kRoutines = 30;
  std::vector<std::unique_ptr<Waiter>> owners;
  std::vector<TaskSource<int>> sources(kRoutines);
  std::vector<int> resumed;
  auto wait = [&](Waiter&, int i) -> Routine {
    co_await sources[static_cast<size_t>(i)].GetTask();
    resumed.push_back(i);
  };
  for (int i = 0; i < kRoutines; ++i) {
    owners.push_back(std::make_unique<Waiter>());
    AmbientOwner::Scope scope(owners.back()->Ref());
    runner_.Start(wait(*owners.back(), i));
  }
  for (int i = 0; i < kRoutines; i += 3) owners[static_cast<size_t>(i)].reset();
  // No frame runs between the lapses and the events, so a single step meets both. Of the 30
  // routines, 10 have lost their owners and 20 resume: 29, 28, 26, 25 and so on down to 1.
  for (int i = kRoutines - 1; i >= 0; --i) sources[static_cast<size_t>(i)].SetResult(i);
  Frame();
  std::vector<int> expected;
  for (int i = kRoutines - 1; i >= 0; --i)
    if (i % 3 != 0) expected.push_back(i);
  EXPECT_EQ(resumed, expected) << "woken in event order, the lapsed ones never";
  EXPECT_EQ(runtime_.scheduler().RunningCount(), 0u);
}

TEST(SchedulerShutdownTest, ARoutineStoppedByAnEarlierOnesEndWhileTheSchedulerGoesIsStillFreed) {
  // The first routine's end stops the second: the scheduler must not lose its place among its routines.
  struct StopOnExit {
    std::shared_ptr<RoutineHandle> other;
    ~StopOnExit() { other->Stop(); }
  };
  auto forever = [](bool* gone) -> Routine {
    Sentinel s{gone};
    for (;;) co_await NextFrame();
  };
  auto stopper = [](bool* gone, std::shared_ptr<RoutineHandle> other) -> Routine {
    Sentinel s{gone};
    // Declared after the sentinel and so destroyed before it: the other routine is stopped while
    // this frame is still being taken down.
    StopOnExit stop{std::move(other)};
    for (;;) co_await NextFrame();
  };
  bool gone[3] = {false, false, false};
  {
    Runtime runtime(std::make_unique<ManualClock>());
    Scheduler& scheduler = runtime.scheduler();
    // Shared and filled in later, because the stopper must start first and the second routine's
    // handle does not exist until after that.
    auto second = std::make_shared<RoutineHandle>();
    scheduler.Start(stopper(&gone[0], second), nullptr);
    *second = scheduler.Start(forever(&gone[1]), nullptr);
    scheduler.Start(forever(&gone[2]), nullptr);
  }
  EXPECT_TRUE(gone[0] && gone[1] && gone[2]);
}

}  // namespace
}  // namespace platform
