// The web view on headless Chromium: what polling a result page's first `pre` costs the main
// thread per frame (evaluate plus the bridge's answers), with one and with three views open, and
// how long a page's post takes to reach its callback.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/webview/browser_process.h"
#include "platform/webview/chromium_web_view.h"
#include "platform/webview/chromium_web_view_factory.h"
#include "services/webview/web_view_controller.h"
#include "testing/test_host.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 300;
constexpr auto kFrameSpan = std::chrono::microseconds(16667);
constexpr int kLatencySamples = 200;

bool HaveChromium(benchmark::State& state) {
  if (access(platform::BrowserProcess::kDefaultExecutable, X_OK) == 0) return true;
  state.SkipWithError("headless Chromium is missing: install the Debian package \"chromium\"");
  return false;
}

struct OpenViews {
  std::unique_ptr<testhost::TestHost> host;
  std::unique_ptr<platform::ChromiumWebViewFactory> factory;
  std::vector<std::unique_ptr<platform::ChromiumWebView>> views;
  std::vector<int> loaded;
  int64_t posts = 0;
  std::function<void(const std::string&)> onPost;

  explicit OpenViews(int count) : loaded(count, 0) {
    testhost::TestHost::Options options = testhost::WithRealBackend();
    options.start = false;
    host = std::make_unique<testhost::TestHost>(options);
    factory = std::make_unique<platform::ChromiumWebViewFactory>();
    const std::string page = host->server().baseUrl() + "/auth/kakao";
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<platform::ChromiumWebView> view = factory->CreateView("WebViewObject0" + std::to_string(i + 1));
      if (!view) return;
      platform::WebViewCallbacks callbacks;
      callbacks.onMessage = [this](const std::string& m) {
        ++posts;
        if (onPost) onPost(m);
      };
      callbacks.onLoaded = [this, i](const std::string&) { ++loaded[i]; };
      view->Init(callbacks, {});
      view->LoadURL(page);
      views.push_back(std::move(view));
    }
    host->WaitFor([&] { return std::all_of(loaded.begin(), loaded.end(), [](int n) { return n > 0; }); });
  }
  bool ready() const {
    return static_cast<int>(views.size()) == static_cast<int>(loaded.size()) &&
           std::all_of(loaded.begin(), loaded.end(), [](int n) { return n > 0; });
  }
};

// One frame of the app's sign-in polling: every open view runs the `pre` script, then the frame
// runs and takes in whatever the bridge brought. Frames are paced at 60 per second; only the main
// thread's work is timed.
void BM_PrePollingFrame(benchmark::State& state) {
  if (!HaveChromium(state)) return;
  OpenViews open(static_cast<int>(state.range(0)));
  if (!open.ready()) {
    state.SkipWithError("the views did not load their pages");
    return;
  }
  const std::string script = WebViewController::PreScript();
  int64_t frames = 0;
  const int64_t postsBefore = open.posts;
  for (auto _ : state) {
    const auto frameStart = Clock::now();
    for (auto& view : open.views) view->EvaluateJS(script);
    open.host->RunFrames(1);
    const auto worked = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(worked - frameStart).count());
    ++frames;
    std::this_thread::sleep_until(frameStart + kFrameSpan);
  }
  if (open.posts == postsBefore) state.SkipWithError("the views' pages posted nothing back");
  state.counters["views"] = static_cast<double>(open.views.size());
  // Two posts per view and frame (inner HTML, inner text) once the round trips keep up.
  state.counters["posts_per_frame"] = frames ? static_cast<double>(open.posts - postsBefore) / frames : 0;
}
BENCHMARK(BM_PrePollingFrame)->Arg(1)->Arg(3)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From the page's post (its own clock, the wall clock) to the message callback, with frames run as
// fast as they come.
void BM_BridgeLatency(benchmark::State& state) {
  if (!HaveChromium(state)) return;
  OpenViews open(1);
  if (!open.ready()) {
    state.SkipWithError("the view did not load its page");
    return;
  }
  std::vector<double> latencies;
  bool heard = false;
  open.onPost = [&](const std::string& m) {
    const double now =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    char* end = nullptr;
    const double posted = std::strtod(m.c_str(), &end);
    if (end == m.c_str()) return;
    latencies.push_back((now - posted) * 1000.0);
    heard = true;
  };
  const std::string script = "LumendeckBridge.post(String(performance.timeOrigin+performance.now()))";
  for (auto _ : state) {
    for (int i = 0; i < kLatencySamples; ++i) {
      heard = false;
      open.views[0]->EvaluateJS(script);
      const auto giveUp = Clock::now() + std::chrono::seconds(5);
      while (!heard && Clock::now() < giveUp) open.host->RunFrames(1);
    }
  }
  if (latencies.size() != static_cast<size_t>(kLatencySamples) * state.iterations()) {
    state.SkipWithError("a post did not come back within 5 s");
    return;
  }
  std::sort(latencies.begin(), latencies.end());
  double sum = 0;
  for (double l : latencies) sum += l;
  state.counters["mean_us"] = sum / latencies.size();
  state.counters["p50_us"] = latencies[latencies.size() / 2];
  state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
  state.counters["samples"] = static_cast<double>(latencies.size());
}
BENCHMARK(BM_BridgeLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
