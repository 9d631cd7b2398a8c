#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

}  // namespace
}  // namespace platform
