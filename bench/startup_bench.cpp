// Start-up against the loopback backend over real sockets, the manual clock fast-forwarded a frame at a time so the
// client's own waits cost no wall time: to the end of StateInit and to the main state, with the client's CPU time;
// beside a like-for-like reference in the same run: a bare libcurl loop that replays every exchange the start-up
// made (its API requests and its downloads, as sent) against the same backend, and decodes each picture the
// start-up showed once with the same decoder, reduced to each size it was shown at. Also the bundle bytes a first
// and a second start download. A start-up whose exchanges were not all answered, that showed no picture, or whose
// replay was answered otherwise, is an error, not a figure.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pools/object_pool_mgr.h"
#include "client_cpu.h"
#include "net/pelko_network.h"
#include "net/web_request.h"
#include "platform/image/image_decoder.h"
#include "platform/image/texture_resize.h"
#include "services/agents/firebase_agent.h"
#include "testing/test_host.h"

namespace {

// One exchange as the client sent it, and its answer once it came.
struct Exchange {
  bool download = false;
  WireRequest request;
  std::optional<WireResponse> response;
};
using Exchanges = std::vector<Exchange>;

// Passes every exchange on to the client's own sender and keeps a copy of it and of its answer.
class RecordingSender : public HttpSender {
 public:
  RecordingSender(std::shared_ptr<HttpSender> inner, bool downloads, std::shared_ptr<Exchanges> log)
      : inner_(std::move(inner)), downloads_(downloads), log_(std::move(log)) {}

  platform::Task<WireResponse> Send(WireRequest request) override {
    const size_t at = log_->size();
    log_->push_back({downloads_, request, std::nullopt});
    platform::Task<WireResponse> sent = inner_->Send(std::move(request));
    // Recorded whatever becomes of the client's owner of the exchange.
    platform::AmbientOwner::Scope unowned{platform::OwnerRef{}};
    sent.Then([log = log_, at](const WireResponse& r) { (*log)[at].response = r; });
    return sent;
  }

 private:
  std::shared_ptr<HttpSender> inner_;
  bool downloads_;
  std::shared_ptr<Exchanges> log_;
};

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

struct Reference {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  double pictureCpuSeconds = 0;
  // Exchanges whose replay got another status than the start-up's, or none.
  size_t unlike = 0;
};

// Sends one recorded exchange on curl's reused connection, as the client's HTTP client would; its status or 0.
long Replay(CURL* curl, const WireRequest& r) {
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : r.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  std::string body;
  curl_mime* mime = nullptr;
  if (r.multipart || r.file) {
    mime = curl_mime_init(curl);
    if (r.file) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, r.file->field.c_str());
      curl_mime_filename(part, r.file->fileName.c_str());
      curl_mime_data(part, r.file->bytes.data(), r.file->bytes.size());
    }
    for (const auto& [name, value] : r.form) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  } else if (!r.form.empty() || r.method == "POST") {
    for (const auto& [name, value] : r.form) {
      char* n = curl_easy_escape(curl, name.data(), static_cast<int>(name.size()));
      char* v = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
      body += (body.empty() ? "" : "&") + std::string(n) + "=" + v;
      curl_free(n);
      curl_free(v);
    }
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  }
  if (r.method != "GET" && r.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, r.method.c_str());
  long status = 0;
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_mime_free(mime);
  return status;
}

// The pictures the start-up left in the pool: each address with the sizes (longer sides) it was shown at.
using ShownPictures = std::map<std::string, std::vector<int>>;

ShownPictures PicturesShown() {
  ShownPictures shown;
  if (const ZRPool::SpritePool* pool = ZRPool::ObjectPoolMgr::Instance()->FindSpritePool())
    for (const auto& unit : pool->TexturePool())
      if (unit->texture) shown[unit->path].push_back(std::max(unit->texture->width, unit->texture->height));
  return shown;
}

// The same exchanges one after another on one reused connection, and the same pictures decoded once each and
// reduced to the sizes they were shown at, with nothing else around them.
Reference ReplayBare(const Exchanges& exchanges, const ShownPictures& pictures) {
  Reference ref;
  CURL* curl = curl_easy_init();
  const double cpuStart = ClientCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (const Exchange& e : exchanges)
    if (!e.response || Replay(curl, e.request) != e.response->status) ++ref.unlike;
  const double pictureStart = ClientCpuSeconds();
  for (const auto& [url, sizes] : pictures) {
    const auto it = std::find_if(exchanges.begin(), exchanges.end(),
                                 [&](const Exchange& e) { return e.download && e.request.url == url && e.response; });
    std::optional<platform::Texture> whole =
        it == exchanges.end() ? std::nullopt : platform::DecodeImage(it->response->body);
    if (!whole) {
      ++ref.unlike;
      continue;
    }
    const int longer = std::max(whole->width, whole->height);
    for (int size : sizes)
      if (size < longer) benchmark::DoNotOptimize(platform::ResizeTexture(*whole, static_cast<float>(size) / longer));
  }
  ref.pictureCpuSeconds = ClientCpuSeconds() - pictureStart;
  ref.cpuSeconds = ClientCpuSeconds() - cpuStart;
  ref.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  curl_easy_cleanup(curl);
  return ref;
}

// What one start-up did.
struct Run {
  double cpuSeconds = -1;  // negative: it never got there
  Exchanges exchanges;
  ShownPictures pictures;
  int64_t bundleBytes = 0;
  size_t unanswered = 0;
};

