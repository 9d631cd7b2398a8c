// The AI image waiting screen over a simulated hour of a task the service keeps "waiting": how many result requests
// go out per minute, how far each goes out from its due time (the first wait after opening, then 30 seconds after
// the previous answer), and the client's CPU per frame while it waits, beside the idle main screen (the ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "aiimage/ai_image_drawing_results.h"
#include "aiimage/ai_image_loading_state_param.h"
#include "aiimage/state_ai_image_loading.h"
#include "app/host/game_manager.h"
#include "client_cpu.h"
#include "home/main/state_main.h"
#include "platform/runtime/runtime.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kWaitingSeconds = 3600;
constexpr double kMainScreenSeconds = 300;

double Now() { return platform::Runtime::Instance().time().time; }

// A task that never leaves the queue; each request is answered one frame after it went out.
class AlwaysWaiting : public IAIimageDrawingResults {
 public:
  void RequestDrawingResult(int, std::function<void(const Answer&)> onResult) override {
    askedAt.push_back(Now());
    pending = std::move(onResult);
  }
  void AnswerPending() {
    if (!pending) return;
    auto answer = std::move(pending);
    pending = nullptr;
    answeredAt.push_back(Now());
    answer({true, "waiting", {}});
  }
  std::vector<double> askedAt;
  std::vector<double> answeredAt;
  std::function<void(const Answer&)> pending;
};

// CPU seconds per frame of frames one frame time apart on the manual clock.
double CpuPerFrame(testhost::TestHost& host, double seconds, const std::function<void()>& afterFrame) {
  const auto frames = static_cast<int64_t>(seconds / kFrameSeconds);
  const double start = ClientCpuSeconds();
  for (int64_t i = 0; i < frames; ++i) {
    host.RunFrameAfter(kFrameSeconds);
    if (afterFrame) afterFrame();
  }
  return (ClientCpuSeconds() - start) / static_cast<double>(frames);
}

void BM_AIimagePollingOfAnAlwaysWaitingTask(benchmark::State& state) {
  testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
  testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
  testhost::TestHost host(options);
  host.host().ChangeStateAsync<GameState::StateMain>(
      std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  if (!host.RunUntil([&] { return host.host().CurrentStateId() == EGameState::Main; }) || !host.Settle()) {
    state.SkipWithError("the main screen was not reached");
    return;
  }
  host.RunFor(5);
  AlwaysWaiting service;
  double mainCpu = 0, waitingCpu = 0;
  for (auto _ : state) {
    mainCpu = CpuPerFrame(host, kMainScreenSeconds, nullptr);
    auto param = std::make_shared<AIimageLoadingStateParam>();
    param->task_id = 42;
    const double openedAt = Now();
    host.host().PushStateAsync("StateAIimageLoading", param, nullptr);
    if (!host.RunUntil([&] { return host.host().CurrentStateId() == EGameState::AIimageLoading; })) {
      state.SkipWithError("the waiting screen did not open");
      return;
    }
    host.host().GetCurrent<GameState::StateAIimageLoading>()->SetDrawingResults(&service);
    waitingCpu = CpuPerFrame(host, kWaitingSeconds - (Now() - openedAt), [&] { service.AnswerPending(); });
    if (service.askedAt.empty()) {
      state.SkipWithError("no result request went out");
      return;
    }
    double maxDrift = 0, sumDrift = 0;
    for (size_t i = 0; i < service.askedAt.size(); ++i) {
      const double due = i == 0 ? openedAt + GameState::StateAIimageLoading::kFirstWaitSeconds
                                : service.answeredAt[i - 1] + GameState::StateAIimageLoading::kPollSeconds;
      const double drift = service.askedAt[i] - due;
      maxDrift = std::max(maxDrift, std::abs(drift));
      sumDrift += std::abs(drift);
    }
    state.counters["requests_per_minute"] =
        benchmark::Counter(static_cast<double>(service.askedAt.size()) / (kWaitingSeconds / 60));
    state.counters["drift_mean_ms"] = benchmark::Counter(sumDrift / static_cast<double>(service.askedAt.size()) * 1e3);
    state.counters["drift_max_ms"] = benchmark::Counter(maxDrift * 1e3);
  }
  state.counters["main_us_per_frame"] = benchmark::Counter(mainCpu * 1e6);
  state.counters["waiting_us_per_frame"] = benchmark::Counter(waitingCpu * 1e6);
  state.counters["waiting_to_main_ratio"] = benchmark::Counter(mainCpu > 0 ? waitingCpu / mainCpu : 0);
}
BENCHMARK(BM_AIimagePollingOfAnAlwaysWaitingTask)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
