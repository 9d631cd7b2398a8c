#pragma once

#include <cstddef>
#include <string>

#include "platform/http/http_types.h"

namespace platform {

// A plain download failed: a connection error, an HTTP error status (400 and above) or no complete response.
inline bool DownloadFailed(const HttpResponse& response) {
  return response.outcome != HttpResponse::Outcome::Response || response.status >= 400;
}

// The same, and also a body larger than maxBytes, which is then never read.
inline bool DownloadFailed(const HttpResponse& response, size_t maxBytes) {
  return DownloadFailed(response) || response.body.size() > maxBytes;
}

// The platform's words for a failed download, for logs.
inline std::string DownloadErrorText(const HttpResponse& response) {
  if (response.outcome != HttpResponse::Outcome::Response) {
    return response.error.empty() ? std::string(OutcomeName(response.outcome)) : response.error;
  }
  return "HTTP/1.1 " + std::to_string(response.status) + (response.reason.empty() ? "" : " " + response.reason);
}

// The same, naming an oversized body when that is what failed.
inline std::string DownloadErrorText(const HttpResponse& response, size_t maxBytes) {
  if (!DownloadFailed(response) && response.body.size() > maxBytes)
    return "body of " + std::to_string(response.body.size()) + " bytes is over the limit of " +
           std::to_string(maxBytes);
  return DownloadErrorText(response);
}

}  // namespace platform