bool IsBundle(const Exchange& e) {
  return e.download && e.request.url.find("/storage/bundles/") != std::string::npos &&
         e.request.url.find("AssetBundleList") == std::string::npos;
}

// Runs one start-up until done holds; `thenWithBackend` runs after it while the backend still answers.
template <class Done>
Run StartOnce(testhost::TestHost::Options options, Done done,
              const std::function<void(const Run&)>& thenWithBackend = nullptr) {
  options.start = false;
  testhost::TestHost host(options);
  auto log = std::make_shared<Exchanges>();
  PelkoNetwork::Transaction::Sender = std::make_shared<RecordingSender>(PelkoNetwork::Transaction::Sender, false, log);
  WebRequest::Sender = std::make_shared<RecordingSender>(WebRequest::Sender, true, log);
  Run run;
  const double cpuStart = ClientCpuSeconds();
  const bool reached = host.WaitFor([&] { return done(host); }, 60);
  const double used = ClientCpuSeconds() - cpuStart;
  run.cpuSeconds = reached ? used : -1;
  run.pictures = PicturesShown();
  run.exchanges = *log;
  for (const Exchange& e : run.exchanges) {
    if (!e.response || e.response->outcome != WireResponse::Outcome::Response || e.response->status >= 400)
      ++run.unanswered;
    else if (IsBundle(e))
      run.bundleBytes += static_cast<int64_t>(e.response->body.size());
  }
  if (thenWithBackend) thenWithBackend(run);
  return run;
}

// Why a start-up's figures mean nothing, or nothing.
std::optional<std::string> Unusable(const Run& run, const char* where) {
  if (run.cpuSeconds < 0) return std::string(where) + " was not reached";
  if (run.exchanges.empty()) return std::string("the start-up sent nothing");
  if (run.unanswered > 0) return std::to_string(run.unanswered) + " exchanges of the start-up were not answered";
  return std::nullopt;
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
    const Run run = StartOnce(testhost::WithRealStartup(), EndOfStateInit);
    if (auto why = Unusable(run, "the end of StateInit")) {
      state.SkipWithError(why->c_str());
      return;
    }
    cpu += run.cpuSeconds;
  }
  state.counters["client_cpu_s_per_startup"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartupToEndOfStateInit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainState(benchmark::State& state) {
  double cpu = 0;
  Reference bare;
  int64_t firstBytes = 0, secondBytes = 0;
  size_t apiRequests = 0, downloads = 0, pictures = 0, pictureDownloads = 0;
  for (auto _ : state) {
    const auto folder = std::filesystem::temp_directory_path() / "lumendeck-bench-startup";
    std::filesystem::remove_all(folder);
    testhost::TestHost::Options options = testhost::WithRealStartup();
    options.dataFolder = folder;
    Reference replay;
    const Run first = StartOnce(options, InMainState, [&](const Run& run) {
      state.PauseTiming();
      replay = ReplayBare(run.exchanges, run.pictures);
      state.ResumeTiming();
    });
    std::optional<std::string> why = Unusable(first, "the main state");
    if (!why && first.pictures.empty()) why = "the start-up showed no picture";
    if (!why && replay.unlike > 0) why = std::to_string(replay.unlike) + " exchanges or pictures replayed otherwise";
    if (why) {
      state.SkipWithError(why->c_str());
      return;
    }
    cpu += first.cpuSeconds;
    bare.cpuSeconds += replay.cpuSeconds;
    bare.wallSeconds += replay.wallSeconds;
    bare.pictureCpuSeconds += replay.pictureCpuSeconds;
    apiRequests = downloads = pictureDownloads = 0;
    for (const Exchange& e : first.exchanges) {
      ++(e.download ? downloads : apiRequests);
      if (e.download && first.pictures.count(e.request.url)) ++pictureDownloads;
    }
    pictures = first.pictures.size();
    state.PauseTiming();
    const Run second = StartOnce(options, InMainState);
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
    if (auto secondWhy = Unusable(second, "the main state of a second start")) {
      state.SkipWithError(secondWhy->c_str());
      return;
    }
    firstBytes = first.bundleBytes;
    secondBytes = second.bundleBytes;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["client_cpu_s_per_startup"] = benchmark::Counter(cpu / n);
  state.counters["reference_cpu_s"] = benchmark::Counter(bare.cpuSeconds / n);
  state.counters["reference_picture_cpu_s"] = benchmark::Counter(bare.pictureCpuSeconds / n);
  state.counters["reference_wall_s"] = benchmark::Counter(bare.wallSeconds / n);
  state.counters["ratio_cpu"] = benchmark::Counter(bare.cpuSeconds > 0 ? cpu / bare.cpuSeconds : 0);
  state.counters["api_requests"] = benchmark::Counter(static_cast<double>(apiRequests));
  state.counters["files"] = benchmark::Counter(static_cast<double>(downloads));
  state.counters["pictures"] = benchmark::Counter(static_cast<double>(pictures));
  state.counters["picture_downloads"] = benchmark::Counter(static_cast<double>(pictureDownloads));
  state.counters["bundle_bytes_first_start"] = benchmark::Counter(static_cast<double>(firstBytes));
  state.counters["bundle_bytes_second_start"] = benchmark::Counter(static_cast<double>(secondBytes));
}
BENCHMARK(BM_StartupToMainState)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
