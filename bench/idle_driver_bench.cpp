// The client idle on the main screen as a user first sees it (the first-start popups up, then closed), its frames
// paced on the wall clock as the driver paces them: the client's CPU seconds per second of wall time, its frames
// per second and the routines still tested every frame; beside the same client ticking every frame at the frame
// rate, as a loop that never sleeps would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

#include "app/host/game_manager.h"
#include "client_cpu.h"
#include "kit/main/ui_popup_event.h"
#include "kit/main/ui_popup_tutorial.h"
#include "platform/runtime/frame_pacer.h"
#include "testing/test_host.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kIdleWallSeconds = 3;

bool IsShown(UI::Base* view) { return view && view->gameObject().activeInHierarchy(); }

// Closes the guide with the back key and the promotions with their close button, as a user would; an error text
// when the guide was not up or a popup stays.
const char* CloseTheFirstStartPopups(testhost::TestHost& host) {
  auto* tutorial = host.host().GetUILoaded<UI::UI_Popup_Tutorial>();
  if (!IsShown(tutorial)) return "the first-start guide was not shown";
  host.PressBack();
  host.RunFrames(2);
  if (auto* event = host.host().GetUILoaded<UI::UI_Popup_Event>(); IsShown(event) && event->btnClose) {
    host.Tap(&event->btnClose->gameObject());
    host.RunFrames(2);
  }
  if (IsShown(tutorial) || IsShown(host.host().GetUILoaded<UI::UI_Popup_Event>())) return "a first-start popup stays";
  if (host.host().CurrentStateId() != EGameState::Main) return "closing the popups left the main screen";
  return nullptr;
}

void BM_IdleDriverOnTheMainScreen(benchmark::State& state) {
  const bool everyFrame = state.range(0) != 0;
  testhost::TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  testhost::TestHost host(options);
  const bool reached =
      host.WaitFor([&] { return host.host().CurrentStateId() == EGameState::Main && !host.host().IsChanging(); }, 60);
  if (!reached) {
    state.SkipWithError("the main state was not reached");
    return;
  }
  // What the entry to the main screen still plays out is no part of being idle.
  host.RunFor(5);
  if (const char* error = CloseTheFirstStartPopups(host)) {
    state.SkipWithError(error);
    return;
  }
  host.RunFor(2);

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
  if (frames == 0 || host.host().CurrentStateId() != EGameState::Main) {
    state.SkipWithError("no frame ran on the main screen");
    return;
  }
  state.counters["polled_routines"] = benchmark::Counter(static_cast<double>(host.runtime().scheduler().PolledCount()));
  state.counters["client_us_per_wall_s"] = benchmark::Counter(cpu / wall * 1e6);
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
