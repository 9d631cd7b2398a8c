#pragma once

#include <string>

#include "platform/http/http_types.h"

namespace platform {

// A plain download failed: a connection error, an HTTP error status (400 and above) or no complete response.
inline bool DownloadFailed(const HttpResponse& response) {
  return response.outcome != HttpResponse::Outcome::Response || response.status >= 400;
}

// The platform's words for a failed download, for logs.
inline std::string DownloadErrorText(const HttpResponse& response) {
  if (response.outcome != HttpResponse::Outcome::Response) {
    return response.error.empty() ? std::string(OutcomeName(response.outcome)) : response.error;
  }
  return "HTTP/1.1 " + std::to_string(response.status) + (response.reason.empty() ? "" : " " + response.reason);
}

}  // namespace platform
