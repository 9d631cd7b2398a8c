/*
 * Runs the HTTP client against a real loopback server and checks both what the server received and
 * what the caller gets back. Server handlers run on their own threads and store each request under
 * a mutex, while the client moves only when the fixture ticks a runtime driven by a manual clock.
 * A test therefore sends, runs frames until the task completes, and then reads the server's
 * records. Socket helpers supply the two connection failures a working server cannot produce: a
 * refused port and a listener that never answers.
 */
#include "platform/http/http_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Outcome = HttpResponse::Outcome;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Real-time bound on the waits for another thread or for the network, so a broken exchange fails
// its test instead of hanging the run.
constexpr auto kPatience = 10s;

// What the server saw of one request.
struct Seen {
  // The defaulted equality lets a whole list of parts be compared at once, so a missing, extra or
  // reordered part fails the test.
  struct Part {
    std::string name, fileName, contentType, content;
    bool operator==(const Part&) const = default;
  };
  std::string method, path, target, body;
  httplib::Headers headers;
  std::vector<Part> parts;
  // The client's end of the connection. Two requests with the same port came over the same kept
  // connection.
  int remotePort = 0;

  // The marker for an absent header keeps it apart from one sent with an empty value. Names match
  // in any letter case, and of several headers with one name only one is returned, so duplicates
  // have to be counted separately.
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "<none>" : it->second;
  }
  // The body read as a URL-encoded form, in the order sent.
  Fields Form() const {
    Fields out;
    // Without this an empty body would give one field with an empty name and value.
    if (body.empty()) return out;
    size_t start = 0;
    for (;;) {
      size_t end = body.find('&', start);
      // For "a=1&b=" the first round takes "a=1" and moves start to 4. The second finds no further
      // '&', takes "b=" to the end and yields an empty value.
      std::string pair = body.substr(start, end == body.npos ? body.npos : end - start);
      size_t eq = pair.find('=');
      // Splitting comes before decoding, so an encoded '&' or '=' inside a value cannot be taken
      // for a separator. The true argument also turns '+' into a blank, so a literal plus survives
      // only if it was sent as %2B.
      out.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                       eq == pair.npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
      if (end == body.npos) return out;
      start = end + 1;
    }
  }
};

