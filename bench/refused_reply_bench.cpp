// A 50 MB array reply, over the reply size limit, refused by the request layer: the peak resident memory from
// before the body arrived to the handler hearing the refusal, against the body's own size.
#include <benchmark/benchmark.h>

#include <string>

#include "client_cpu.h"
#include "net/account_requests.h"
#include "resident_memory.h"
#include "testing/test_host.h"

namespace {

constexpr size_t kBodyBytes = size_t{50} << 20;
constexpr double kMiB = 1 << 20;

// A reply with one long array of small records, the shape that once took gigabytes to read.
std::string ArrayReply() {
  std::string body = R"({"result":{"err":0,"msg":""},"data":[)";
  body.reserve(kBodyBytes + 16);
  while (body.size() + 8 < kBodyBytes) body += R"({"a":1},)";
  body += R"({"a":1}]})";
  return body;
}

void BM_RefusedFiftyMegabyteReply(benchmark::State& state) {
  testhost::TestHost host;
  double peak = 0, body = 0, mainThreadMs = 0;
  int err = 0;
  for (auto _ : state) {
    if (!ResetPeak()) {
      state.SkipWithError("the peak resident size cannot be reset here");
      return;
    }
    const double before = StatusBytes("VmRSS");
    {
      std::string reply = ArrayReply();
      body = static_cast<double>(reply.size());
      host.backend().Queue("nicknmcheck", {WireResponse::Outcome::Response, 200, std::move(reply), "OK", ""});
    }
    bool heard = false;
    const double cpuStart = ClientCpuSeconds();
    AccountRequests::ReqCheckNickName(
        "별빛",
        [&](const Default_Ack& a) {
          err = a.result.err;
          heard = true;
        },
        nullptr);
    while (!heard) host.RunFrames(1);
    mainThreadMs = (ClientCpuSeconds() - cpuStart) * 1000;
    peak = StatusBytes("VmHWM") - before;
  }
  state.counters["body_MiB"] = body / kMiB;
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["peak_over_body_MiB"] = (peak - body) / kMiB;
  state.counters["main_thread_ms"] = mainThreadMs;
  state.counters["result_err"] = err;
}
BENCHMARK(BM_RefusedFiftyMegabyteReply)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
