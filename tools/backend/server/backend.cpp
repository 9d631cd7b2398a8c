/*
 * Runs an HTTP backend inside the process on httplib. Catch-all handlers turn a request into a
 * RecordedRequest, which Answer logs and passes through the replay cache, the fault table and the
 * route table before it writes the reply. The API groups share one set of stores and one main
 * route table, which outlive Stop, so a later Start finds the same state. A second server with its
 * own route table answers the provider pages. Start binds, fills in the addresses and then
 * listens; Stop wakes waiting handlers before it joins the threads.
 */
#include "backend/server/backend.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "backend/api/account_api.h"
#include "backend/api/api_support.h"
#include "backend/api/ardeo_api.h"
#include "backend/api/book_api.h"
#include "backend/api/dashboard_api.h"
#include "backend/api/home_api.h"
#include "backend/api/reading_api.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_api.h"
#include "backend/api/shop_api.h"
#include "backend/api/upload_api.h"
#include "backend/api/world_api.h"
#include "backend/api/worldmanage_api.h"
#include "backend/pages/editor_pages.h"
#include "backend/pages/viewer_page.h"
#include "backend/pages/web_pages.h"
#include "backend/server/backend_settings.h"
#include "backend/server/content_storage.h"
#include "backend/server/deployment.h"
#include "backend/server/drop_connection.h"
#include "backend/server/fault_table.h"
#include "backend/server/replay_cache.h"
#include "backend/server/route_table.h"
#include "backend/server/url_encoded_form.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/comment_store.h"
#include "backend/stores/item_store.h"
#include "backend/stores/world_store.h"