// A loopback server that records what it receives. "/hold" answers only once it is released.
class TestServer {
 public:
  // Routes are registered before the listening thread starts, and the constructor returns once the
  // server runs or the patience is used up.
  TestServer() {
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      Record(req, {});
      res.set_content("ok", "text/plain");
    };
    // The second pattern needs a slash after "record", so the bare path has its own.
    for (const char* pattern : {"/record", "/record/.*"}) {
      server_.Get(pattern, record);
      server_.Post(pattern, record);
      server_.Put(pattern, record);
      server_.Delete(pattern, record);
    }
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req, {});
      res.set_content(req.body, "text/plain");
    });
    // With a content reader the handler pulls the body itself, so the recorded body stays empty
    // here and the content is found in the parts.
    server_.Post("/parts",
                 [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                   std::vector<Seen::Part> parts;
                   // The first callback opens a part and the second may run several times for it,
                   // so content is appended to the part opened last.
                   read(
                       [&](const httplib::MultipartFormData& header) {
                         parts.push_back({header.name, header.filename, header.content_type, ""});
                         return true;
                       },
                       [&](const char* data, size_t n) {
                         parts.back().content.append(data, n);
                         return true;
                       });
                   Record(req, std::move(parts));
                   res.set_content("ok", "text/plain");
                 });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("{\"code\":" + std::string(req.matches[1]) + "}", "application/json");
    });
    // Promises a longer body than it sends, then closes the connection.
    server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Declares 100 bytes, writes 6 and returns false to cancel. The client has by then seen a
      // status line but can never get the full body.
      res.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("{\"id\":", 6);
        return false;
      });
    });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/record"); });
    server_.Get("/hold", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req, {});
      // Taken only after Record has returned, because Record locks the same mutex and it is not
      // recursive.
      std::unique_lock lock(mutex_);
      // Announced before the wait, so a test can tell that the request has arrived while its
      // answer is still held back. The wait gives up the mutex, which lets the test thread read
      // the count.
      ++held_;
      changed_.notify_all();
      changed_.wait_for(lock, kPatience, [this] { return released_; });
      ++answeredHeld_;
      changed_.notify_all();
      res.set_content("late", "text/plain");
    });
    // The port is bound on this thread, before listening starts, so port_ is set by the time Url
    // can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         !server_.is_running() && std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(1ms);
    }
  }

  ~TestServer() {
    // Release comes first: stopping waits for running handlers, and one still held would delay the
    // join until its own wait ran out.
    Release();
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Returns a copy made under the lock, since handlers may append to the list while a test is
  // reading it.
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  int held() const {
    std::lock_guard lock(mutex_);
    return held_;
  }
  bool WaitUntilHeldAnswered(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return answeredHeld_ >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    // Never reset, so a "/hold" request that arrives after the release is answered without
    // waiting.
    released_ = true;
    changed_.notify_all();
  }

 private:
  void Record(const httplib::Request& req, std::vector<Seen::Part> parts) {
    httplib::Headers headers = req.headers;
    // The server's own notes on the connection, not headers that were sent.
    for (const char* note : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) headers.erase(note);
    std::lock_guard lock(mutex_);
    // Filled by position, so the order here must follow the order in which Seen declares its
    // fields.
    seen_.push_back({req.method, req.path, req.target, req.body, headers, std::move(parts), req.remote_port});
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  // Guards seen_, the two counters and released_, which handler threads and the test thread share.
  // It is mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Seen> seen_;
  int held_ = 0;
  int answeredHeld_ = 0;
  bool released_ = false;
};

// A loopback port nobody listens on: bound once, then closed.
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in addr is still zero, which asks the kernel to choose a free one. getsockname then
  // reads back which it chose.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// A listener whose queue of pending connections is full and which never accepts, so a new
// connection attempt gets no answer at all (the kernel drops its handshake).
class FullListener {
 public:
  FullListener() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // Linux still queues one connection with a backlog of zero, which is why connections have to
    // be made to fill it.
    listen(listener_, 0);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    for (int& fd : fillers_) {
      fd = socket(AF_INET, SOCK_STREAM, 0);
      // Non-blocking, because a connect whose handshake is dropped would otherwise stall the
      // constructor.
      fcntl(fd, F_SETFL, O_NONBLOCK);
      connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    std::this_thread::sleep_for(20ms);  // let the fillers' handshakes land in the queue
  }
  ~FullListener() {
    for (int fd : fillers_) close(fd);
    close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int fillers_[2] = {-1, -1};
  int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
 protected:
  // The raw pointer is kept so tests can advance the clock, but the runtime owns it. clock_ must
  // stay declared before runtime_, whose initializer reads it.
  HttpClientTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}

  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
    // The manual clock moves only the runtime's time. curl's time-outs and the server's threads
    // run on real time, so the pause lets them progress and keeps the loop from spinning.
    std::this_thread::sleep_for(1ms);
  }

  // Exchanges move on only in frames: frames run while the server's side catches up.
  bool FramesUntil(const std::function<bool()>& done) {
    // The condition is tested before the first frame, so one that already holds runs no frame at
    // all.
    for (auto deadline = std::chrono::steady_clock::now() + kPatience; !done(); Frame()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
  }

  HttpResponse Await(const Task<HttpResponse>& task) {
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         !task.IsCompleted() && std::chrono::steady_clock::now() < deadline;) {
      Frame();
    }
    if (!task.IsCompleted()) {
      // Recorded as a non-fatal failure because the fatal assertions cannot be used in a function
      // that returns a value. The caller goes on with a default response.
      ADD_FAILURE() << "the exchange never completed";
      return {};
    }
    return task.Result();
  }

  HttpRequest Request(std::string method, const std::string& path, Fields form = {}) {
    HttpRequest r;
    r.method = std::move(method);
    r.url = server_.Url(path);
    r.form = std::move(form);
    // Shorter than kPatience, so a stuck exchange normally ends as a time-out with its own error
    // text before Await gives up.
    r.timeoutSeconds = 5;
    return r;
  }

  // Meant to be called after the exchange was awaited: the handlers record a request before they
  // answer it, so its entry is then in the list.
  Seen LastSeen() {
    auto seen = server_.seen();
    if (seen.empty()) {
      ADD_FAILURE() << "the server saw no request";
      return {};
    }
    return seen.back();
  }

  // Members are destroyed in reverse order: the client goes while its runtime still lives, and the
  // server goes last.
  TestServer server_;
  ManualClock* clock_;
  Runtime runtime_;
  HttpClient client_;
};

