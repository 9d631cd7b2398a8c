#include "platform/webview/devtools_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_link.h"
#include "platform/text/utf16.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kReadChunk = 64 * 1024;
// The thread looks at its clock at least this often, for time-outs and for the end of the grace.
constexpr std::chrono::milliseconds kLongestPoll{250};
constexpr const char* kBrowserGone = "the browser is gone";
constexpr const char* kTimedOut = "the browser did not answer in time";

struct Outgoing {
  int64_t id = 0;
  std::string bytes;
  bool barrier = false;
};

struct Incoming {
  enum class Kind { Reply, Event, Closed };
  Kind kind = Kind::Reply;
  int64_t id = 0;
  std::string sessionId;
  DevToolsReply reply;
  DevToolsEvent event;
};

Incoming Failure(int64_t id, std::string error) {
  Incoming in;
  in.id = id;
  in.reply.error = std::move(error);
  return in;
}

void SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// The UTF-16 unit of the escape "\uXXXX" at text[at]; nothing when there is none.
std::optional<uint32_t> EscapedUnitAt(std::string_view text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  uint32_t unit = 0;
  const char* end = text.data() + at + 6;
  const auto [stop, ec] = std::from_chars(text.data() + at + 2, end, unit, 16);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return unit;
}

// A page's text may hold a lone UTF-16 surrogate (a string cut inside an emoji). The browser writes it as an
// escape no UTF-8 text can hold, and the JSON reader then refuses the whole message: the page's post or the
// answer to a command would be lost. Each such unit, and each byte that is no UTF-8, becomes U+FFFD instead.
std::string MendLoneSurrogates(std::string_view raw) {
  const std::string utf8 = text::ToUtf8(text::ToUtf16(raw));
  const auto isHigh = [](uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto isLow = [](uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    if (utf8[i] != '\\' || i + 1 == utf8.size()) {
      out += utf8[i++];
      continue;
    }
    const std::optional<uint32_t> unit = EscapedUnitAt(utf8, i);
    if (!unit) {  // another escape, "\\" among them: both characters as they are
      out.append(utf8, i, 2);
      i += 2;
      continue;
    }
    size_t length = 6;
    if (isHigh(*unit)) {
      const std::optional<uint32_t> next = EscapedUnitAt(utf8, i + 6);
      if (next && isLow(*next)) length = 12;
    }
    if (length == 6 && (isHigh(*unit) || isLow(*unit)))
      out += "\\ufffd";
    else
      out.append(utf8, i, length);
    i += length;
  }
  return out;
}

// Reads one message; nothing for text that is no protocol message.
std::optional<Incoming> Read(std::string_view text) {
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (message.is_discarded()) message = nlohmann::json::parse(MendLoneSurrogates(text), nullptr, false);
  if (!message.is_object()) return std::nullopt;
  Incoming in;
  if (auto id = message.find("id"); id != message.end() && id->is_number_integer()) {
    in.kind = Incoming::Kind::Reply;
    in.id = id->get<int64_t>();
    if (auto error = message.find("error"); error != message.end()) {
      const nlohmann::json* text = error->is_object() && error->contains("message") ? &(*error)["message"] : nullptr;
      in.reply.error = text && text->is_string() && !text->get<std::string>().empty() ? text->get<std::string>()
                                                                                      : "the command failed";
    } else if (auto result = message.find("result"); result != message.end() && result->is_object()) {
      in.reply.result = std::move(*result);
    }
    return in;
  }
  auto method = message.find("method");
  if (method == message.end() || !method->is_string()) return std::nullopt;
  in.kind = Incoming::Kind::Event;
  in.event.method = method->get<std::string>();
  if (auto params = message.find("params"); params != message.end() && params->is_object()) {
    in.event.params = std::move(*params);
  }
  if (auto session = message.find("sessionId"); session != message.end() && session->is_string()) {
    in.sessionId = session->get<std::string>();
  }
  return in;
}

}  // namespace

