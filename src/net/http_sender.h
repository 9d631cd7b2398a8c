#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/task.h"

// One HTTP exchange as the REST transport hands it to the HTTP client.
struct WireRequest {
  struct FilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
  };
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::pair<std::string, std::string>> form;
  std::optional<FilePart> file;
  bool multipart = false;
  double timeoutSeconds = 30;
};

// How an exchange ended: a response (any status), or a failure of the connection.
struct WireResponse {
  enum class Outcome { Response, Error, Aborted, ConnectionTimedOut, TimedOut };
  Outcome outcome = Outcome::Error;
  int status = 0;
  std::string body;
  std::string reason;
  std::string error;
};

// Sends exchanges; completions come back on the main thread.
class HttpSender {
 public:
  virtual ~HttpSender() = default;
  virtual platform::Task<WireResponse> Send(WireRequest request) = 0;
};
