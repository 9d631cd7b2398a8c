/*
 * Runs an HTTP server inside the process that plays an AI image service: orders become numbered
 * tasks, and later reads work out a task's state from its plan and a controllable clock. Answer
 * takes the GET and POST requests, records them, applies a matching fault if there is one, and
 * otherwise passes them to Serve or, for pictures, on to ServePicture. Server threads and the
 * controlling thread share the tasks, faults, clock and request log under one mutex. Start must
 * finish before baseUrl is of use, and Stop wakes held requests before it joins the listener
 * thread. The outer class only forwards to Impl.
 */
#include "backend/server/ardeo_stand_in.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "platform/image/image_encoder.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// An idle kept-alive connection is closed after this many seconds, which frees the httplib worker
// thread it occupies.
constexpr time_t kKeepAliveSeconds = 2;
// 1 MiB. httplib refuses a larger body itself with 413, so such a request never reaches Answer and
// is not recorded.
constexpr size_t kMaxBodyBytes = 1u << 20;
constexpr double kMaxDelaySeconds = 600;
constexpr int kPictureSide = 64;
// Starts with "<", so a JSON parser rejects it at the first character.
constexpr std::string_view kJunkBody = "<html><body>서비스 점검 중입니다.</body></html>";
// Sent with status 200 and type image/png, so a client notices only by looking at the bytes.
constexpr std::string_view kBrokenPicture = "이 파일은 그림이 아닙니다";

// The contains check has to come first: operator[] on a const json has undefined behaviour for a
// missing key.
bool IsText(const json& j, const char* key) { return j.contains(key) && j[key].is_string(); }

// An empty array passes, for texts and numbers alike. Integers and fractions both count as
// numbers, so [1.0, 2] is accepted.
bool IsListOf(const json& j, const char* key, bool numbers) {
  if (!j.contains(key) || !j[key].is_array()) return false;
  for (const json& e : j[key])
    if (numbers ? !e.is_number() : !e.is_string()) return false;
  return true;
}

// Why an order is not the service's form, or nothing.
std::string OrderProblem(const std::string& path, const std::string& body) {
  // With exceptions switched off, a syntax error comes back as a discarded value instead of
  // throwing inside the request handler.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return "body is not a JSON object";
  if (path == "/drawing") {
    if (!IsText(j, "style") || !IsText(j, "gender") || !IsText(j, "lang")) return "style, gender and lang are texts";
    if (!IsListOf(j, "template_keys", false) || !IsListOf(j, "template_multipliers", true))
      return "template_keys are texts and template_multipliers numbers";
    // Two keys with two multipliers pass, as do two empty lists; one key with no multiplier is
    // refused.
    if (j["template_keys"].size() != j["template_multipliers"].size()) return "one multiplier per template key";
    return {};
  }
  if (path == "/prompt-drawing") {
    if (!IsText(j, "style") || !IsText(j, "prompt") || !IsText(j, "rating") || !IsText(j, "lang"))
      return "style, prompt, rating and lang are texts";
    // A prompt of only spaces, tabs and line breaks counts as empty, so "  " is refused.
    if (j["prompt"].get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos) return "prompt is empty";
    const std::string rating = j["rating"].get<std::string>();
    if (rating != "safe" && rating != "free") return "rating is safe or free";
    return {};
  }
  // Serve calls this for three paths only, so what is left here is "/upscaling".
  if (!IsText(j, "image_url")) return "image_url is a text";
  return {};
}

std::string Detail(const std::string& why) { return json{{"detail", why}}.dump(); }

}  // namespace

// Holds all the state. Methods whose name ends in Locked, and TakeFault, expect the caller to hold
// mutex_; the mutex is not recursive, so they must not call the public methods that lock it.
class ArdeoStandIn::Impl {
 public:
  explicit Impl(Options options) : options_(std::move(options)), start_(Clock::now()) {}
  ~Impl() { Stop(); }