// The main thread's side: handlers waiting for replies, listeners by session, commands held behind
// a barrier.
struct DevToolsClient::Core {
  struct Listener {
    uint64_t token = 0;
    EventHandler onEvent;
    std::function<void()> onClosed;
  };

  std::unordered_map<int64_t, ReplyHandler> pending;
  std::unordered_map<std::string, Listener> listeners;
  std::deque<Outgoing> held;
  int64_t barrier = 0;  // the barrier command in flight, 0 when none
  int64_t nextId = 1;
  uint64_t nextListener = 1;
  bool closed = false;
  bool detached = false;  // the client is gone; io is no longer there
  Io* io = nullptr;
  std::shared_ptr<RuntimeLink> link;
  std::weak_ptr<Core> self;

  void Write(Outgoing out);
  void Deliver(std::vector<Incoming>& batch);
  void Answer(int64_t id, const DevToolsReply& reply);
  void Close();
  // A reply that cannot come from the browser still arrives on a later frame, never inside Send.
  void FailLater(int64_t id);
};

// The I/O thread: writes queued commands, reads messages, watches time-outs.
class DevToolsClient::Io {
 public:
  Io(int toBrowser, int fromBrowser, std::chrono::milliseconds timeout, std::shared_ptr<RuntimeLink> link,
     std::weak_ptr<Core> core)
      : toBrowser_(toBrowser),
        fromBrowser_(fromBrowser),
        timeout_(timeout),
        link_(std::move(link)),
        core_(std::move(core)) {
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) {
      close(toBrowser_);
      close(fromBrowser_);
      throw std::runtime_error("the DevTools client cannot make its wake-up descriptor");
    }
    SetNonBlocking(toBrowser_);
    SetNonBlocking(fromBrowser_);
    thread_ = std::thread([this] { Run(); });
  }

  ~Io() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    Wake();
    thread_.join();
    if (toBrowser_ >= 0) close(toBrowser_);
    close(fromBrowser_);
    close(wake_);
  }

  Io(const Io&) = delete;
  Io& operator=(const Io&) = delete;

  void Enqueue(Outgoing out) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(out));
    }
    Wake();
  }

 private:
  void Wake() {
    const uint64_t one = 1;
    // A full counter already wakes the thread; nothing is lost when this write fails.
    [[maybe_unused]] ssize_t n = write(wake_, &one, sizeof one);
  }

  void Post(std::vector<Incoming> batch) {
    if (batch.empty()) return;
    auto shared = std::make_shared<std::vector<Incoming>>(std::move(batch));
    link_->Post([core = core_, shared] {
      if (auto c = core.lock()) c->Deliver(*shared);
    });
  }

  void Run() {
    // A write to a pipe the browser has closed must fail with EPIPE, not end the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

    std::string out;
    size_t written = 0;
    std::string in;
    bool dropping = false;  // inside a message too long to keep
    std::map<int64_t, SteadyClock::time_point> deadlines;
    bool readable = true;
    bool writable = true;
    bool lost = false;
    std::optional<SteadyClock::time_point> stopBy;

    while (true) {
      std::vector<Incoming> batch;
      const auto now = SteadyClock::now();
      {
        std::lock_guard lock(mutex_);
        for (Outgoing& command : queue_) {
          if (lost) {
            batch.push_back(Failure(command.id, kBrowserGone));
            continue;
          }
          out += command.bytes;
          deadlines[command.id] = now + timeout_;
        }
        queue_.clear();
        if (stopping_ && !stopBy) stopBy = now + kCloseGrace;
      }
      // Once everything is written, closing our end tells the browser that no more is coming.
      if (stopBy && writable && written == out.size()) {
        close(toBrowser_);
        toBrowser_ = -1;
        writable = false;
      }
      if (stopBy && (!readable || now >= *stopBy)) break;

      // A descriptor left out is -1: poll reports a hang-up even on one asked about nothing.
      pollfd fds[3] = {{wake_, POLLIN, 0},
                       {readable ? fromBrowser_ : -1, POLLIN, 0},
                       {writable && written < out.size() ? toBrowser_ : -1, POLLOUT, 0}};
      auto wait = kLongestPoll;
      if (!deadlines.empty()) {
        auto first = std::min_element(deadlines.begin(), deadlines.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
        wait = std::clamp(
            std::chrono::duration_cast<std::chrono::milliseconds>(first->second - now) + std::chrono::milliseconds(1),
            std::chrono::milliseconds(0), kLongestPoll);
      }
      const int ready = poll(fds, 3, static_cast<int>(wait.count()));
      if (ready < 0 && errno != EINTR) {
        std::vector<Incoming> end(1);
        end[0].kind = Incoming::Kind::Closed;
        Post(std::move(end));
        return;
      }

      if (fds[0].revents & POLLIN) {
        uint64_t count;
        [[maybe_unused]] ssize_t n = read(wake_, &count, sizeof count);
      }
      if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
        const ssize_t n = write(toBrowser_, out.data() + written, out.size() - written);
        if (n > 0) {
          written += static_cast<size_t>(n);
          if (written == out.size()) {
            out.clear();
            written = 0;
          }
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
          if (errno == EPIPE) {
            // Takes the blocked signal back, so that it never reaches the process later.
            timespec none{0, 0};
            sigtimedwait(&pipeSignal, nullptr, &none);
          }
          writable = false;
        }
      }
      if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLERR | POLLHUP))) {
        char chunk[kReadChunk];
        while (true) {
          const ssize_t n = read(fromBrowser_, chunk, sizeof chunk);
          if (n > 0) {
            in.append(chunk, static_cast<size_t>(n));
            continue;
          }
          if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
          readable = false;
          break;
        }
      }

      // Whole messages, oldest first.
      size_t start = 0;
      for (size_t end; (end = in.find('\0', start)) != std::string::npos; start = end + 1) {
        if (dropping) {
          dropping = false;
          continue;
        }
        std::optional<Incoming> message = Read(std::string_view(in).substr(start, end - start));
        if (!message) continue;
        // A reply after its time-out has been answered already.
        if (message->kind == Incoming::Kind::Reply && deadlines.erase(message->id) == 0) continue;
        batch.push_back(std::move(*message));
      }
      in.erase(0, start);
      if (in.size() > kMaxMessageBytes) {
        in.clear();
        dropping = true;
      }

      const auto after = SteadyClock::now();
      for (auto it = deadlines.begin(); it != deadlines.end();) {
        if (it->second > after) {
          ++it;
          continue;
        }
        batch.push_back(Failure(it->first, kTimedOut));
        it = deadlines.erase(it);
      }

      if ((!readable || (!writable && !stopBy)) && !lost) {
        lost = true;
        readable = false;
        // Nothing more will come; what waits is answered by the closing itself.
        deadlines.clear();
        out.clear();
        written = 0;
        Incoming closed;
        closed.kind = Incoming::Kind::Closed;
        batch.push_back(std::move(closed));
      }
      Post(std::move(batch));
    }
  }

  int toBrowser_;
  int fromBrowser_;
  std::chrono::milliseconds timeout_;
  int wake_ = -1;
  std::shared_ptr<RuntimeLink> link_;
  std::weak_ptr<Core> core_;
  std::mutex mutex_;
  std::deque<Outgoing> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

