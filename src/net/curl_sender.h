#pragma once

#include "net/http_sender.h"
#include "platform/http/http_client.h"

// The REST transport's exchanges on the platform's HTTP client (libcurl, driven by the frames).
class CurlSender : public HttpSender {
 public:
  platform::Task<WireResponse> Send(WireRequest request) override { return client_.Send(std::move(request)); }
  platform::HttpClient& client() { return client_; }

 private:
  platform::HttpClient client_;
};
