// Start-up from the first frame to the end of StateInit against the loopback backend over real sockets, the
// manual clock fast-forwarded a frame at a time: wall time and the process's CPU time per start-up.
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/firebase_agent.h"
#include "core/asset_info.h"
#include "testing/test_host.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_StartupToEndOfStateInit(benchmark::State& state) {
  double cpu = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    testhost::TestHost::Options options = testhost::WithRealStartup();
    options.start = false;
    testhost::TestHost host(options);
    const double cpuStart = CpuSeconds();
    // StateInit has ended once it has handed over to StateLogo: analytics are on and a state change is running.
    const bool done = host.WaitFor([&] {
      ++frames;
      return FirebaseAgent::Instance().IsAnalyticsCollectionEnabled() && host.host().IsChanging();
    });
    cpu += CpuSeconds() - cpuStart;
    if (!done) state.SkipWithError("StateInit did not end");
  }
  state.counters["cpu_s_per_startup"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
  state.counters["frames_per_startup"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_StartupToEndOfStateInit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
