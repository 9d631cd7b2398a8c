#include "core/pass_auth.h"

#include "net/http_connector.h"

// Until the web view is in place, the verification page's outcome is the backend's answer to the
// page request itself.
void PassAuth::TryAuthentication(IGameUI*, AuthType aType, std::function<void(const std::string&)> onComplete,
                                 bool) {
  HttpConnector::Instance().ReqPassURL(
      static_cast<int>(aType),
      [onComplete](const PassURL_Ack& ack) {
        if (onComplete) onComplete(ack.result.err == 0 ? "Success" : "Fail");
      },
      [onComplete](const Http_Ack_Error&) {
        if (onComplete) onComplete("Fail");
      });
}