void DevToolsClient::Core::Write(Outgoing out) {
  if (closed || detached) {
    FailLater(out.id);
    return;
  }
  if (barrier != 0) {
    held.push_back(std::move(out));
    return;
  }
  if (out.barrier) barrier = out.id;
  io->Enqueue(std::move(out));
}

void DevToolsClient::Core::FailLater(int64_t id) {
  if (!pending.count(id)) return;
  link->Post([weak = self, id] {
    if (auto core = weak.lock(); core && !core->detached) {
      DevToolsReply reply;
      reply.error = kBrowserGone;
      core->Answer(id, reply);
    }
  });
}

void DevToolsClient::Core::Answer(int64_t id, const DevToolsReply& reply) {
  if (id == barrier) {
    barrier = 0;
    while (!held.empty() && barrier == 0 && !closed) {
      Outgoing next = std::move(held.front());
      held.pop_front();
      Write(std::move(next));
    }
  }
  auto it = pending.find(id);
  if (it == pending.end()) return;
  ReplyHandler handler = std::move(it->second);
  pending.erase(it);
  if (handler) handler(reply);
}

void DevToolsClient::Core::Deliver(std::vector<Incoming>& batch) {
  // A handler may destroy the client; this core stays until the loop ends, and stops it.
  std::shared_ptr<Core> keep = self.lock();
  for (Incoming& item : batch) {
    if (detached) return;
    switch (item.kind) {
      case Incoming::Kind::Reply:
        Answer(item.id, item.reply);
        break;
      case Incoming::Kind::Event: {
        auto it = listeners.find(item.sessionId);
        if (it == listeners.end() || !it->second.onEvent) break;
        EventHandler onEvent = it->second.onEvent;
        onEvent(item.event);
        break;
      }
      case Incoming::Kind::Closed:
        Close();
        break;
    }
  }
}

