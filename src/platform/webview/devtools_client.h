#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/runtime/disposable.h"

namespace platform {

class RuntimeLink;

// The browser's answer to one command: its result object, or why there is none.
struct DevToolsReply {
  nlohmann::json result = nlohmann::json::object();
  std::string error;  // empty when the command succeeded

  bool ok() const { return error.empty(); }
};

// Something the browser tells without being asked, for one session.
struct DevToolsEvent {
  std::string method;
  nlohmann::json params = nlohmann::json::object();
};

// The DevTools protocol over a pair of pipes to a browser: JSON messages, each ended by a NUL byte.
// One I/O thread writes the commands and reads the answers; it posts what it read to the main thread
// of the runtime that was current at construction, so every handler runs there, and never after
// this client is destroyed. Nothing here blocks the main thread: Send queues and returns.
//
// Every command gets exactly one reply: the browser's, an error when the browser has not answered
// within kCommandTimeout, or an error once the browser is gone. Replies and events arrive in the
// order the browser sent them.
class DevToolsClient {
 public:
  using ReplyHandler = std::function<void(const DevToolsReply&)>;
  using EventHandler = std::function<void(const DevToolsEvent&)>;

  static constexpr std::chrono::seconds kCommandTimeout{30};
  // A longer message is dropped unread; its command then times out.
  static constexpr size_t kMaxMessageBytes = size_t{64} << 20;
  // How long the destructor waits for the browser to close its end after the last command.
  static constexpr std::chrono::milliseconds kCloseGrace{3000};

  // Takes both descriptors: commands are written to toBrowser, answers read from fromBrowser.
  // Needs a current Runtime.
  DevToolsClient(int toBrowser, int fromBrowser,
                 std::chrono::milliseconds commandTimeout = std::chrono::milliseconds(kCommandTimeout));
  // Writes what is still queued, waits up to kCloseGrace for the browser to close its end, then
  // closes both pipes. Handlers of commands without an answer are not called.
  ~DevToolsClient();
  DevToolsClient(const DevToolsClient&) = delete;
  DevToolsClient& operator=(const DevToolsClient&) = delete;

  enum class Order {
    Any,
    // Commands sent after this one, by anyone, are written only once its reply is in: a cleared
    // cookie jar is cleared before the next page asks for a cookie.
    Barrier,
  };

  // An empty sessionId addresses the browser itself. onReply may be empty.
  void Send(const std::string& sessionId, const std::string& method, nlohmann::json params = nlohmann::json::object(),
            ReplyHandler onReply = {}, Order order = Order::Any);
  // Events of one session go to onEvent; onClosed runs once when the browser goes away. The handle
  // ends both; a later Listen for the same session replaces the earlier.
  Disposable Listen(const std::string& sessionId, EventHandler onEvent, std::function<void()> onClosed);
  // The browser closed its end or could not be written to; every command from now on fails.
  bool closed() const;

 private:
  struct Core;
  class Io;

  std::shared_ptr<Core> core_;
  std::unique_ptr<Io> io_;
  std::shared_ptr<RuntimeLink> link_;
  Disposable linkHook_;
};

}  // namespace platform