  // May be called again after Stop: tasks, ids, faults, the request log and the clock carry over.
  // A throw leaves server_ null, so a failed start can be retried. Start and Stop use server_ and
  // thread_ without the mutex and must not run at the same time.
  void Start() {
    if (server_) throw std::logic_error("the AI image stand-in is already started");
    if (options_.key.empty()) throw std::runtime_error("AI image stand-in: no key is set");
    auto server = std::make_unique<httplib::Server>();
    // Replaces httplib's default socket options. SO_REUSEADDR lets a restart bind a fixed port
    // while old connections linger in TIME_WAIT.
    server->set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->set_keep_alive_timeout(kKeepAliveSeconds);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(kMaxBodyBytes);
    auto handle = [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); };
    // [\s\S] also matches line breaks, which "." would not, so odd paths still reach Answer and
    // get logged. Methods such as PUT have no handler here and get httplib's own answer.
    server->Get(R"([\s\S]*)", handle);
    server->Post(R"([\s\S]*)", handle);
    int port = options_.port == 0 ? server->bind_to_any_port(options_.host)
                                  : (server->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port <= 0)
      throw std::runtime_error("AI image stand-in: cannot listen on " + options_.host + ":" +
                               std::to_string(options_.port));
    {
      // Set before the listener runs, because the first request may already need baseUrl_ for
      // picture links and would get 503 from a held fault if stopping_ were still true.
      std::lock_guard lock(mutex_);
      stopping_ = false;
      baseUrl_ = "http://" + options_.host + ":" + std::to_string(port);
    }
    // The thread needs a pointer that stays good when the unique_ptr is moved into server_ below.
    httplib::Server* raw = server.get();
    // Start returns only once the accept loop runs, so a later Stop has a running server to stop.
    // The flag ends that wait if listening fails at once; it is reset here because a previous run
    // left it true.
    listenerDone_ = false;
    thread_ = std::thread([this, raw] {
      raw->listen_after_bind();
      listenerDone_ = true;
    });
    while (!raw->is_running() && !listenerDone_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_ = std::move(server);
  }

  void Stop() {
    // Makes a second Stop, or the destructor after an explicit Stop, do nothing.
    if (!server_) return;
    {
      // The order matters: handlers held in Wait must see stopping_ and be notified before the
      // server stops, because the listener thread ends only after its workers do. Otherwise the
      // join would hang on a stalled request.
      std::lock_guard lock(mutex_);
      stopping_ = true;
      baseUrl_.clear();
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
    server_.reset();
  }

  std::string baseUrl() const {
    std::lock_guard lock(mutex_);
    return baseUrl_;
  }

  double Now() const {
    std::lock_guard lock(mutex_);
    return NowLocked();
  }
  // Zero and negative steps are ignored, so the clock never runs backwards through this call.
  void Advance(double seconds) {
    std::lock_guard lock(mutex_);
    if (seconds > 0) stepped_ += seconds;
  }

  void SetNextTasks(TaskPlan plan) {
    std::lock_guard lock(mutex_);
    next_ = std::move(plan);
  }
  // The order time stays, so the new plan's secondsToDone still counts from the original order. A
  // finished task can return to "waiting" if the new duration has not yet passed.
  bool SetTask(int id, TaskPlan plan) {
    std::lock_guard lock(mutex_);
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return false;
    it->second.plan = std::move(plan);
    return true;
  }
  std::optional<TaskView> FindTask(int id) const {
    std::lock_guard lock(mutex_);
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return std::nullopt;
    TaskView view{id, it->second.upscaling, StatusLocked(it->second), {}};
    if (view.status == "done" && !view.upscaling) view.image_urls = PictureUrlsLocked(id, it->second);
    return view;
  }
  int LastTaskId() const {
    std::lock_guard lock(mutex_);
    return nextId_ - 1;
  }

  // Setting a route again replaces its fault together with the remaining count.
  void SetFault(const std::string& route, RouteFault fault) {
    std::lock_guard lock(mutex_);
    faults_[route] = std::move(fault);
  }
  void ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
  }
  int StalledCount() const {
    std::lock_guard lock(mutex_);
    return stalled_;
  }
  // Counts releases instead of setting a flag, so only requests already stalled are let go; one
  // that stalls later waits for the next call.
  void ReleaseStalled() {
    {
      std::lock_guard lock(mutex_);
      ++releases_;
    }
    changed_.notify_all();
  }