void DevToolsClient::Core::Close() {
  if (closed) return;
  closed = true;
  std::shared_ptr<Core> keep = self.lock();
  held.clear();
  barrier = 0;
  auto waiting = std::move(pending);
  pending.clear();
  DevToolsReply gone;
  gone.error = kBrowserGone;
  for (auto& [id, handler] : waiting) {
    if (detached) return;
    if (handler) handler(gone);
  }
  std::vector<std::function<void()>> onClosed;
  for (auto& [session, listener] : listeners)
    if (listener.onClosed) onClosed.push_back(listener.onClosed);
  for (auto& fn : onClosed) {
    if (detached) return;
    fn();
  }
}

DevToolsClient::DevToolsClient(int toBrowser, int fromBrowser, std::chrono::milliseconds commandTimeout)
    : core_(std::make_shared<Core>()) {
  link_ = RuntimeLink::Attach(Runtime::Instance(), linkHook_);
  core_->link = link_;
  core_->self = core_;
  io_ = std::make_unique<Io>(toBrowser, fromBrowser, commandTimeout, link_, core_);
  core_->io = io_.get();
}

DevToolsClient::~DevToolsClient() {
  core_->detached = true;
  core_->io = nullptr;
  io_.reset();
  linkHook_.Dispose();
}

void DevToolsClient::Send(const std::string& sessionId, const std::string& method, nlohmann::json params,
                          ReplyHandler onReply, Order order) {
  Outgoing out;
  out.id = core_->nextId++;
  out.barrier = order == Order::Barrier;
  nlohmann::json message = {{"id", out.id}, {"method", method}, {"params", std::move(params)}};
  if (!sessionId.empty()) message["sessionId"] = sessionId;
  // Text from pages may hold any bytes; a broken sequence is replaced, never thrown about.
  out.bytes = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out.bytes.push_back('\0');
  if (onReply) core_->pending.emplace(out.id, std::move(onReply));
  core_->Write(std::move(out));
}

Disposable DevToolsClient::Listen(const std::string& sessionId, EventHandler onEvent, std::function<void()> onClosed) {
  const uint64_t token = core_->nextListener++;
  core_->listeners[sessionId] = Core::Listener{token, std::move(onEvent), std::move(onClosed)};
  return Disposable([weak = std::weak_ptr<Core>(core_), sessionId, token] {
    auto core = weak.lock();
    if (!core) return;
    auto it = core->listeners.find(sessionId);
    if (it != core->listeners.end() && it->second.token == token) core->listeners.erase(it);
  });
}

bool DevToolsClient::closed() const { return core_->closed; }

}  // namespace platform
