#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/http/http_types.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/runtime_link.h"
#include "platform/runtime/task.h"

namespace platform {

class Runtime;

// HTTP/1.1 over libcurl on the main thread. Connections are kept alive and reused across
// exchanges (at most kMaxHostConnections at once per host); nothing is cached and redirects are
// not followed, so a 3xx comes back as a response. Connecting may take min(timeoutSeconds, 10 s);
// past that the exchange ends ConnectionTimedOut. A refused connection is an Error. Only http and
// https addresses are fetched.
//
// The client belongs to the main thread and must be destroyed there. Send puts the request on the
// wire at once; each frame of the runtime current at Send moves the exchanges on without blocking
// and completes the tasks of those that ended, in that frame's early phase and in the order they
// ended. No other thread is involved, so no exchange waits for a wake-up. If that runtime is gone by
// then, the completion is dropped. The client logs nothing: bodies, headers and form fields carry
// tokens.
class HttpClient {
 public:
  static constexpr long kMaxHostConnections = 6;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Returns at once; needs a current Runtime. A request the client cannot send (a malformed
  // method, address or header) completes as an Error; after Shutdown every request completes at
  // once as Aborted.
  Task<HttpResponse> Send(HttpRequest request);
  // Exchanges sent whose task has not completed yet (those of a runtime that is gone excluded).
  size_t InFlight() const;
  // Blocks up to maxSeconds of real time until an exchange ends; true when one has, and the next frame
  // completes it. For loops that stand still while an answer is on the wire (a test host on the
  // manual clock, a frame loop with nothing else due).
  bool WaitForAnswer(double maxSeconds);
  // Ends every exchange. Those not finished complete as Aborted in the next frame.
  void Shutdown();

 private:
  class Exchanges;
  struct Pending {
    TaskSource<HttpResponse> source;
    std::shared_ptr<RuntimeLink> link;
  };
  using PendingMap = std::unordered_map<uint64_t, Pending>;

  std::shared_ptr<RuntimeLink> LinkToCurrentRuntime();
  void ForgetDeadRuntimes();

  // Completions find their task here by id.
  std::shared_ptr<PendingMap> pending_;
  std::shared_ptr<Exchanges> exchanges_;
  std::shared_ptr<RuntimeLink> link_;
  Disposable linkHook_;
  Disposable driveHook_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
