// 1,000 sequential requests to the loopback backend: through the REST client, and by a bare
// libcurl loop in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>

#include "client_cpu.h"
#include "net/account_requests.h"
#include "testing/test_host.h"

namespace {

constexpr int kRequests = 1000;

size_t Discard(char*, size_t size, size_t n, void*) { return size * n; }

double BareCurlSeconds(const std::string& url) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRequests; ++i) curl_easy_perform(curl);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return s;
}

double ConnectorSeconds(testhost::TestHost& host) {
  int done = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRequests; ++i) AccountRequests::ReqGetImageUrl([&](const GetImageUrl_Ack&) { ++done; });
  // Frames run as fast as the machine allows.
  while (done < kRequests) host.RunFrames(1);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ThousandSequentialRequests(benchmark::State& state) {
  testhost::TestHost::Options o;
  o.realBackend = true;
  testhost::TestHost host(o);
  const std::string url = host.server().baseUrl() + "/api/imageurl";
  double connector = 0, bare = 0, clientCpu = 0;
  for (auto _ : state) {
    const double cpuStart = ClientCpuSeconds();
    connector = ConnectorSeconds(host);
    clientCpu = ClientCpuSeconds() - cpuStart;
    bare = BareCurlSeconds(url);
  }
  state.counters["connector_ms"] = connector * 1000;
  state.counters["connector_client_cpu_ms"] = clientCpu * 1000;
  state.counters["bare_curl_ms"] = bare * 1000;
  state.counters["ratio"] = bare > 0 ? connector / bare : 0;
}
BENCHMARK(BM_ThousandSequentialRequests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