TEST_F(HttpClientTest, FormFieldsArriveInOrderWithTheirValues) {
  // The symbols value holds the form syntax itself. It travels as a%26b%3Dc%2Bd%20%2525%20%2F%3F,
  // so its literal "%25" must come back as "%25" and not as "%".
  const Fields form = {
      {"world_key", "7"}, {"title", "첫 번째 이야기"}, {"memo", ""}, {"symbols", "a&b=c+d %25 /?"}, {"이름", "값"}};
  HttpResponse r = Await(client_.Send(Request("POST", "/record", form)));
  ASSERT_EQ(r.outcome, Outcome::Response) << r.error;
  Seen seen = LastSeen();
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen.Form(), form);
}

TEST_F(HttpClientTest, MethodsArriveWithTheirBodies) {
  struct Case {
    const char* method;
    Fields form;
    // The expected bytes on the wire. Each of the two Korean letters in the DELETE case is three
    // UTF-8 bytes, hence six escapes.
    std::string body;
  } cases[] = {
      {"GET", {}, ""},    {"DELETE", {{"q", "검색"}}, "q=%EA%B2%80%EC%83%89"},
      {"POST", {}, ""},   {"PUT", {{"a", "1"}, {"b", "2"}}, "a=1&b=2"},
      {"DELETE", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.form.size()) + " fields");
    HttpResponse r = Await(client_.Send(Request(c.method, "/record", c.form)));
    ASSERT_EQ(r.outcome, Outcome::Response) << r.error;
    Seen seen = LastSeen();
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.target, "/record");  // nothing is put into a query string
    EXPECT_EQ(seen.body, c.body);
    // POST is left out because it is sent with a body even when there are no fields, and so
    // carries a Content-Length of 0.
    if (c.form.empty() && std::string(c.method) != "POST") {
      EXPECT_FALSE(seen.headers.count("Content-Length") || seen.headers.count("Transfer-Encoding"));
    }
  }
}

TEST_F(HttpClientTest, RawBodyIsSentAsItStandsUnderTheCallersContentType) {
  const std::string json = R"({"prompt":"은빛 머리 소녀 & 고양이","lang":"ko"})";
  HttpRequest request = Request("POST", "/record");
  request.headers = {{"Content-Type", "application/json"}};
  request.body = json;
  ASSERT_EQ(Await(client_.Send(request)).outcome, Outcome::Response);
  Seen seen = LastSeen();
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.body, json);

  const size_t before = server_.seen().size();
  // The raw body from the first request is still set, so this one has both kinds. The client
  // refuses it before creating a transfer, which is why the server's count must not move.
  request.form = {{"a", "1"}};
  HttpResponse mixed = Await(client_.Send(request));
  EXPECT_EQ(mixed.outcome, Outcome::Error);
  EXPECT_EQ(server_.seen().size(), before) << "a raw body with form fields reached the server";
}

TEST_F(HttpClientTest, BodyCutShortIsAFailureThatSaysAnAnswerHadBegun) {
  HttpResponse cut = Await(client_.Send(Request("GET", "/cut")));
  EXPECT_EQ(cut.outcome, Outcome::Error);
  // The partial flag comes from the status code: "/cut" delivered one before breaking off, while
  // the refused connection below never did.
  EXPECT_TRUE(cut.partial) << cut.error;
  HttpRequest refused = Request("GET", "/record");
  refused.url = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  HttpResponse none = Await(client_.Send(refused));
  EXPECT_EQ(none.outcome, Outcome::Error);
  EXPECT_FALSE(none.partial);
}

TEST_F(HttpClientTest, SendsOnlyTheGivenHeaders) {
  struct Case {
    const char* name;
    Fields headers;
  } cases[] = {
      {"none", {}},
      {"token and accept", {{"Authorization", "Bearer tok.en"}, {"Accept", "application/json"}}},
      {"custom", {{"X-Device", "기기-1"}}},
  };
  // What the protocol itself needs for a POST with a body.
  const std::set<std::string> framing = {"Host", "Content-Length", "Content-Type"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = Request("POST", "/record", {{"a", "1"}});
    request.headers = c.headers;
    ASSERT_EQ(Await(client_.Send(request)).outcome, Outcome::Response);
    Seen seen = LastSeen();
    for (const auto& [name, value] : c.headers) EXPECT_EQ(seen.Header(name), value) << name;
    // Goes the other way round from the loop above, looking for headers nobody asked for. An
    // "Accept" or "Expect" added by curl itself would fail here.
    for (const auto& [name, value] : seen.headers) {
      bool given = std::any_of(c.headers.begin(), c.headers.end(), [&](const auto& h) { return h.first == name; });
      EXPECT_TRUE(given || framing.count(name)) << "unexpected header " << name;
    }
  }
}

TEST_F(HttpClientTest, MultipartBodiesCarryTheFileAndTheFields) {
  // The explicit length carries the data past the embedded NUL, where a plain C string would stop
  // after eight bytes. The PNG-like bytes show that content is passed on as binary.
  const std::string bytes("\x89PNG\r\n\x1a\n\0\xff 그림", 16);
  struct Case {
    const char* name;
    bool withFile;
    std::vector<Seen::Part> parts;
  } cases[] = {
      {"file and fields",
       true,
       {{"image", "cover.png", "image/png", bytes}, {"title", "", "", "표지 그림"}, {"n", "", "", "1"}}},
      {"fields only", false, {{"title", "", "", "표지 그림"}, {"n", "", "", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = Request("POST", "/parts", {{"title", "표지 그림"}, {"n", "1"}});
    // A file alone would already select multipart, so the flag matters in the case with fields
    // only.
    request.multipart = true;
    // A bare multipart type from the caller must give way to one that names the boundary.
    request.headers = {{"Content-Type", "multipart/form-data"}, {"Authorization", "Bearer t"}};
    if (c.withFile) request.file = HttpRequest::FilePart{"image", "cover.png", "image/png", bytes};
    HttpResponse r = Await(client_.Send(request));
    ASSERT_EQ(r.outcome, Outcome::Response) << r.error;
    Seen seen = LastSeen();
    // Compares order too: the file part comes first although the request lists its fields
    // separately, then the fields as given.
    EXPECT_EQ(seen.parts, c.parts);
    EXPECT_EQ(seen.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u)
        << seen.Header("Content-Type");
    // The headers are a multimap, so a caller's Content-Type sent next to curl's own would count
    // as two.
    EXPECT_EQ(seen.headers.count("Content-Type"), 1u);
    EXPECT_EQ(seen.Header("Authorization"), "Bearer t");
  }
}

TEST_F(HttpClientTest, EveryStatusIsAResponseWithBodyAndReason) {
  struct Case {
    const char* path;
    int status;
    const char* body;
    const char* reason;
  } cases[] = {
      {"/status/200", 200, "{\"code\":200}", "OK"},
      {"/status/404", 404, "{\"code\":404}", "Not Found"},
      {"/status/500", 500, "{\"code\":500}", "Internal Server Error"},
      {"/empty", 200, "", "OK"},
      {"/moved", 302, "", "Found"},  // redirects are not followed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpResponse r = Await(client_.Send(Request("GET", c.path)));
    EXPECT_EQ(r.outcome, Outcome::Response) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.reason, c.reason);
  }
  // "/record" is where "/moved" points, and it records its visitors, while the other paths in this
  // test record nothing.
  for (const Seen& s : server_.seen()) EXPECT_NE(s.path, "/record") << "followed a redirect";
}

TEST_F(HttpClientTest, AddressIsTakenAsGivenUpToItsTrailingBlank) {
  ASSERT_EQ(Await(client_.Send(Request("POST", "/record/worldlikeclick "))).outcome, Outcome::Response);
  // The blank travels as %20, since curl refuses it raw, and the server decodes the path back to
  // the original.
  EXPECT_EQ(LastSeen().path, "/record/worldlikeclick ");
}

TEST_F(HttpClientTest, FailuresAreToldApart) {
  FullListener full;
  const int freePort = FreePort();
  struct Case {
    const char* name;
    std::function<void(HttpRequest&)> change;
    Outcome outcome;
  } cases[] = {
      {"server answers too late", [&](HttpRequest& r) { r.url = server_.Url("/hold"); }, Outcome::TimedOut},
      // Loopback refuses at once, so a closed port is an error, not a connection time-out.
      {"port refused", [&](HttpRequest& r) { r.url = "http://127.0.0.1:" + std::to_string(freePort) + "/"; },
       Outcome::Error},
      {"connection never accepted",
       [&](HttpRequest& r) { r.url = "http://127.0.0.1:" + std::to_string(full.port()) + "/"; },
       Outcome::ConnectionTimedOut},
      {"address not a URL", [](HttpRequest& r) { r.url = "::not a url::"; }, Outcome::Error},
      {"scheme other than http", [](HttpRequest& r) { r.url = "file:///etc/hostname"; }, Outcome::Error},
      {"line break in an address", [&](HttpRequest& r) { r.url += "\r\nX-Evil: 1"; }, Outcome::Error},
      {"line break in a header",
       [](HttpRequest& r) {
         r.headers = {{"Authorization", "a\r\nX-Evil: 1"}};
       },
       Outcome::Error},
      {"method with a blank", [](HttpRequest& r) { r.method = "GET /x"; }, Outcome::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = Request("GET", "/record");
    // Limits both the connection and the whole exchange to half a second. Which time-out is
    // reported then depends on whether a connection had been made when it struck.
    request.timeoutSeconds = 0.5;
    c.change(request);
    const size_t before = server_.seen().size();
    HttpResponse r = Await(client_.Send(request));
    // Compares the names, so a mismatch prints readable words instead of enum values.
    EXPECT_EQ(OutcomeName(r.outcome), OutcomeName(c.outcome)) << r.error;
    EXPECT_FALSE(r.error.empty());
    // The time-out cases are left out because a request to "/hold" does reach the server and is
    // recorded.
    if (c.outcome == Outcome::Error) {
      EXPECT_EQ(server_.seen().size(), before) << "a bad request reached the server";
    }
  }
}

TEST_F(HttpClientTest, SequentialExchangesShareOneConnectionAndKeepTheirOrder) {
  std::vector<std::string> bodies;
  for (int i = 0; i < 4; ++i) {
    HttpResponse r = Await(client_.Send(Request("POST", "/echo", {{"n", std::to_string(i)}})));
    ASSERT_EQ(r.outcome, Outcome::Response) << r.error;
    bodies.push_back(r.body);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"n=0", "n=1", "n=2", "n=3"}));
  // A new connection would come from another client port, so a single distinct port means that the
  // four exchanges reused one.
  std::set<int> ports;
  for (const Seen& s : server_.seen()) ports.insert(s.remotePort);
  EXPECT_EQ(ports.size(), 1u) << "a new connection was opened for a later exchange";
}

TEST_F(HttpClientTest, ConcurrentExchangesEachCompleteOnceWithTheirOwnAnswer) {
  // Well above the limit of six connections per host, so many exchanges must queue for one and
  // answers could get mixed up if they were matched wrongly.
  constexpr int kExchanges = 50;
  std::vector<Task<HttpResponse>> tasks;
  std::vector<int> completions(kExchanges, 0);
  for (int i = 0; i < kExchanges; ++i) {
    tasks.push_back(client_.Send(Request("POST", "/echo", {{"n", std::to_string(i)}})));
    tasks.back().Then([&completions, i](const HttpResponse&) { ++completions[i]; });
  }
  // Holds even if an answer has already arrived, because tasks complete only in a frame and none
  // has run yet.
  EXPECT_EQ(client_.InFlight(), static_cast<size_t>(kExchanges));
  for (const auto& task : tasks) Await(task);
  // Extra frames after the last answer, so that a second completion of the same task would show up
  // in the counts.
  for (int i = 0; i < 5; ++i) Frame();
  for (int i = 0; i < kExchanges; ++i) {
    ASSERT_TRUE(tasks[i].IsCompleted());
    EXPECT_EQ(tasks[i].Result().body, "n=" + std::to_string(i));
  }
  EXPECT_EQ(completions, std::vector<int>(kExchanges, 1));
  EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(HttpClientTest, CompletionsArriveOnlyInTheMainLoop) {
  Task<HttpResponse> task = client_.Send(Request("POST", "/echo", {{"a", "1"}}));
  // count() gives 10, which WaitForAnswer reads as seconds. Changing kPatience to another unit
  // would change this wait. The call moves the transfer on but leaves the completion to the next
  // frame.
  ASSERT_TRUE(client_.WaitForAnswer(kPatience.count())) << "the answer never came";
  EXPECT_EQ(server_.seen().size(), 1u);
  EXPECT_FALSE(task.IsCompleted()) << "completed without a frame";
  EXPECT_EQ(Await(task).body, "a=1");
}

TEST_F(HttpClientTest, ShutdownAbortsTheExchangeInFlight) {
  Task<HttpResponse> held = client_.Send(Request("GET", "/hold"));
  // Makes sure the request is on the wire and unanswered, so that Shutdown has a running exchange
  // to end.
  ASSERT_TRUE(FramesUntil([&] { return server_.held() >= 1; }));
  client_.Shutdown();
  HttpResponse r = Await(held);
  EXPECT_EQ(r.outcome, Outcome::Aborted);
  EXPECT_EQ(client_.InFlight(), 0u);

  Task<HttpResponse> late = client_.Send(Request("GET", "/record"));
  // No frame runs before this check: after Shutdown, Send returns a task that is already
  // completed.
  ASSERT_TRUE(late.IsCompleted());
  EXPECT_EQ(late.Result().outcome, Outcome::Aborted);
}

TEST_F(HttpClientTest, CompletionForADestroyedRuntimeIsDropped) {
  Task<HttpResponse> orphan;
  {
    // While it lives this is the current runtime, so Send ties the exchange to it and not to the
    // fixture's.
    Runtime inner(std::make_unique<ManualClock>());
    orphan = client_.Send(Request("GET", "/hold"));
    // Frame ticks only the fixture's runtime, so the condition itself ticks the inner one, whose
    // frames move this exchange.
    ASSERT_TRUE(FramesUntil([&] {
      inner.Tick();
      return server_.held() >= 1;
    }));
    EXPECT_EQ(client_.InFlight(), 1u);
  }
  // The count skips entries whose runtime is gone, so it drops at once. The entry itself is erased
  // by the next Send.
  EXPECT_EQ(client_.InFlight(), 0u);
  server_.Release();
  ASSERT_TRUE(server_.WaitUntilHeldAnswered(1));
  // The orphan's answer is in; the frames below read it with no runtime to complete it in.

  HttpResponse r = Await(client_.Send(Request("GET", "/record")));
  EXPECT_EQ(r.outcome, Outcome::Response);
  // Its completion source was let go with the dead runtime, so the task stays open for good and no
  // callback runs.
  EXPECT_FALSE(orphan.IsCompleted());
}

}  // namespace
}  // namespace platform
