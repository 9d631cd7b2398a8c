#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/default_ack.h"
#include "platform/runtime/owner.h"

struct PassReward_Ack : Default_Ack {
  int32_t coin = 0;
};

struct PassURL_Ack : Default_Ack {
  std::string pass_url;
};

// The REST client: one method per endpoint. Replies come back on the main thread and only while
// the owner that made the request (the ambient owner at the call) is alive.
class HttpConnector {
 public:
  // One outgoing request as the transport sees it.
  struct Request {
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;
    bool withToken = false;
  };
  using Reply = std::function<void(int status, const std::string& body)>;
  // Answers requests; a request it never replies to stays pending.
  using Transport = std::function<void(const Request&, Reply)>;

  static HttpConnector& Instance();
  void SetTransport(Transport transport) { transport_ = std::move(transport); }

  void ReqPassRewardCoin(int coin_key, std::function<void(const PassReward_Ack&)> onResultHandler,
                         std::function<void(const Http_Ack_Error&)> onErrorHandler = nullptr);
  void ReqPassURL(int mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                  std::function<void(const Http_Ack_Error&)> onErrorHandler = nullptr);

  int requestCount() const { return requestCount_; }

 private:
  void Send(Request request, std::function<void(int, const std::string&)> onReply);
  Transport transport_;
  int requestCount_ = 0;
};
