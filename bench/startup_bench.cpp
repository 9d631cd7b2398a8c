// Start-up against the loopback backend over real sockets, the manual clock fast-forwarded a frame at a time so the
// client's own waits cost no wall time: to the end of StateInit and to the main state, with the client's CPU time;
// beside a bare libcurl loop fetching the same files from the same backend in the same run, and the bundle bytes a
// first and a second start download.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client_cpu.h"
#include "net/web_request.h"
#include "services/agents/firebase_agent.h"
#include "testing/test_host.h"

namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

struct BareDownload {
  double cpuSeconds = 0;
  double wallSeconds = 0;
};

// The same files a start-up fetched, one after another on one reused connection, with nothing else around them.
BareDownload DownloadBare(const std::vector<std::string>& urls) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  const double cpuStart = ClientCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& url : urls) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_perform(curl);
  }
  BareDownload d{ClientCpuSeconds() - cpuStart,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
  curl_easy_cleanup(curl);
  return d;
}

// Runs one start-up until done holds; the client's CPU seconds it took, or a negative number when it never got there.
// `thenWithBackend` runs after it while the backend still answers.
template <class Done>
double StartOnce(testhost::TestHost::Options options, Done done, std::vector<std::string>* urls = nullptr,
                 int64_t* bundleBytes = nullptr, const std::function<void()>& thenWithBackend = nullptr) {
  options.start = false;
  testhost::TestHost host(options);
  platform::Lifetime watching;
  WebRequest::OnFinished().Subscribe(watching, [&](const WebRequest::Finished& f) {
    if (urls) urls->push_back(f.url);
    if (bundleBytes && f.url.find("/storage/bundles/") != std::string::npos &&
        f.url.find("AssetBundleList") == std::string::npos)
      *bundleBytes += static_cast<int64_t>(f.response.body.size());
  });
  const double cpuStart = ClientCpuSeconds();
  const bool reached = host.WaitFor([&] { return done(host); }, 60);
  const double used = ClientCpuSeconds() - cpuStart;
  if (thenWithBackend) thenWithBackend();
  return reached ? used : -1;
}

bool EndOfStateInit(testhost::TestHost& host) {
  return FirebaseAgent::Instance().IsAnalyticsCollectionEnabled() && host.host().IsChanging();
}

bool InMainState(testhost::TestHost& host) {
  return host.host().CurrentStateId() == EGameState::Main && !host.host().IsChanging();
}

void BM_StartupToEndOfStateInit(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    const double used = StartOnce(testhost::WithRealStartup(), EndOfStateInit);
    if (used < 0) state.SkipWithError("StateInit did not end");
    cpu += used;
  }
  state.counters["client_cpu_s_per_startup"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartupToEndOfStateInit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainState(benchmark::State& state) {
  double cpu = 0;
  BareDownload bare;
  int64_t firstBytes = 0, secondBytes = 0;
  size_t files = 0;
  for (auto _ : state) {
    const auto folder = std::filesystem::temp_directory_path() / "lumendeck-bench-startup";
    std::filesystem::remove_all(folder);
    testhost::TestHost::Options options = testhost::WithRealStartup();
    options.dataFolder = folder;
    int64_t first = 0, second = 0;
    std::vector<std::string> urls;
    BareDownload replay;
    const double used = StartOnce(options, InMainState, &urls, &first, [&] {
      state.PauseTiming();
      replay = DownloadBare(urls);
      state.ResumeTiming();
    });
    if (used < 0) state.SkipWithError("the main state was not reached");
    cpu += used;
    bare.cpuSeconds += replay.cpuSeconds;
    bare.wallSeconds += replay.wallSeconds;
    files = urls.size();
    state.PauseTiming();
    StartOnce(options, InMainState, nullptr, &second);
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
    firstBytes = first;
    secondBytes = second;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["client_cpu_s_per_startup"] = benchmark::Counter(cpu / n);
  state.counters["bare_download_cpu_s"] = benchmark::Counter(bare.cpuSeconds / n);
  state.counters["bare_download_wall_s"] = benchmark::Counter(bare.wallSeconds / n);
  state.counters["ratio_cpu"] = benchmark::Counter(bare.cpuSeconds > 0 ? cpu / bare.cpuSeconds : 0);
  state.counters["files"] = benchmark::Counter(static_cast<double>(files));
  state.counters["bundle_bytes_first_start"] = benchmark::Counter(static_cast<double>(firstBytes));
  state.counters["bundle_bytes_second_start"] = benchmark::Counter(static_cast<double>(secondBytes));
}
BENCHMARK(BM_StartupToMainState)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