namespace backend {
namespace {

// Idle keep-alive connections hold a server thread and delay Stop; the client reconnects anyway.
constexpr time_t kKeepAliveSeconds = 2;
// 64 MiB, or 67,108,864 bytes. Only the main server gets this limit; the provider server keeps the
// library's own.
constexpr size_t kMaxBodyBytes = 64u << 20;
// A test's delay never needs more, and a bounded wait cannot overflow the clock.
constexpr double kMaxDelaySeconds = 600;
// How long Start and StartProviderServer sleep between looks at whether a listener thread is up.
constexpr auto kStartPoll = std::chrono::milliseconds(1);

// Sent for a Garbage fault that has no body of its own, as HTML under status 200, so a client
// expecting JSON trips over the content and not over the status.
constexpr std::string_view kGarbageBody = "<html><body>서비스 점검 중입니다.</body></html>";

// Headers the server adds to a request itself; they never came over the wire.
bool IsServerHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// A missing Content-Type counts as a form, since httplib gives an empty string for an absent
// header. The prefix test lets parameters through, as in "application/x-www-form-urlencoded;
// charset=UTF-8".
bool IsFormContentType(const std::string& contentType) {
  return contentType.empty() || contentType.starts_with("application/x-www-form-urlencoded");
}

// Copies what is known without the body; fields and files stay empty for the caller to fill in.
RecordedRequest Describe(const httplib::Request& request) {
  RecordedRequest recorded;
  recorded.method = request.method;
  recorded.path = request.path;
  // The target is the raw one, so the query keeps its percent escapes: "/a?x=1%20b" gives
  // "x=1%20b", while path is already decoded.
  if (size_t question = request.target.find('?'); question != std::string::npos) {
    recorded.query = request.target.substr(question + 1);
  }
  for (const auto& [name, value] : request.headers) {
    if (!IsServerHeader(name)) recorded.headers.emplace_back(name, value);
  }
  // Left unset when the header is absent, which keeps "not sent" apart from "sent empty" in the
  // log.
  if (request.has_header("Authorization")) recorded.authorization = request.get_header_value("Authorization");
  return recorded;
}

// A part with a file name, or with a content type other than plain text, is a file; the rest
// are text fields.
void AddParts(RecordedRequest& recorded, std::vector<FilePart> parts) {
  for (FilePart& part : parts) {
    // A nameless-file part typed "text/plain; charset=utf-8" becomes a field; the same part typed
    // "application/json" goes to files.
    if (part.filename.empty() && (part.contentType.empty() || part.contentType.starts_with("text/plain"))) {
      recorded.fields.emplace_back(std::move(part.name), std::move(part.bytes));
    } else {
      recorded.files.push_back(std::move(part));
    }
  }
}

}  // namespace

class Backend::Impl {
 public:
  // The parameter is moved into options_ first, so the initializers after it, such as the one for
  // content_, have to read options_ and not options.
  explicit Impl(Options options)
      : options_(std::move(options)),
        accountApi_(accounts_, books_, deployment_),
        ardeoApi_(accounts_, items_),
        uploadApi_(accounts_),
        bookApi_(accounts_, books_, items_, deployment_),
        readingApi_(accounts_, books_, comments_, items_, deployment_),
        dashboardApi_(accounts_, books_),
        homeApi_(accounts_, books_, comments_, deployment_),
        serviceApi_(accounts_, items_, worlds_, books_, deployment_),
        shopApi_(accounts_, worlds_, items_, deployment_),
        worldApi_(accounts_, worlds_, comments_, deployment_),
        worldmanageApi_(accounts_, worlds_, items_, deployment_),
        webPages_(accounts_, deployment_),
        editorPages_(books_),
        viewerPage_(books_),
        content_(options_.contentFolder.empty() ? ContentStorage::DefaultFolder() : options_.contentFolder,
                 deployment_) {
    // The routes exist before Start, so tests can add theirs and set faults at any time.
    accountApi_.Register(routes_);
    ardeoApi_.Register(routes_);
    uploadApi_.Register(routes_);
    bookApi_.Register(routes_);
    readingApi_.Register(routes_);
    dashboardApi_.Register(routes_);
    homeApi_.Register(routes_);
    serviceApi_.Register(routes_);
    shopApi_.Register(routes_);
    worldApi_.Register(routes_);
    worldmanageApi_.Register(routes_);
    webPages_.Register(routes_);
    // Only the second server dispatches from providerRoutes_, so this call adds nothing to the
    // main port.
    webPages_.RegisterProvider(providerRoutes_);
    editorPages_.Register(routes_);
    viewerPage_.Register(routes_);
    content_.Register(routes_);
    // The groups are tied together here and not in the initializer list because some need a member
    // built after them: content_ comes after uploadApi_, and serviceApi_ after homeApi_. The
    // callbacks go through this and reach the other member when a request comes.
    uploadApi_.SetSamplePictures([this](const RecordedRequest& request) { return content_.Serve(request); });
    serviceApi_.KeepSubscriptionsIn(comments_);
    homeApi_.Support().SpendItemsFrom(
        {[this](int userKey, int itemBuyKey) { return serviceApi_.UnspentSupportItem(userKey, itemBuyKey); },
         [this](int userKey, int itemBuyKey) { return serviceApi_.SpendSupportItem(userKey, itemBuyKey); }});
    worldApi_.ReadItemsFrom(items_);
    worldApi_.ReadBooksFrom(books_);
    ardeoApi_.DeliverWith([this](int userKey, api::Json entry) { worldApi_.Deliver(userKey, std::move(entry)); });
    // Reduces the service's bookmark to a pair of key and position; a chapter without a bookmark
    // passes on as nullopt.
    readingApi_.ReadBookmarksFrom(
        [this](const Account& reader, int chapterKey) -> std::optional<std::pair<int, std::string>> {
          std::optional<ServiceMypageApi::ChapterBookmark> mark = serviceApi_.Mypage().BookmarkIn(reader, chapterKey);
          if (!mark) return std::nullopt;
          return std::make_pair(mark->key, mark->position);
        });
  }

  // The server threads use the members through this, so they have to be joined before the first
  // member is destroyed. Destroying a std::thread that is still joinable would also end the
  // process.
  ~Impl() { Stop(); }

  void ReadArdeoTasksFrom(ArdeoIssuedTasks tasks) { ardeoApi_.ReadTasksFrom(std::move(tasks)); }

