#include "net/http_connector.h"

#include <nlohmann/json.hpp>

namespace {

Common_Ack ReadResult(const nlohmann::json& j) {
  Common_Ack r;
  if (auto it = j.find("result"); it != j.end() && it->is_object()) {
    r.err = it->value("err", 0);
    r.msg = it->value("msg", std::string());
  }
  return r;
}

template <class Ack, class Fill>
void Deliver(int status, const std::string& body, const std::function<void(const Ack&)>& onResult,
             const std::function<void(const Http_Ack_Error&)>& onError, Fill fill) {
  if (status != 200) {
    if (onError) onError(Http_Ack_Error{status, "HTTP " + std::to_string(status)});
    return;
  }
  Ack ack;
  try {
    auto j = nlohmann::json::parse(body);
    ack.result = ReadResult(j);
    fill(j, ack);
  } catch (const std::exception& e) {
    ack.result = Common_Ack{-1, "Data parsing error!"};
  }
  if (onResult) onResult(ack);
}

}  // namespace

HttpConnector& HttpConnector::Instance() {
  static HttpConnector instance;
  return instance;
}

void HttpConnector::Send(Request request, std::function<void(int, const std::string&)> onReply) {
  ++requestCount_;
  platform::OwnerRef owner = platform::AmbientOwner::Current();
  auto bound = [owner, onReply = std::move(onReply)](int status, const std::string& body) {
    if (!owner.Alive()) return;
    platform::AmbientOwner::Scope scope(owner);
    onReply(status, body);
  };
  if (transport_) transport_(request, bound);
}

void HttpConnector::ReqPassRewardCoin(int coin_key, std::function<void(const PassReward_Ack&)> onResultHandler,
                                      std::function<void(const Http_Ack_Error&)> onErrorHandler) {
  Send({"rewardcoin", {{"coin_key", std::to_string(coin_key)}}, true},
       [onResultHandler, onErrorHandler](int status, const std::string& body) {
         Deliver<PassReward_Ack>(status, body, onResultHandler, onErrorHandler,
                                 [](const nlohmann::json& j, PassReward_Ack& a) { a.coin = j.value("coin", 0); });
       });
}

void HttpConnector::ReqPassURL(int mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                               std::function<void(const Http_Ack_Error&)> onErrorHandler) {
  Send({"getpassurl", {{"mode", std::to_string(mode)}}, true},
       [onResultHandler, onErrorHandler](int status, const std::string& body) {
         Deliver<PassURL_Ack>(status, body, onResultHandler, onErrorHandler, [](const nlohmann::json& j, PassURL_Ack& a) {
           a.pass_url = j.value("pass_url", std::string());
         });
       });
}
