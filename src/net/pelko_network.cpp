/*
 * Turns a Common_Req into one HTTP exchange and its outcome into a TransportResult. The address,
 * headers, file and form are copied into a WireRequest before sending, so the pending callback
 * holds the task source and not the request. The settings are shared static state: address and
 * time-out are read at the moment of the call, and later changes do not touch a request already
 * under way.
 */
#include "net/pelko_network.h"

#include "net/messages/common_req.h"
#include "net/messages/form_writer.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

namespace PelkoNetwork {

void Transaction::ChooseServerAddress(const std::string& address) {
  // While a fixed address is set, the argument is ignored.
  SERVER_ADDRESS = fixedServerAddress_.empty() ? address : fixedServerAddress_;
}

void Transaction::FixServerAddress(const std::string& address) {
  fixedServerAddress_ = address;
  // Unfixing with an empty text leaves SERVER_ADDRESS as it was until the next
  // ChooseServerAddress.
  if (!address.empty()) SERVER_ADDRESS = address;
}

// Escapes blanks and nothing else: "a b" ends in "/api/a%20b", while "%20" already in the path
// passes through unchanged.
std::string Transaction::AddressOf(const std::string& api) {
  std::string path;
  for (char c : api) {
    if (c == ' ')
      path += "%20";
    else
      path += c;
  }
  return SERVER_ADDRESS + "/api/" + path;
}

platform::Task<TransportResult> Transaction::Request(Common_Req& request) {
  WireRequest wire;
  wire.method = request.HttpType() == HttpType::GET ? "GET" : "POST";
  wire.url = AddressOf(request.API);
  if (!request.Authorization.empty()) wire.headers.emplace_back("Authorization", request.Authorization);
  if (!request.ContentType.empty()) wire.headers.emplace_back("Content-Type", request.ContentType);
  if (!request.Accept.empty()) wire.headers.emplace_back("Accept", request.Accept);
  if (!request.RequestId.empty()) wire.headers.emplace_back(kRequestIdHeader, request.RequestId);
  if (!request.File.empty())
    wire.file = WireRequest::FilePart{"image", "image", "application/octet-stream", request.File};
  wire.multipart = request.ContentType == "multipart/form-data";
  wire.form = msg::FormFields(request);
  wire.timeoutSeconds = TimeOut;

  platform::TaskSource<TransportResult> done;
  if (!Sender) {
    // Posted to the runtime instead of being completed here, so the caller gets its task first.
    platform::Runtime::Instance().Post([done] { done.SetResult({false, {}, "Error", "no HTTP client"}); });
    return done.GetTask();
  }
  Sender->Send(std::move(wire)).Then([done](const WireResponse& r) {
    TransportResult out;
    if (r.outcome == WireResponse::Outcome::Response) {
      // An empty body counts as a failure whatever the status code.
      if (r.body.empty()) {
        out.failure = "Null";
        out.source = "empty body";
      } else if (r.body.size() > platform::kMaxApiReplyBytes) {
        // Not even copied: the request layer reads it as unreadable.
        out.ok = true;
        out.container = {r.status, {}, r.reason, true};
      } else {
        out.ok = true;
        // ok means that a body arrived, not that the server agreed: an error status with a body
        // lands here too, so statusCode still has to be looked at.
        out.container = {r.status, r.body, r.reason};
      }
    } else {
      out.failure = std::string(platform::OutcomeName(r.outcome));
      out.source = r.error;
      // Aborted and timed-out exchanges are reported through failure without a log line.
      if (r.outcome == WireResponse::Outcome::Error)
        Debug::LogError("Request Finished with Error! " + (r.error.empty() ? std::string("No Exception") : r.error));
    }
    done.SetResult(std::move(out));
  });
  return done.GetTask();
}

}  // namespace PelkoNetwork
