#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

constexpr double kDefaultTimeoutSeconds = 30;
// Longer time-outs are cut to a day, which keeps them in range as milliseconds.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;
constexpr double kMaxConnectSeconds = 10;
// A larger body ends the exchange as an Error rather than taking all memory.
constexpr size_t kMaxBodyBytes = size_t{512} << 20;
// How many times one frame reads again while sockets still have data: enough to drain a large answer
// the peer has sent, few enough to bound the frame.
constexpr int kDrainRounds = 64;
// Each read takes up to this much of an answer.
constexpr long kReadBufferBytes = 256 * 1024;
constexpr const char* kDefaultFileName = "file";
constexpr const char* kDefaultFileType = "application/octet-stream";

bool IsTokenChar(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsTokenChar(c); });
}

// Text that goes into a header line or a part's header as it is: no line breaks or NULs,
// which would end the line early or cut the text short.
bool IsLineSafe(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) == s.npos; }

bool IsAddressSafe(std::string_view s) {
  return std::none_of(s.begin(), s.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

void PercentEncode(std::string_view s, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                      u == '.' || u == '_' || u == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
}

std::string UrlEncodedForm(const std::vector<std::pair<std::string, std::string>>& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    if (!out.empty()) out += '&';
    PercentEncode(name, out);
    out += '=';
    PercentEncode(value, out);
  }
  return out;
}

// Addresses are taken as given, but curl refuses a blank in them, and some paths end in one.
std::string EscapeBlanks(std::string_view url) {
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    if (c == ' ') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

double EffectiveTimeout(double seconds) {
  if (!(seconds > 0)) return kDefaultTimeoutSeconds;  // also NaN
  return std::min(seconds, kMaxTimeoutSeconds);
}

long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000 + 0.5)); }

// "HTTP/1.1 404 Not Found\r\n" gives "Not Found"; a status line without a phrase gives "".
std::string ReasonPhrase(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  size_t afterVersion = line.find(' ');
  if (afterVersion == line.npos) return {};
  size_t afterCode = line.find(' ', afterVersion + 1);
  if (afterCode == line.npos) return {};
  return std::string(line.substr(afterCode + 1));
}

HttpResponse Failure(HttpResponse::Outcome outcome, std::string error) {
  HttpResponse r;
  r.outcome = outcome;
  r.error = std::move(error);
  return r;
}

}  // namespace

// Everything curl: the multi handle (which holds the connection cache) and the exchanges on it. It runs
// on the main thread: Start puts a request on the wire at once, and Drive, called every frame, moves every
// exchange on without blocking and completes the tasks of those that ended.
class HttpClient::Exchanges {
 public:
  struct Job {
    uint64_t id;
    HttpRequest request;
    std::shared_ptr<RuntimeLink> link;
  };

  explicit Exchanges(std::shared_ptr<PendingMap> pending) : pending_(std::move(pending)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl could not start");
    multi_ = curl_multi_init();
    if (!multi_) {
      curl_global_cleanup();
      throw std::runtime_error("curl could not start");
    }
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
  }

