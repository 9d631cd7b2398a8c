#pragma once

#include <cstdint>
#include <string>

#include "platform/json/message_fields.h"

// The HTTP method of a request.
enum class HttpType { GET, POST };

// The base of every request. These properties steer the exchange and are never sent as form
// fields; the public fields of a request type are.
class Common_Req : public msg::Record {
 public:
  Common_Req(std::string api, HttpType method = HttpType::POST) : API(std::move(api)), HttpType_(method) {}

  // Requests that carry the session token send "Bearer " and the token, also when it is empty.
  void WithToken(const std::string& token) { Authorization = "Bearer " + token; }

  std::string Authorization;
  std::string ContentType;
  const std::string Accept = "application/json";
  std::string API;
  ::HttpType HttpType() const { return HttpType_; }
  int32_t FailedCount = 0;
  std::string File;
  // The call's own id, sent as the request id header: the connector gives each call a new one, and every
  // resend of the call carries it again, so a server can tell a resend from a new call.
  std::string RequestId;
  // The request carries what a person told about themselves (an e-mail, a name, a birth date, a bank account):
  // its failures are logged and reported by path and code alone, since a reply's message may repeat the values.
  bool holdsPersonalData = false;

 private:
  ::HttpType HttpType_;
};

// A request whose endpoint answers in more than one shape, sent as the shape its operation reads;
// every other request type names its reply type itself (`using Ack = ...`).
template <class Req, class Reply>
struct ReplyAs : Req {
  using Req::Req;
  using Ack = Reply;
};
