#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/ardeo_tasks.h"
#include "backend/server/fault.h"
#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/stores/account.h"

namespace backend {

// The loopback backend: the client's REST API under "/api/" on 127.0.0.1, with accounts and the
// rest of its state in memory, the content storage under "/storage/", and the web pages the app
// opens (on a second port, the sign-in providers' pages). Tests start one in-process on a free
// port; the driver starts one by default. The HTTP servers stay inside the implementation.
class Backend {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;                         // 0 = any free port
    std::filesystem::path settingsFile;   // the client's settings.json, read for the values the backend checks
    std::string snsauth;                  // used when no settings file is given
    std::filesystem::path contentFolder;  // what "/storage/" serves; empty: the content storage the build wrote
  };
  using RouteHandler = std::function<Reply(const RecordedRequest&)>;

  explicit Backend(Options options);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Reads the settings and listens on a thread of its own; returns once it accepts connections.
  // Throws std::runtime_error when the settings cannot be used or the port cannot be had; the
  // message names the file or the address, never a setting's value.
  void Start();
  // Stops listening and waits for the answers under way; the state is kept for a later Start.
  void Stop();
  int port() const;             // 0 while stopped
  std::string baseUrl() const;  // "http://127.0.0.1:PORT"
  // The second origin, where the sign-in providers' own pages stand; empty while stopped.
  std::string providerBaseUrl() const;

  // Adds an account for a test and returns a sign-in token for it. An empty nickname gets a free
  // sample nickname; a taken one throws std::invalid_argument.
  std::string SeedAccount(Account account);
  std::optional<Account> FindAccount(const std::string& nickname) const;
  // A social sign-in that finished in the external browser, for "snsgettoken" to hand out once.
  void PutSocialToken(const std::string& deviceId, SocialToken token);

  // Faults by decoded path ("/api/login"); a later fault for the same path replaces the earlier.
  void SetFault(const std::string& path, Fault fault, FaultMatch match = {});
  void ClearFaults();
  // Requests of that path a Hold fault keeps waiting now; ReleaseHeld lets every one of them go on.
  int HeldCount(const std::string& path) const;
  void ReleaseHeld(const std::string& path);

  // Every request received, oldest first (at most the last kMaxRecordedRequests).
  static constexpr size_t kMaxRecordedRequests = 1000;
  std::vector<RecordedRequest> Requests() const;
  void ClearRequests();

  // Test hook: answers `status` and `body` for a path below "/storage/" (for example
  // "lumen_deck/config/android/config_v1.4.2.json"), in place of the stored file; "{origin}" in a .json or
  // .txt body becomes baseUrl() as in stored files. A later answer for the same path replaces the earlier.
  void SetContent(const std::string& path, int status, std::string body);
  void ClearContent();

  // Where "ardeo/use" finds the image service's tasks (the stand-in beside the backend); none: no task counts
  // as issued. The lookup is never called once it is replaced.
  void ReadArdeoTasksFrom(ArdeoIssuedTasks tasks);
  // Test hook: sets a user's energy.
  bool SetEnergy(const std::string& nickname, int energy);
  // Test hook: the account's identity verification value (empty: not verified).
  bool SetIdentity(const std::string& nickname, std::string di);
  // Test hook: sets a user's coins.
  bool SetCoins(const std::string& nickname, int coins);

  // Test hook: serves a route of the test's own, by method ("GET", "POST") and decoded path.
  void AddRoute(const std::string& method, const std::string& path, RouteHandler handler);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend
