// 1,000 sequential requests to the loopback backend: through the REST client, and by a bare
// libcurl loop in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>

#include "client_cpu.h"
#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "net/messages/default_ack.h"
#include "testing/test_host.h"

namespace {

// Each iteration times the same number of requests twice, first through AccountRequests with the
// host's frames pumped until the callbacks have come, then through one blocking curl handle. Both
// return a Run, and the figures are kept only if both had every request answered; the ratio of the
// two times is the client's overhead over plain curl.
constexpr int kRequests = 1000;

// libcurl takes any return other than the full byte count as a write error and fails the transfer;
// with no callback set, bodies would go to stdout.
size_t Discard(char*, size_t size, size_t n, void*) { return size * n; }

// A run that measured less than all its requests answered gives its seconds and how many were.
struct Run {
  double seconds = 0;
  int answered = 0;
};

Run BareCurl(const std::string& url) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Setting an empty body makes each request a POST with no content.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRequests; ++i) {
    long status = 0;
    // curl_easy_perform also succeeds on HTTP errors such as 404 or 500, so the status is checked
    // too. The one handle serves all requests, which lets libcurl reuse its connection.
    if (curl_easy_perform(curl) == CURLE_OK && curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
        status == 200)
      ++run.answered;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // libcurl does not copy the header list, so it is freed only after the last transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return run;
}

Run Connector(testhost::TestHost& host) {
  int answered = 0, failed = 0;
  const auto start = std::chrono::steady_clock::now();
  // All the requests are issued before the loop below runs a frame. A reply with a non-zero err
  // counts as failed, so each ended request moves the sum towards kRequests by one.
  for (int i = 0; i < kRequests; ++i)
    AccountRequests::ReqGetImageUrl([&](const GetImageUrl_Ack& ack) { ack.result.err == 0 ? ++answered : ++failed; },
                                    [&](const Http_Ack_Error&) { ++failed; });
  // Frames run as fast as the machine allows, until every request has ended or the wire has stalled.
  const auto giveUp = start + std::chrono::seconds(60);
  while (answered + failed < kRequests && std::chrono::steady_clock::now() < giveUp) host.RunFrames(1);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), answered};
}

void BM_ThousandSequentialRequests(benchmark::State& state) {
  testhost::TestHost::Options o;
  o.realBackend = true;
  testhost::TestHost host(o);
  const std::string url = host.server().baseUrl() + "/api/imageurl";
  double connector = 0, bare = 0, clientCpu = 0;
  for (auto _ : state) {
    const double cpuStart = ClientCpuSeconds();
    const Run client = Connector(host);
    // Only the client's half is in the CPU figure; the curl loop starts after this reading.
    clientCpu = ClientCpuSeconds() - cpuStart;
    const Run reference = BareCurl(url);
    // A run with missing answers could look faster than it is, so it reports an error and no
    // counters.
    if (client.answered != kRequests || reference.answered != kRequests) {
      state.SkipWithError("not every request was answered");
      return;
    }
    // Assigned, not summed: the counters show the last iteration, and the benchmark is registered
    // for one.
    connector = client.seconds;
    bare = reference.seconds;
  }
  state.counters["connector_ms"] = connector * 1000;
  state.counters["connector_client_cpu_ms"] = clientCpu * 1000;
  state.counters["bare_curl_ms"] = bare * 1000;
  state.counters["ratio"] = bare > 0 ? connector / bare : 0;
}
BENCHMARK(BM_ThousandSequentialRequests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
