#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/http_sender.h"
#include "platform/rx/subject.h"

// Plain GET downloads from the content storage and the image storage: the configuration documents,
// the bundle list, the bundles and pictures. Separate from the REST transport, so the REST queue and
// its error handling never see them. The driver puts the platform's HTTP client under it; unit tests
// a scripted one.
class WebRequest {
 public:
  static inline std::shared_ptr<HttpSender> Sender;

  // Completes with an Error outcome when no sender is set.
  static platform::Task<WireResponse> Get(const std::string& url, double timeoutSeconds,
                                          const std::vector<std::pair<std::string, std::string>>& headers = {});
  // A connection error, an HTTP error status (400 and above) or no complete response.
  static bool Failed(const WireResponse& response);
  // The same, and also a body larger than maxBytes (a limit of platform/http/document_limits.h), never read then.
  static bool Failed(const WireResponse& response, size_t maxBytes);
  // Every finished download, for traces: its address and how it ended.
  struct Finished {
    std::string url;
    WireResponse response;
  };
  static platform::Subject<Finished>& OnFinished();

  // The platform's words for a failed download, for logs.
  static std::string ErrorText(const WireResponse& response);
  static std::string ErrorText(const WireResponse& response, size_t maxBytes);
};