  ~Exchanges() {
    Stop();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  Exchanges(const Exchanges&) = delete;
  Exchanges& operator=(const Exchanges&) = delete;

  void Start(Job job) {
    auto ex = std::make_unique<Exchange>();
    ex->job = std::move(job);
    std::string problem = Configure(*ex);
    if (problem.empty()) {
      CURLMcode code = curl_multi_add_handle(multi_, ex->easy);
      if (code == CURLM_OK) {
        CURL* easy = ex->easy;
        active_.emplace(easy, std::move(ex));
        int running = 0;
        curl_multi_perform(multi_, &running);
        return;
      }
      problem = curl_multi_strerror(code);
    }
    finished_.push_back({std::move(ex->job), Failure(HttpResponse::Outcome::Error, std::move(problem))});
  }

  // True while exchanges are still on the wire.
  bool Drive() {
    if (active_.empty() && finished_.empty()) return false;
    Transfer();
    DeliverFinished();
    return !active_.empty() || !finished_.empty();
  }

  // Waits up to maxSeconds for an exchange to end; true when one has, for the next Drive to complete.
  bool Wait(double maxSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (;;) {
      Transfer();
      if (!finished_.empty()) return true;
      const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
      if (active_.empty() || left <= 0) return false;
      // curl shortens the wait to its own next timer.
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(left * 1000)), nullptr);
    }
  }

  // Ends every exchange and hands back the jobs not finished; those finished but not yet completed
  // are completed as they ended.
  std::vector<Job> Stop() {
    std::vector<Job> unfinished;
    for (auto& [easy, exchange] : active_) {
      curl_multi_remove_handle(multi_, easy);
      unfinished.push_back(std::move(exchange->job));
    }
    active_.clear();
    for (auto& [job, response] : std::exchange(finished_, {})) Post(pending_, job, std::move(response));
    return unfinished;
  }

  // Completes the job's task in the next frame of its runtime; dropped if that runtime is gone.
  static void Post(const std::shared_ptr<PendingMap>& pending, const Job& job, HttpResponse response) {
    job.link->Post([pending, id = job.id, response = std::move(response)]() mutable {
      Complete(*pending, id, std::move(response));
    });
  }

 private:
  static void Complete(PendingMap& pending, uint64_t id, HttpResponse response) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    TaskSource<HttpResponse> source = it->second.source;
    pending.erase(it);
    source.SetResult(std::move(response));
  }

  // Sends and reads what the sockets allow now, then collects the exchanges that ended.
  void Transfer() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    // A transfer reads one buffer per call: go on while a socket still has data, within a bound.
    for (int round = 0; round < kDrainRounds && running > 0; ++round) {
      int ready = 0;
      if (curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
      curl_multi_perform(multi_, &running);
    }
    CollectFinished();
  }

  // In the order they ended; a completion for a runtime other than the one ticking goes to its own frame.
  void DeliverFinished() {
    Runtime* current = Runtime::TryInstance();
    for (auto& [job, response] : std::exchange(finished_, {})) {
      if (current && job.link->Is(current)) {
        Complete(*pending_, job.id, std::move(response));
      } else {
        Post(pending_, job, std::move(response));
      }
    }
  }

  struct Exchange {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::string requestBody;
    std::string body;
    std::string reason;
    bool connected = false;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
      // The handle goes first: it uses the part list and the header list until it is cleaned up.
      if (easy) curl_easy_cleanup(easy);
      curl_mime_free(mime);
      curl_slist_free_all(headers);
    }
  };

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    size_t n = size * count;
    if (n > kMaxBodyBytes - ex->body.size()) {
      ex->bodyTooLarge = true;
      return n == 0 ? 1 : 0;  // anything but n stops the transfer
    }
    ex->body.append(data, n);
    return n;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    std::string_view line(data, size * count);
    // Every status line (an interim 100 too) starts a response; the last one is the answer.
    if (line.starts_with("HTTP/")) ex->reason = ReasonPhrase(line);
    return size * count;
  }

  // Called once a connection is made or a kept one is taken for the exchange.
  static int OnConnected(void* user, char*, char*, int, int) {
    static_cast<Exchange*>(user)->connected = true;
    return CURL_PREREQFUNC_OK;
  }

  // Sets the exchange up; returns why it cannot be sent, or nothing.
  static std::string Configure(Exchange& ex) {
    const HttpRequest& r = ex.job.request;
    if (!IsToken(r.method)) return "invalid method";
    if (r.url.empty() || !IsAddressSafe(r.url)) return "invalid address";
    const bool asParts = r.multipart || r.file.has_value();
    if (r.body && (asParts || !r.form.empty())) return "a raw body with form fields";

    ex.easy = curl_easy_init();
    if (!ex.easy) return "could not create a transfer";
    CURL* e = ex.easy;
    std::string url = EscapeBlanks(r.url);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, ex.errorText);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kReadBufferBytes);
    // HTTP/1.1 even over TLS: callers read the status line's reason phrase, which HTTP/2 lacks.
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    const double timeout = EffectiveTimeout(r.timeoutSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(timeout));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(std::min(timeout, kMaxConnectSeconds)));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &ex);

    for (const auto& [name, value] : r.headers) {
      if (!IsToken(name) || !IsLineSafe(value)) return "invalid header";
      // A multipart body's Content-Type names its boundary, which only curl knows.
      if (asParts && EqualsIgnoreCase(name, "Content-Type")) continue;
      // "Name;" is curl's way of sending a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      if (!Append(ex.headers, line)) return "out of memory";
    }
    // No header of curl's own beyond what the protocol needs: no "Accept: */*", and no
    // "Expect: 100-continue" round trip before a large body.
    for (const char* name : {"Accept", "Expect"}) {
      if (!HasHeader(r.headers, name) && !Append(ex.headers, std::string(name) + ":")) return "out of memory";
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, ex.headers);

    bool hasBody = false;
    if (asParts) {
      std::string problem = BuildParts(ex);
      if (!problem.empty()) return problem;
      curl_easy_setopt(e, CURLOPT_MIMEPOST, ex.mime);
      hasBody = true;
    } else if (r.body || !r.form.empty() || r.method == "POST") {
      ex.requestBody = r.body ? *r.body : UrlEncodedForm(r.form);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ex.requestBody.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, ex.requestBody.c_str());
      hasBody = true;
    }
    if (!hasBody && r.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (!hasBody && r.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method != "POST") {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    return {};
  }

  // The file part first, then the fields in order.
  static std::string BuildParts(Exchange& ex) {
    const HttpRequest& r = ex.job.request;
    ex.mime = curl_mime_init(ex.easy);
    if (!ex.mime) return "out of memory";
    if (r.file) {
      const HttpRequest::FilePart& f = *r.file;
      if (!IsLineSafe(f.field) || !IsLineSafe(f.fileName) || !IsLineSafe(f.contentType)) return "invalid file part";
      curl_mimepart* part = curl_mime_addpart(ex.mime);
      if (!part || curl_mime_name(part, f.field.c_str()) != CURLE_OK ||
          curl_mime_filename(part, f.fileName.empty() ? kDefaultFileName : f.fileName.c_str()) != CURLE_OK ||
          curl_mime_type(part, f.contentType.empty() ? kDefaultFileType : f.contentType.c_str()) != CURLE_OK ||
          curl_mime_data(part, f.bytes.data(), f.bytes.size()) != CURLE_OK) {
        return "could not add the file part";
      }
    }
    for (const auto& [name, value] : r.form) {
      if (!IsLineSafe(name)) return "invalid form field";
      curl_mimepart* part = curl_mime_addpart(ex.mime);
      if (!part || curl_mime_name(part, name.c_str()) != CURLE_OK ||
          curl_mime_data(part, value.data(), value.size()) != CURLE_OK) {
        return "could not add a form field";
      }
    }
    return {};
  }

  static bool Append(curl_slist*& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) return false;
    list = grown;
    return true;
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;  // msg is gone once the handle is removed
      auto it = active_.find(easy);
      if (it == active_.end()) continue;
      std::unique_ptr<Exchange> ex = std::move(it->second);
      active_.erase(it);
      curl_multi_remove_handle(multi_, easy);
      HttpResponse response = ResponseOf(*ex, code);
      finished_.push_back({std::move(ex->job), std::move(response)});
    }
  }

  static HttpResponse ResponseOf(Exchange& ex, CURLcode code) {
    if (code == CURLE_OK) {
      HttpResponse r;
      r.outcome = HttpResponse::Outcome::Response;
      long status = 0;
      curl_easy_getinfo(ex.easy, CURLINFO_RESPONSE_CODE, &status);
      r.status = static_cast<int>(status);
      r.body = std::move(ex.body);
      r.reason = std::move(ex.reason);
      return r;
    }
    std::string message = ex.errorText[0] ? std::string(ex.errorText) : std::string(curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(ex.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse failure;
    if (code == CURLE_OPERATION_TIMEDOUT) {
      failure = Failure(ex.connected ? HttpResponse::Outcome::TimedOut : HttpResponse::Outcome::ConnectionTimedOut,
                        std::move(message));
    } else if (ex.bodyTooLarge) {
      failure = Failure(HttpResponse::Outcome::Error,
                        "response body larger than " + std::to_string(kMaxBodyBytes >> 20) + " MiB");
    } else {
      failure = Failure(HttpResponse::Outcome::Error, std::move(message));
    }
    failure.partial = status > 0;
    return failure;
  }

  std::shared_ptr<PendingMap> pending_;
  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Exchange>> active_;
  // Ended exchanges whose tasks the next Drive completes.
  std::vector<std::pair<Job, HttpResponse>> finished_;
};

HttpClient::HttpClient()
    : pending_(std::make_shared<PendingMap>()), exchanges_(std::make_shared<Exchanges>(pending_)) {}

HttpClient::~HttpClient() {
  Shutdown();
  linkHook_.Dispose();
  driveHook_.Dispose();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  if (!exchanges_) {
    return Task<HttpResponse>::FromResult(Failure(HttpResponse::Outcome::Aborted, "the HTTP client is shut down"));
  }
  std::shared_ptr<RuntimeLink> link = LinkToCurrentRuntime();
  ForgetDeadRuntimes();
  const uint64_t id = nextId_++;
  TaskSource<HttpResponse> source;
  pending_->emplace(id, Pending{source, link});
  exchanges_->Start(Exchanges::Job{id, std::move(request), std::move(link)});
  Runtime::Instance().WakeWithin(0);
  return source.GetTask();
}

size_t HttpClient::InFlight() const {
  return static_cast<size_t>(
      std::count_if(pending_->begin(), pending_->end(), [](const auto& entry) { return entry.second.link->Alive(); }));
}

bool HttpClient::WaitForAnswer(double maxSeconds) { return exchanges_ && exchanges_->Wait(maxSeconds); }

void HttpClient::Shutdown() {
  if (!exchanges_) return;
  std::vector<Exchanges::Job> unfinished = exchanges_->Stop();
  exchanges_.reset();
  for (const Exchanges::Job& job : unfinished) {
    Exchanges::Post(pending_, job, Failure(HttpResponse::Outcome::Aborted, "the HTTP client was shut down"));
  }
  ForgetDeadRuntimes();
}

std::shared_ptr<RuntimeLink> HttpClient::LinkToCurrentRuntime() {
  Runtime& runtime = Runtime::Instance();
  if (link_ && link_->Is(&runtime)) return link_;
  // A hook of an earlier runtime that still lives stays there, since its exchanges may still complete.
  link_ = RuntimeLink::Attach(runtime, linkHook_);
  // Transfers move only in frames, so a frame loop that sleeps when idle keeps its frames coming while any is
  // on the wire.
  driveHook_ =
      runtime.AddFrameHook(Runtime::FramePhase::Early, [&runtime, weak = std::weak_ptr<Exchanges>(exchanges_)] {
        if (auto exchanges = weak.lock(); exchanges && exchanges->Drive()) runtime.WakeWithin(0);
      });
  return link_;
}

// Exchanges of a runtime that is gone can never complete; their tasks are let go.
void HttpClient::ForgetDeadRuntimes() {
  std::erase_if(*pending_, [](const auto& entry) { return !entry.second.link->Alive(); });
}

}  // namespace platform
