#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "content/config/e_server_target.h"
#include "net/http_sender.h"
#include "net/messages/default_ack.h"
#include "platform/http/document_limits.h"
#include "platform/json/json_reader.h"
#include "platform/runtime/task.h"

class Common_Req;

// The raw reply of an exchange.
struct Http_Ack_Container {
  int32_t statusCode = 0;
  std::string json;
  std::string message;
  // The body was over the reply size limit and was dropped unread: the reply is unreadable.
  bool tooLarge = false;

  // Reads the reply into a record; a reply over the size limit is unreadable without being parsed, and so is one
  // without the `required` object member when one is named.
  platform::Result<void> ReadInto(msg::Record& into, std::string_view required = {}) const {
    if (tooLarge || json.size() > platform::kMaxApiReplyBytes)
      return platform::Fail("the reply is over the size limit");
    return msg::ReadJson(json, into, required);
  }

  // The reply read as T; nothing when unreadable, except for Default_Ack itself, which then reads
  // as err -1 "Data parsing error!".
  template <class T>
  std::shared_ptr<T> GetData() const {
    auto out = std::make_shared<T>();
    if (ReadInto(*out)) return out;
    if constexpr (std::is_same_v<T, Default_Ack>) {
      out = std::make_shared<T>();
      out->result.err = -1;
      out->result.msg = "Data parsing error!";
      return out;
    }
    return nullptr;
  }
  // The same, with the reading failure passed on as std::runtime_error.
  template <class T>
  T GetDataNoException() const {
    T out;
    if (auto read = ReadInto(out); !read) throw std::runtime_error(read.error());
    return out;
  }
  // The reply as a flat map of texts; on failure a map holding only "message" with the reason.
  std::map<std::string, std::string> GetData() const {
    if (tooLarge || json.size() > platform::kMaxApiReplyBytes) return {{"message", "the reply is over the size limit"}};
    auto map = msg::ReadFlatMap(json);
    if (!map) return {{"message", map.error()}};
    return std::move(map).value();
  }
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
  using eTarget = eServerTarget;

  static inline std::string SERVER_ADDRESS;
  static inline eTarget TARGE = eTarget::Live;
  static inline std::string CDN_IMG_PATH;
  static inline std::string CDN_MOV_PATH;
  static inline int32_t TimeOut = 30;
  // The HTTP client exchanges go through; none means every exchange fails with "Error".
  static inline std::shared_ptr<HttpSender> Sender;
  // The header that carries a request's id.
  static constexpr const char* kRequestIdHeader = "X-Request-Id";

  // Start-up's choice of server; an address the caller fixed beforehand stays.
  static void ChooseServerAddress(const std::string& address);
  // Fixes the server address for every request and page until it is fixed again (empty: unfixed).
  static void FixServerAddress(const std::string& address);

  // The address of a request: the server address, "/api/" and the path, a blank sent as "%20".
  static std::string AddressOf(const std::string& api);
  // Sends the request once; the address and the time-out are taken now.
  static platform::Task<TransportResult> Request(Common_Req& request);

 private:
  static inline std::string fixedServerAddress_;
};

}  // namespace PelkoNetwork