  // Works on locals until the port is bound, so bad settings or a taken port leave the object as
  // it was and Start can be tried again. A non-null server_ marks the backend as started; it has
  // no lock, so Start and Stop must not run at the same time.
  void Start() {
    if (server_) throw std::logic_error("the backend is already started");
    std::string snsauth;
    // When both are given the file wins and the snsauth option is not looked at. The file's value
    // is checked while it loads, the option's here.
    if (!options_.settingsFile.empty()) {
      snsauth = BackendSettings::Load(options_.settingsFile).snsauth;
    } else if (BackendSettings::IsVerifyKey(options_.snsauth)) {
      snsauth = options_.snsauth;
    } else {
      throw std::runtime_error("backend: no settings file, and the snsauth option is not 40 printable characters");
    }

    auto server = std::make_unique<httplib::Server>();
    // The library's default also sets SO_REUSEPORT, with which a second server on a taken port
    // binds quietly and the kernel splits the connections between the two.
    server->set_socket_options([](socket_t sock) {
      int yes = 1;
      // SO_REUSEADDR stays on, so a restart can take a fixed port again while connections of the
      // last run are still in TIME_WAIT.
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->set_keep_alive_timeout(kKeepAliveSeconds);
    // Answers go out at once: without this a reply waits on the client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(kMaxBodyBytes);
    // Every path comes here; routing is on the decoded path, exactly.
    server->Get(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response) {
      // httplib hands HEAD requests to Get handlers too, so the recorded method can be "HEAD".
      RecordedRequest recorded = Describe(request);
      if (!request.body.empty() && IsFormContentType(request.get_header_value("Content-Type"))) {
        recorded.fields = UrlEncodedForm::Parse(request.body);
      }
      Answer(request, std::move(recorded), response);
    });
    // The overload with a ContentReader leaves reading the body to the handler; request.body stays
    // empty, and ReadBody sorts the content into fields and files.
    server->Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
      RecordedRequest recorded = Describe(request);
      // A request whose body cannot be read ends here, ahead of Answer: it is not logged, takes no
      // fault and leaves its request id unused.
      if (!ReadBody(request, reader, recorded)) {
        response.status = 400;
        Reply reply = api::ResultReply(result::kBadRequest, "요청 본문을 읽을 수 없습니다.", 400);
        response.set_content(reply.body, reply.contentType);
        return;
      }
      Answer(request, std::move(recorded), response);
    });