  std::vector<Received> Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  void ClearRequests() {
    std::lock_guard lock(mutex_);
    received_.clear();
  }
  // Runs on a server thread, and several may call it at once, so the listener must do its own
  // locking.
  void OnAnswered(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(mutex_);
    onAnswered_ = std::move(listener);
  }

 private:
  struct Task {
    TaskPlan plan;
    double orderedAt = 0;
    bool upscaling = false;
  };

  // Real time counts from construction, not from Start, and Advance adds to it. At a scale of 60,
  // two real seconds plus Advance(5) give 125.
  double NowLocked() const {
    if (options_.realTimeScale <= 0) return stepped_;
    return stepped_ + std::chrono::duration<double>(Clock::now() - start_).count() * options_.realTimeScale;
  }
  // Numbers start at 1: task 3 with two pictures yields ".../images/3/1.png" and
  // ".../images/3/2.png". Zero pictures gives an empty list.
  std::vector<std::string> PictureUrlsLocked(int id, const Task& task) const {
    std::vector<std::string> urls;
    const std::string base = baseUrl_ + "/images/" + std::to_string(id) + "/";
    for (int n = 1; n <= task.plan.pictures; ++n) urls.push_back(base + std::to_string(n) + ".png");
    return urls;
  }
  // Worked out on every read, with no timer behind it. A task ordered at 10 with secondsToDone 30
  // waits at 39.5 and has its final status at exactly 40.
  std::string StatusLocked(const Task& task) const {
    return NowLocked() < task.orderedAt + task.plan.secondsToDone ? "waiting" : task.plan.finalStatus;
  }

