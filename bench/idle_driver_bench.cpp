// The client idle on the main screen, its frames paced on the wall clock as the driver paces them: the client's CPU
// seconds per second of wall time, and its frames per second; beside the same client ticking every frame at the
// frame rate, as a loop that never sleeps would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

#include "client_cpu.h"
#include "platform/runtime/frame_pacer.h"
#include "testing/test_host.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kIdleWallSeconds = 3;

void BM_IdleDriverOnTheMainScreen(benchmark::State& state) {
  const bool everyFrame = state.range(0) != 0;
  testhost::TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  testhost::TestHost host(options);
  const bool reached =
      host.WaitFor([&] { return host.host().CurrentStateId() == EGameState::Main && !host.host().IsChanging(); }, 60);
  if (!reached) state.SkipWithError("the main state was not reached");
  // What the entry to the main screen still plays out is no part of being idle.
  host.RunFor(5);

  using Clock = std::chrono::steady_clock;
  platform::FramePacer pacer(host.runtime(), kFrameSeconds);
  const double callerDue = everyFrame ? 0 : std::numeric_limits<double>::infinity();
  double cpu = 0, wall = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const double cpuStart = ClientCpuSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (Clock::now() - start < std::chrono::duration<double>(kIdleWallSeconds)) {
      pacer.WaitForNextFrame(callerDue);
      const Clock::time_point now = Clock::now();
      host.RunFrameAfter(std::chrono::duration<double>(now - last).count());
      last = now;
      ++frames;
    }
    cpu += ClientCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["client_cpu_s_per_wall_s"] = benchmark::Counter(cpu / wall);
  state.counters["frames_per_wall_s"] = benchmark::Counter(static_cast<double>(frames) / wall);
}
BENCHMARK(BM_IdleDriverOnTheMainScreen)
    ->ArgName("every_frame")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
