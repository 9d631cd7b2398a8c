#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/http_sender.h"
#include "platform/runtime/task.h"

class Common_Req;

// The raw reply of an exchange.
struct Http_Ack_Container {
  int32_t statusCode = 0;
  std::string json;
  std::string message;
};

namespace PelkoNetwork {

// The outcome of one exchange: a reply container, or a failure named like the transport names it
// ("Null", "Error", "Aborted", "ConnectionTimedOut", "TimedOut").
struct TransportResult {
  bool ok = false;
  Http_Ack_Container container;
  std::string failure;
  std::string source;
};

// The transport under the REST client and its settings, which start-up reads and sets.
struct Transaction {
  enum class eTarget : int32_t { Local = 0, QA = 1, Live = 2, Dev = 3, Temp = 4, PC = 5, PCQA = 6 };

  static inline std::string SERVER_ADDRESS;
  static inline eTarget TARGE = eTarget::Live;
  static inline std::string CDN_IMG_PATH;
  static inline std::string CDN_MOV_PATH;
  static inline int32_t TimeOut = 30;
  // The HTTP client exchanges go through; none means every exchange fails with "Error".
  static inline std::shared_ptr<HttpSender> Sender;

  // The address of a request: the server address, "/api/" and the path, a blank sent as "%20".
  static std::string AddressOf(const std::string& api);
  // Sends the request once; the address and the time-out are taken now.
  static platform::Task<TransportResult> Request(Common_Req& request);
};

}  // namespace PelkoNetwork