  // The fault for this request, counted; none when no route names it.
  std::optional<RouteFault> TakeFault(const std::string& route) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
      const std::string& key = it->first;
      const bool matches = key == route || (key.ends_with('*') && route.starts_with(key.substr(0, key.size() - 1)));
      if (!matches || it->second.times == 0) continue;
      RouteFault fault = it->second;
      if (it->second.times > 0) --it->second.times;
      return fault;
    }
    return std::nullopt;
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string route = request.method + " " + request.path;
    std::optional<RouteFault> fault;
    std::function<void(const std::string&)> listener;
    {
      std::lock_guard lock(mutex_);
      received_.push_back({request.method, request.path, request.get_header_value("Authorization"),
                           request.get_header_value("Content-Type"), request.body});
      fault = TakeFault(route);
      listener = onAnswered_;
    }
    // A request cut short by Stop gets 503 and no listener line, though it is already in the log.
    if (fault && !Wait(*fault)) {
      response.status = 503;
      return;
    }
    if (fault && fault->kind == RouteFault::Status) {
      response.status = fault->status;
      response.set_content(fault->body, "application/json");
    } else if (fault && fault->kind == RouteFault::Junk) {
      response.status = 200;
      response.set_content(std::string(kJunkBody), "text/html; charset=utf-8");
    } else if (fault && fault->kind == RouteFault::Cut) {
      const std::string whole = R"({"id":1,"status":"waiting","waiting_count":0})";
      response.status = 200;
      // Announces 45 bytes, writes 22, then returns false so that httplib drops the connection.
      // The text is captured by value because the provider runs after Answer has returned.
      response.set_content_provider(whole.size(), "application/json", [whole](size_t, size_t, httplib::DataSink& sink) {
        sink.write(whole.data(), whole.size() / 2);
        return false;
      });
    } else {
      Serve(request, response);
    }
    // Called before httplib sends the response, so a client that has its answer can count on the
    // line having been reported.
    if (listener) listener("ardeo-service " + route + " " + std::to_string(response.status));
  }

  // Holds the request as the fault says; false when the stand-in stops meanwhile.
  bool Wait(const RouteFault& fault) {
    std::unique_lock lock(mutex_);
    if (fault.kind == RouteFault::Delay) {
      // Clamped to between 0 and 600 real seconds; Stop ends the wait early.
      const auto wait = std::chrono::duration<double>(std::min(std::max(fault.delaySeconds, 0.0), kMaxDelaySeconds));
      changed_.wait_for(lock, wait, [this] { return stopping_; });
    } else if (fault.kind == RouteFault::Stall) {
      // The count is read and stalled_ raised under one lock, so a test that sees StalledCount
      // rise and then calls ReleaseStalled is certain to free this request.
      const int release = releases_;
      ++stalled_;
      changed_.wait(lock, [&] { return stopping_ || releases_ != release; });
      --stalled_;
    }
    return !stopping_;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    // Must stay above the lock, since ServePicture takes mutex_ itself. Picture requests are
    // answered without a key.
    if (path.starts_with("/images/")) return ServePicture(path, response);
    auto answer = [&](int status, const std::string& body) {
      response.status = status;
      response.set_content(body, "application/json");
    };
    if (request.get_header_value("Authorization") != options_.key) return answer(401, Detail("invalid key"));
    std::lock_guard lock(mutex_);
    if (request.method == "POST" && (path == "/drawing" || path == "/prompt-drawing" || path == "/upscaling")) {
      if (std::string why = OrderProblem(path, request.body); !why.empty()) return answer(422, Detail(why));
      // A refused order has returned by now, so it uses up no id. The plan is copied into the
      // task, and a later SetNextTasks leaves it alone.
      const int id = nextId_++;
      tasks_[id] = Task{next_, NowLocked(), path == "/upscaling"};
      return answer(200, json{{"id", id}}.dump());
    }
    const bool drawing = path.starts_with("/drawing/");
    if (request.method == "GET" && (drawing || path.starts_with("/upscaling/"))) {
      // For "/drawing/42" the second slash is at index 8, leaving "42".
      const std::string number = path.substr(path.find('/', 1) + 1);
      // end() stands for "not found", so a malformed number and an unknown id share the 404 below.
      // At most nine digits are let through, which fits an int and keeps stoi from throwing.
      auto it = tasks_.end();
      if (!number.empty() && number.size() < 10 && number.find_first_not_of("0123456789") == std::string::npos)
        it = tasks_.find(std::stoi(number));
      // True when the kind of task and the route disagree: a drawing asked for under
      // "/upscaling/", or the reverse.
      if (it == tasks_.end() || it->second.upscaling == drawing) return answer(404, Detail("no such task"));
      const Task& task = it->second;
      const std::string status = StatusLocked(task);
      const std::string base = baseUrl_ + "/images/" + std::to_string(it->first) + "/";
      if (!drawing) {
        return answer(200,
                      json{{"status", status}, {"upscaled_url", status == "done" ? base + "upscaled.png" : ""}}.dump());
      }
      json urls = json::array();
      if (status == "done")
        for (const std::string& url : PictureUrlsLocked(it->first, task)) urls.push_back(url);
      return answer(
          200,
          json{{"status", status}, {"waiting_count", status == "waiting" ? task.plan.queue : 0}, {"image_urls", urls}}
              .dump());
    }
    answer(404, Detail("no such route"));
  }

  // Only the task id picks the picture; the file name after it is not looked at, so a task's links
  // all show the same image, the upscaled one included.
  void ServePicture(const std::string& path, httplib::Response& response) {
    const std::string rest = path.substr(std::string_view("/images/").size());
    const size_t slash = rest.find('/');
    const std::string number = rest.substr(0, slash);
    bool broken = false;
    // Ids start at 1, so 0 finds no task and a malformed path ends in 404.
    int id = 0;
    {
      std::lock_guard lock(mutex_);
      if (slash != std::string::npos && !number.empty() && number.size() < 10 &&
          number.find_first_not_of("0123456789") == std::string::npos)
        id = std::stoi(number);
      auto it = tasks_.find(id);
      if (it == tasks_.end() || StatusLocked(it->second) != "done") {
        response.status = 404;
        return;
      }
      broken = it->second.plan.brokenPicture;
    }
    response.status = 200;
    if (broken) return response.set_content(std::string(kBrokenPicture), "image/png");
    platform::Texture picture;
    picture.width = picture.height = kPictureSide;
    picture.pixels.resize(static_cast<size_t>(kPictureSide) * kPictureSide * 4);
    // Each task its own colour, so that a test can tell whose picture it sees.
    const unsigned char tint[4] = {static_cast<unsigned char>(40 * id % 256), static_cast<unsigned char>(160),
                                   static_cast<unsigned char>(255 - 30 * id % 256), 255};
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = tint[i % 4];
    std::optional<std::string> png = platform::EncodeToPNG(picture);
    if (!png) {
      response.status = 500;
      return;
    }
    response.set_content(*png, "image/png");
  }

  const Options options_;
  const Clock::time_point start_;
  // Guards the members from stopping_ to onAnswered_. Mutable so that const readers can lock it.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  std::string baseUrl_;
  double stepped_ = 0;
  TaskPlan next_;
  std::map<int, Task> tasks_;
  int nextId_ = 1;
  std::map<std::string, RouteFault> faults_;
  int stalled_ = 0;
  int releases_ = 0;
  std::vector<Received> received_;
  std::function<void(const std::string&)> onAnswered_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  // Atomic because the listener thread sets it without taking mutex_.
  std::atomic<bool> listenerDone_{false};
};

