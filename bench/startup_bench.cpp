// Start-up against the loopback backend over real sockets, the manual clock fast-forwarded a frame at a time so the
// client's own waits cost no wall time: to the end of StateInit and to the main state, with the client's CPU time;
// beside a bare libcurl loop fetching the same files, and the bundle bytes a first and a second start download.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client_cpu.h"
#include "core/agents/firebase_agent.h"
#include "net/web_request.h"
#include "testing/test_host.h"

namespace {

// Runs one start-up until done holds; the client's CPU seconds it took, or a negative number when it never got there.
template <class Done>
double StartOnce(testhost::TestHost::Options options, Done done, std::vector<std::string>* urls = nullptr,
                 int64_t* bundleBytes = nullptr) {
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
  return reached ? ClientCpuSeconds() - cpuStart : -1;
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
  int64_t firstBytes = 0, secondBytes = 0;
  for (auto _ : state) {
    const auto folder = std::filesystem::temp_directory_path() / "lumendeck-bench-startup";
    std::filesystem::remove_all(folder);
    testhost::TestHost::Options options = testhost::WithRealStartup();
    options.dataFolder = folder;
    int64_t first = 0, second = 0;
    const double used = StartOnce(options, InMainState, nullptr, &first);
    if (used < 0) state.SkipWithError("the main state was not reached");
    cpu += used;
    state.PauseTiming();
    StartOnce(options, InMainState, nullptr, &second);
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
    firstBytes = first;
    secondBytes = second;
  }
  state.counters["client_cpu_s_per_startup"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
  state.counters["bundle_bytes_first_start"] = benchmark::Counter(static_cast<double>(firstBytes));
  state.counters["bundle_bytes_second_start"] = benchmark::Counter(static_cast<double>(secondBytes));
}
BENCHMARK(BM_StartupToMainState)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// The same files a start-up fetches, one after another on one reused connection, with nothing else around them.
void BM_BareCurlSameDownloads(benchmark::State& state) {
  std::vector<std::string> urls;
  // Learn the addresses from one real start-up, then replay them against a backend of its own.
  testhost::TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  testhost::TestHost host(options);
  platform::Lifetime watching;
  WebRequest::OnFinished().Subscribe(watching, [&](const WebRequest::Finished& f) { urls.push_back(f.url); });
  host.RunFrames(1);
  if (!host.WaitFor([&] { return InMainState(host); }, 60)) state.SkipWithError("the main state was not reached");
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  for (auto _ : state) {
    for (const std::string& url : urls) {
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_easy_perform(curl);
    }
  }
  curl_easy_cleanup(curl);
  state.counters["files"] = benchmark::Counter(static_cast<double>(urls.size()));
}
BENCHMARK(BM_BareCurlSameDownloads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