    int port = options_.port;
    // bind_to_any_port returns the port it got, or -1. A failed bind to a fixed port is turned
    // into -1 as well, so one check covers both.
    if (port == 0) {
      port = server->bind_to_any_port(options_.host);
    } else if (!server->bind_to_port(options_.host, port)) {
      port = -1;
    }
    if (port <= 0) {
      throw std::runtime_error("backend: cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    }

    // snsauth and baseUrl are set before the listener thread exists, so no handler can see them
    // half written.
    deployment_.snsauth = std::move(snsauth);
    std::string host = options_.host == "0.0.0.0" ? "127.0.0.1" : options_.host;
    deployment_.baseUrl = "http://" + host + ":" + std::to_string(port);
    {
      // After an earlier Stop the flag is still true; left so, Wait and Hold would return at once
      // and delays would have no effect.
      std::lock_guard lock(stopMutex_);
      stopping_ = false;
    }
    replays_.Resume();
    // Reset before the thread starts: a true left from the last run would end the wait below
    // before the server is up.
    listenerDone_ = false;
    // The thread keeps a plain pointer because the unique_ptr is moved into server_ later. The
    // move does not relocate the server, and Stop joins the thread before it frees the server.
    httplib::Server* raw = server.get();
    thread_ = std::thread([this, raw] {
      raw->listen_after_bind();
      // Tells Start that listening ended; without it a server that fails before it runs would keep
      // the loop below going for ever.
      listenerDone_ = true;
    });
    // Stop only takes effect once the server runs, so Start waits for that.
    while (!raw->is_running() && !listenerDone_) std::this_thread::sleep_for(kStartPoll);
    // server_ is still null, so Stop would do nothing here; the thread has to be joined before the
    // exception leaves and the local server is destroyed.
    if (!raw->is_running()) {
      thread_.join();
      throw std::runtime_error("backend: the server on " + deployment_.baseUrl + " stopped at once");
    }
    server_ = std::move(server);
    port_ = port;
    // server_ is already set, so Stop can take the main server down. providerServer_ is assigned
    // last in StartProviderServer, so after a failure there it is null and Stop passes over it.
    try {
      StartProviderServer(host);
    } catch (...) {
      Stop();
      throw;
    }
  }

  // Does nothing when not started, so the destructor may call it after an explicit Stop. Waiting
  // handlers are released first: the joins below wait for them, which could take the rest of a 600
  // second delay, or have no end for a held request.
  void Stop() {
    if (!server_) return;
    {
      // The flag changes under the mutex so that a handler between testing it and going to sleep
      // cannot miss the notification.
      std::lock_guard lock(stopMutex_);
      stopping_ = true;
    }
    stopChanged_.notify_all();
    replays_.Stop();
    if (providerServer_) {
      providerServer_->stop();
      providerThread_.join();
      providerServer_.reset();
      deployment_.providerBaseUrl.clear();
    }
    // stop makes listen_after_bind return, which it does once httplib's worker threads are done.
    // After the join no handler is left that uses the server or the members.
    server_->stop();
    thread_.join();
    server_.reset();
    port_ = 0;
  }

  int port() const { return port_; }
  // deployment_.baseUrl keeps its old text after Stop; it is port_ at 0 that makes this empty.
  std::string baseUrl() const { return port_ == 0 ? std::string() : deployment_.baseUrl; }
  std::string providerBaseUrl() const { return port_ == 0 ? std::string() : deployment_.providerBaseUrl; }

  // Returns a copy: an answer noted later does not show up in a list already taken.
  std::vector<RecordedRequest> Requests() const {
    std::lock_guard lock(logMutex_);
    return {log_.begin(), log_.end()};
  }

  void ClearRequests() {
    std::lock_guard lock(logMutex_);
    // recordedCount_ keeps counting, so an answer still under way is not noted on a newer entry.
    // After 5 requests and a clear, the oldest serial the log can hold is 5, and Answered ignores
    // serial 3.
    log_.clear();
  }

  int HeldCount(const std::string& path) const {
    std::lock_guard lock(stopMutex_);
    auto it = held_.find(path);
    return it == held_.end() ? 0 : it->second;
  }
  // Raises a count and sets no flag, so a release frees the requests waiting now and leaves those
  // that come later held.
  void ReleaseHeld(const std::string& path) {
    {
      std::lock_guard lock(stopMutex_);
      ++releases_[path];
    }
    stopChanged_.notify_all();
  }

 private:
  // The second origin: the sign-in providers' own pages, on a port of its own.
  void StartProviderServer(const std::string& host) {
    auto server = std::make_unique<httplib::Server>();
    server->set_keep_alive_timeout(kKeepAliveSeconds);
    server->set_tcp_nodelay(true);
    server->Get(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response) {
      RecordedRequest recorded = Describe(request);
      // Provider requests share the log with the main server's, but they meet no faults and no
      // replay cache, and no reply status is noted for them.
      Record(recorded);
      Reply reply = providerRoutes_.Dispatch(recorded);
      response.status = reply.status;
      response.set_content(reply.body, reply.contentType);
    });
    const int port = server->bind_to_any_port(options_.host);
    if (port <= 0) throw std::runtime_error("backend: cannot listen on " + options_.host + " for the provider pages");
    deployment_.providerBaseUrl = "http://" + host + ":" + std::to_string(port);
    httplib::Server* raw = server.get();
    providerDone_ = false;
    providerThread_ = std::thread([this, raw] {
      raw->listen_after_bind();
      providerDone_ = true;
    });
    while (!raw->is_running() && !providerDone_) std::this_thread::sleep_for(kStartPoll);
    if (!raw->is_running()) {
      providerThread_.join();
      throw std::runtime_error("backend: the provider pages' server stopped at once");
    }
    // Assigned only once the server runs: Stop takes a non-null providerServer_ to mean that
    // providerThread_ is there to join.
    providerServer_ = std::move(server);
  }

