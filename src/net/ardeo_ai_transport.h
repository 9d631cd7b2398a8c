#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/http_sender.h"
#include "platform/rx/subject.h"

// The exchanges with the outside AI image service: JSON over plain HTTP, apart from the backend's queue, token
// and error handling. The driver and the test host put the platform's HTTP client under it.
class ArdeoAITransport {
 public:
  static inline std::shared_ptr<HttpSender> Sender;
  // A request that has not ended after this long ends as a connection failure, so that no caller waits forever.
  static constexpr double kTimeOutSeconds = 60;
  // The time-out requests get; tests shorten it.
  static inline double TimeOut = kTimeOutSeconds;

  // How a failed exchange is named to the user.
  enum class eFailure { ConnectionError, ProtocolError, DataProcessingError };
  static std::string_view NameOf(eFailure failure);
  // Why the exchange failed, or none when an answer below 400 arrived whole.
  static std::optional<eFailure> FailureOf(const WireResponse& response);

  // The request for address + "/" + path: the key bare in "Authorization", and for a POST the JSON body.
  static WireRequest Build(const std::string& address, const std::string& key, const std::string& path,
                           const std::optional<std::string>& jsonBody);
  // Completes with an Error outcome when no sender is set. `path` names the exchange in traces.
  static platform::Task<WireResponse> Send(WireRequest request, const std::string& path);

  // Every finished exchange, for traces: method, path, and the status of an answer or else the failure's name.
  // Never the address, the key or a body.
  struct Finished {
    std::string method;
    std::string path;
    std::string outcome;
    std::string Line() const { return "ardeo " + method + " " + path + " " + outcome; }
  };
  static platform::Subject<Finished>& OnFinished();
};