ArdeoStandIn::ArdeoStandIn(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
ArdeoStandIn::~ArdeoStandIn() = default;
void ArdeoStandIn::Start() { impl_->Start(); }
void ArdeoStandIn::Stop() { impl_->Stop(); }
std::string ArdeoStandIn::baseUrl() const { return impl_->baseUrl(); }
double ArdeoStandIn::Now() const { return impl_->Now(); }
void ArdeoStandIn::Advance(double seconds) { impl_->Advance(seconds); }
void ArdeoStandIn::SetNextTasks(TaskPlan plan) { impl_->SetNextTasks(std::move(plan)); }
bool ArdeoStandIn::SetTask(int id, TaskPlan plan) { return impl_->SetTask(id, std::move(plan)); }
std::optional<ArdeoStandIn::TaskView> ArdeoStandIn::FindTask(int id) const { return impl_->FindTask(id); }
// The returned function looks the task up afresh at each call, so status and links follow the
// clock. Unknown ids and upscalings both give nullopt.
ArdeoIssuedTasks ArdeoStandIn::DrawingTasks() const {
  return [this](int id) -> std::optional<ArdeoIssuedTask> {
    std::optional<TaskView> task = FindTask(id);
    if (!task || task->upscaling) return std::nullopt;
    return ArdeoIssuedTask{task->status, task->image_urls};
  };
}
int ArdeoStandIn::LastTaskId() const { return impl_->LastTaskId(); }
void ArdeoStandIn::SetFault(const std::string& route, RouteFault fault) { impl_->SetFault(route, std::move(fault)); }
void ArdeoStandIn::ClearFaults() { impl_->ClearFaults(); }
int ArdeoStandIn::StalledCount() const { return impl_->StalledCount(); }
void ArdeoStandIn::ReleaseStalled() { impl_->ReleaseStalled(); }
std::vector<ArdeoStandIn::Received> ArdeoStandIn::Requests() const { return impl_->Requests(); }
void ArdeoStandIn::ClearRequests() { impl_->ClearRequests(); }
void ArdeoStandIn::OnAnswered(std::function<void(const std::string&)> listener) {
  impl_->OnAnswered(std::move(listener));
}

}  // namespace backend