  // Returns false only when the reader fails. A body that is neither multipart nor a form, such as
  // JSON, is read to its end but adds nothing to recorded.
  static bool ReadBody(const httplib::Request& request, const httplib::ContentReader& reader,
                       RecordedRequest& recorded) {
    // A POST without a body says so by sending neither a length nor chunks; reading would fail.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return true;
    if (request.is_multipart_form_data()) {
      std::vector<FilePart> parts;
      // httplib announces each part through the first callback and then passes its content in
      // pieces of any size through the second, so the bytes always belong to the last part added.
      bool ok = reader(
          [&](const httplib::MultipartFormData& header) {
            parts.push_back({header.name, header.filename, header.content_type, {}});
            return true;
          },
          [&](const char* data, size_t length) {
            if (!parts.empty()) parts.back().bytes.append(data, length);
            return true;
          });
      if (!ok) return false;
      AddParts(recorded, std::move(parts));
      return true;
    }
    std::string body;
    bool ok = reader([&](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
    if (!ok) return false;
    if (IsFormContentType(request.get_header_value("Content-Type"))) recorded.fields = UrlEncodedForm::Parse(body);
    return true;
  }

  // The order of the steps counts. Logging comes first, so a request that is held or dropped still
  // shows in the log. The replay check comes before the faults, so a resend answered from the
  // cache does not take a fault meant for a new request.
  void Answer(const httplib::Request& request, RecordedRequest recorded, httplib::Response& response) {
    const uint64_t serial = Record(recorded);
    // A resend of a request already answered gets that answer again, and nothing is applied twice.
    std::optional<std::string> id = RequestIdOf(request);
    // Worked out once, before routing: the route may change which account a token belongs to, and
    // Finish must get the same caller as Begin.
    const std::string caller = id ? CallerOf(recorded) : std::string();
    if (id) {
      // Without a kept reply this request has to produce the answer itself and owes the cache a
      // Finish, which Settle below delivers.
      if (std::optional<Reply> kept = replays_.Begin(caller, *id)) {
        response.status = kept->status;
        response.set_content(kept->body, kept->contentType);
        for (const auto& [name, value] : kept->headers) response.set_header(name, value);
        Answered(serial, kept->status, kept->body.size(), true);
        return;
      }
    }
    // What the route answered, kept for the id once the answer is settled, whichever way this ends.
    std::optional<Reply> routed;
    // The destructor calls Finish on each return and on an exception. It holds references, so it
    // sees routed as it stands at the end, and it must be declared after id, caller and routed to
    // run before they are destroyed. An empty routed says that no route ran.
    struct Settle {
      ReplayCache& replays;
      const std::optional<std::string>& id;
      const std::string& caller;
      const std::optional<Reply>& routed;
      ~Settle() {
        if (id) replays.Finish(caller, *id, routed);
      }
    } settle{replays_, id, caller, routed};

    Reply reply;
    std::optional<Fault> fault = faults_.Take(recorded);
    // A delay answers normally once it has waited.
    if (fault && fault->kind == Fault::Delay) Wait(fault->delaySeconds);
    // Holding comes before routing, so a held request reads and changes the stores only after its
    // release.
    if (fault && fault->kind == Fault::Hold) Hold(recorded.path);
    // These cases run the route; the other faults leave the stores untouched. The case without a
    // fault is taken here, so the branches below may dereference it.
    if (!fault || fault->kind == Fault::Delay || fault->kind == Fault::Applied || fault->kind == Fault::Hold) {
      // Drawings that ended since the last request have reached their postbox or been refunded.
      if (recorded.path.starts_with("/api/")) ardeoApi_.SettleEndedTasks();
      reply = Route(recorded);
      // Copied before an Applied fault drops the connection: the change has been made, and a
      // resend with the same id then gets this reply from the cache.
      routed = reply;
      if (fault && fault->kind == Fault::Applied) {
        // Noted as the answer the request had, which the client never gets.
        Answered(serial, reply.status, reply.body.size(), false);
        // If the connection is not found, the code goes on and sends the normal answer.
        if (Drop(request, response)) return;
      }
    } else if (fault->kind == Fault::Status) {
      reply = {fault->status, fault->body,
               LooksLikeJson(fault->body) ? "application/json; charset=utf-8" : "text/plain"};
    } else if (fault->kind == Fault::Garbage) {
      reply = {200, fault->body.empty() ? std::string(kGarbageBody) : fault->body, "text/html; charset=utf-8"};
    } else if (fault->kind == Fault::Empty) {
      reply = {200, "", "application/json; charset=utf-8"};
    } else if (Drop(request, response)) {
      return;
    } else {
      // The connection could not be found: an empty answer is the nearest failure the client sees.
      reply = {200, "", "application/json; charset=utf-8"};
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    Answered(serial, reply.status, reply.body.size(), false);
  }

  // Closes the request's connection; the answer written after this goes nowhere.
  static bool Drop(const httplib::Request& request, httplib::Response& response) {
    // Local and remote address and port together name exactly one TCP connection.
    if (!DropConnection(request.local_addr, request.local_port, request.remote_addr, request.remote_port)) return false;
    response.status = 500;
    return true;
  }

  // The request's id when it carries a usable one: printable ASCII of a bounded length.
  static std::optional<std::string> RequestIdOf(const httplib::Request& request) {
    if (!request.has_header(ReplayCache::kHeader)) return std::nullopt;
    std::string id = request.get_header_value(ReplayCache::kHeader);
    // An unusable id is no error: the request is served as if it had none, without replay.
    if (id.empty() || id.size() > ReplayCache::kMaxIdBytes) return std::nullopt;
    // Leaves '!' to '~', so spaces and control characters are out. Bytes from 0x80 up fail one of
    // the two tests whether char is signed or not.
    for (char c : id)
      if (c <= ' ' || c > '~') return std::nullopt;
    return id;
  }

  // Whose ids these are: the signed-in user, whatever token of theirs is sent; otherwise the sign-in sent.
  std::string CallerOf(const RecordedRequest& recorded) const {
    // User key 12 gives "user 12". The other prefix keeps a raw header text from ever matching
    // that, and an unknown token falls through to it.
    if (std::optional<std::string> token = api::BearerToken(recorded)) {
      if (std::optional<Account> account = accounts_.AccountForToken(*token))
        return "user " + std::to_string(account->userKey);
    }
    return "caller " + recorded.authorization.value_or("");
  }

  // A thrown failure becomes an ordinary reply, so Answer logs the 500 and keeps it for the
  // request's id like another answer.
  Reply Route(const RecordedRequest& recorded) const {
    try {
      return routes_.Dispatch(recorded);
    } catch (const std::exception&) {
      // The exception's text may quote a value of the request: the reply names only the kind.
      api::Json body;
      body["result"] = api::Result(result::kServerError, "서버 오류가 발생했습니다.");
      body["exception"] = "internal error";
      return api::JsonReply(body, 500);
    }
  }

  // The request's serial number, by which its answer is noted once written.
  uint64_t Record(const RecordedRequest& recorded) {
    std::lock_guard lock(logMutex_);
    log_.push_back(recorded);
    while (log_.size() > kMaxRecordedRequests) log_.pop_front();
    return recordedCount_++;
  }

  void Answered(uint64_t serial, int status, size_t bytes, bool replayed) {
    std::lock_guard lock(logMutex_);
    // The serial of the oldest entry still held. With 1005 requests recorded and 1000 in the log
    // it is 5, so serial 7 is log_[2] and serial 4 is gone.
    const uint64_t first = recordedCount_ - log_.size();
    // Cleared or dropped from the log meanwhile: there is nothing left to note it on.
    if (serial < first) return;
    RecordedRequest& entry = log_[static_cast<size_t>(serial - first)];
    entry.replyStatus = status;
    entry.replyBytes = bytes;
    entry.replayed = replayed;
  }

  void Wait(double seconds) {
    // Written as a negation so that NaN returns here as well as zero and negative values.
    if (!(seconds > 0)) return;
    auto duration = std::chrono::duration<double>(std::min(seconds, kMaxDelaySeconds));
    std::unique_lock lock(stopMutex_);
    // ReleaseHeld notifies the same condition variable; the predicate sends a delayed request back
    // to sleep for the time that remains.
    stopChanged_.wait_for(lock, duration, [this] { return stopping_; });
  }

  // Waits until the path is released after the request came, or the backend stops.
  void Hold(const std::string& path) {
    std::unique_lock lock(stopMutex_);
    // Remembers the count on arrival: a request that finds 2 goes on when it becomes 3, and one
    // that comes after that finds 3 and waits for 4.
    const uint64_t release = releases_[path];
    // Counted under the same lock that read the release count, so once HeldCount includes this
    // request, the next ReleaseHeld is sure to free it.
    ++held_[path];
    stopChanged_.wait(lock, [&] { return stopping_ || releases_[path] != release; });
    --held_[path];
  }

  // Looks only at the first character that is not blank, so a broken body such as "{oops" still
  // goes out as JSON. An empty or blank body does not count.
  static bool LooksLikeJson(const std::string& body) {
    size_t first = body.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (body[first] == '{' || body[first] == '[');
  }

  Options options_;
  // Start fills in snsauth and the addresses, since a port is known only after binding.
  Deployment deployment_;

 public:
  // One store per domain, shared by every route group, so that what one route writes another reads.
  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  BookStore books_;
  CommentStore comments_;
  FaultTable faults_;
  ReplayCache replays_;
  RouteTable routes_;
  RouteTable providerRoutes_;

 private:
  // Members are built in the order of declaration and these constructors take the stores and
  // deployment_, so the groups have to stay below them. Destruction runs the other way and removes
  // the groups first.
  AccountApi accountApi_;
  ArdeoApi ardeoApi_;
  UploadApi uploadApi_;
  BookApi bookApi_;
  ReadingApi readingApi_;
  DashboardApi dashboardApi_;
  HomeApi homeApi_;
  ServiceApi serviceApi_;
  ShopApi shopApi_;
  WorldApi worldApi_;
  WorldManageApi worldmanageApi_;
  WebPages webPages_;
  EditorPages editorPages_;
  ViewerPage viewerPage_;

 public:
  ContentStorage content_;

 private:
  // Guards log_ and recordedCount_, which have to change together because Answered works out an
  // entry's position from both.
  mutable std::mutex logMutex_;
  std::deque<RecordedRequest> log_;
  uint64_t recordedCount_ = 0;  // every request recorded, including those the log no longer holds

  // Guards stopping_, held_ and releases_. One condition variable serves delays, holds and
  // stopping, so a change that should end a wait needs notify_all.
  mutable std::mutex stopMutex_;
  std::condition_variable stopChanged_;
  bool stopping_ = false;
  // Under stopMutex_: requests a Hold fault keeps, and how often each path was released.
  std::map<std::string, int> held_;
  std::map<std::string, uint64_t> releases_;

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Server> providerServer_;
  std::thread providerThread_;
  std::atomic<bool> providerDone_ = false;
  // The listener thread sets this while Start polls it from another thread, hence the atomic.
  std::atomic<bool> listenerDone_ = false;
  std::atomic<int> port_ = 0;
};

Backend::Backend(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that class.
Backend::~Backend() = default;

void Backend::Start() { impl_->Start(); }
void Backend::Stop() { impl_->Stop(); }
int Backend::port() const { return impl_->port(); }
std::string Backend::baseUrl() const { return impl_->baseUrl(); }
std::string Backend::providerBaseUrl() const { return impl_->providerBaseUrl(); }

std::string Backend::SeedAccount(Account account) { return impl_->accounts_.Seed(std::move(account)); }
std::optional<Account> Backend::FindAccount(const std::string& nickname) const {
  return impl_->accounts_.FindByNickname(nickname);
}
void Backend::PutSocialToken(const std::string& deviceId, SocialToken token) {
  impl_->accounts_.PutSocialToken(deviceId, std::move(token));
}

void Backend::ReadArdeoTasksFrom(ArdeoIssuedTasks tasks) { impl_->ReadArdeoTasksFrom(std::move(tasks)); }
// FindByNickname hands back a copy, so the change goes through Update by user key. An unknown
// nickname gives false; the value is stored without a range check. SetCoins and SetIdentity work
// the same way.
bool Backend::SetEnergy(const std::string& nickname, int energy) {
  std::optional<Account> account = impl_->accounts_.FindByNickname(nickname);
  return account && impl_->accounts_.Update(account->userKey, [energy](Account& a) { a.energy = energy; });
}
bool Backend::SetCoins(const std::string& nickname, int coins) {
  std::optional<Account> account = impl_->accounts_.FindByNickname(nickname);
  return account && impl_->accounts_.Update(account->userKey, [coins](Account& a) { a.coins = coins; });
}

bool Backend::SetIdentity(const std::string& nickname, std::string di) {
  std::optional<Account> account = impl_->accounts_.FindByNickname(nickname);
  return account && impl_->accounts_.Update(account->userKey, [&di](Account& a) { a.di = di; });
}

void Backend::SetFault(const std::string& path, Fault fault, FaultMatch match) {
  impl_->faults_.Set(path, std::move(fault), std::move(match));
}
void Backend::ClearFaults() { impl_->faults_.Clear(); }
int Backend::HeldCount(const std::string& path) const { return impl_->HeldCount(path); }
void Backend::ReleaseHeld(const std::string& path) { impl_->ReleaseHeld(path); }

std::vector<RecordedRequest> Backend::Requests() const { return impl_->Requests(); }
void Backend::ClearRequests() { impl_->ClearRequests(); }

void Backend::SetContent(const std::string& path, int status, std::string body) {
  impl_->content_.SetContent(path, status, std::move(body));
}
void Backend::ClearContent() { impl_->content_.ClearContent(); }

// Adds to the main table, beside the API groups' routes, so the handler also meets faults and
// replay, and a std::exception it throws becomes Route's 500.
void Backend::AddRoute(const std::string& method, const std::string& path, RouteHandler handler) {
  impl_->routes_.Add(method, path, std::move(handler));
}

}  // namespace backend
