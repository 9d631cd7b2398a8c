#pragma once

#include "platform/http/http_types.h"
#include "platform/runtime/task.h"

// One HTTP exchange as the REST transport hands it to the HTTP client, and how it ended.
using WireRequest = platform::HttpRequest;
using WireResponse = platform::HttpResponse;

// Sends exchanges; completions come back on the main thread. The real one is the platform's HTTP
// client; unit tests script their own.
class HttpSender {
 public:
  virtual ~HttpSender() = default;
  virtual platform::Task<WireResponse> Send(WireRequest request) = 0;
};
