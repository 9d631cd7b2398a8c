// Push/pop cycles of the state machine and the host's idle frame.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>

#include "app/views/ui_top_fade_in_out.h"
#include "platform/scene/tween/tween.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;

TestHost::Options BenchOptions() { return testhost::WithTestScreens(); }

size_t CountObjects(const platform::GameObject& node) {
  size_t n = 1;
  for (size_t i = 0; i < node.childCount(); ++i) n += CountObjects(*node.child(i));
  return n;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// One push of a screen with its page and one pop back, each run to its end; false when either did not happen.
bool PushPopCycle(TestHost& host) {
  host.host().PushStateAsync<testhost::StateB>();
  host.Settle();
  const bool pushed = host.host().GetCurrent<testhost::StateB>() != nullptr;
  host.host().PopStateAsync();
  host.Settle();
  host.RunFrames(1);  // deferred destruction of the popped page
  return pushed && host.host().GetCurrent<testhost::StateA>() != nullptr;
}

void BM_PushPopCycle(benchmark::State& state) {
  TestHost host(BenchOptions());
  host.host().ChangeStateAsync<testhost::StateA>();
  host.Settle();
  // Warm up so that caches and the template cache exist before the baseline is taken.
  for (int i = 0; i < 10; ++i) PushPopCycle(host);
  const size_t objectsBefore = CountObjects(host.runtime().scene().root());
  const size_t routinesBefore = host.runtime().scheduler().RunningCount();
  const size_t heapBefore = HeapInUse();

  for (auto _ : state) {
    if (!PushPopCycle(host)) {
      state.SkipWithError("a push or its pop did not happen");
      return;
    }
  }

  const size_t objectsAfter = CountObjects(host.runtime().scene().root());
  const size_t routinesAfter = host.runtime().scheduler().RunningCount();
  const size_t heapAfter = HeapInUse();
  state.counters["objects_delta"] = static_cast<double>(objectsAfter) - static_cast<double>(objectsBefore);
  state.counters["routines_delta"] = static_cast<double>(routinesAfter) - static_cast<double>(routinesBefore);
  state.counters["heap_delta_bytes"] = static_cast<double>(heapAfter) - static_cast<double>(heapBefore);
  if (objectsAfter != objectsBefore || routinesAfter != routinesBefore)
    state.SkipWithError("push/pop cycles left objects or routines behind");
}
BENCHMARK(BM_PushPopCycle)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// An idle frame of a host with three states, the toast loop and a tween that keeps running.
void BM_IdleFrame(benchmark::State& state) {
  TestHost host(BenchOptions());
  host.host().LoadToastMessage();
  host.host().ChangeStateAsync<testhost::StateA>();
  host.Settle();
  host.host().PushStateAsync<testhost::StateB>();
  host.Settle();
  host.host().PushStateAsync<testhost::StateC>();
  host.Settle();
  auto* page = host.Find("UICanvas/PagePanel/UI_Page_Login");
  auto* tween = page->AddComponent<platform::TweenRotation>();
  tween->to = {0, 0, 360};
  tween->duration = 1e9f;  // never finishes during the run
  tween->PlayForward();
  host.RunFrames(2);
  if (!host.host().GetCurrent<testhost::StateC>()) {
    state.SkipWithError("the third screen did not come");
    return;
  }
  const float turnedBefore = page->transform().localEulerAngles.z;
  for (auto _ : state) host.RunFrames(1);
  if (page->transform().localEulerAngles.z == turnedBefore) state.SkipWithError("the tween did not run");
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
