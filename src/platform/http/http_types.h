#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One HTTP exchange to make. Headers and form fields are sent in the order given. Form fields go in
// the body whatever the method: URL-encoded, or multipart/form-data when `multipart` is set or a
// file part is present (the file part first, then the fields). A request without form fields or a
// file sends no body, and nothing is ever added to the address as a query string. A raw `body`
// (JSON, say) is sent as it stands under the caller's own "Content-Type"; a request cannot carry
// both a raw body and form fields or a file.
struct HttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::pair<std::string, std::string>> form;
  struct FilePart {
    std::string field, fileName, contentType;
    std::string bytes;
  };
  std::optional<FilePart> file;
  bool multipart = false;
  std::optional<std::string> body;
  // The whole exchange, connecting included; a value that is not a positive number means 30, and
  // anything beyond a day is a day.
  double timeoutSeconds = 30;
};

// How an exchange ended. `Response` whenever a complete response arrived, whatever its status and
// even with an empty body (judging it is the caller's business); `error` is the client's message
// for every other outcome.
struct HttpResponse {
  enum class Outcome { Response, Error, Aborted, ConnectionTimedOut, TimedOut };
  Outcome outcome = Outcome::Error;
  int status = 0;
  std::string body;
  std::string reason;  // the reason phrase of the status line, e.g. "Not Found"
  std::string error;
  // On a failure: a response had begun to arrive (its status line was read) when the exchange broke off, so the
  // body was not received whole.
  bool partial = false;
};

inline std::string_view OutcomeName(HttpResponse::Outcome outcome) {
  switch (outcome) {
    case HttpResponse::Outcome::Response:
      return "Response";
    case HttpResponse::Outcome::Error:
      return "Error";
    case HttpResponse::Outcome::Aborted:
      return "Aborted";
    case HttpResponse::Outcome::ConnectionTimedOut:
      return "ConnectionTimedOut";
    case HttpResponse::Outcome::TimedOut:
      return "TimedOut";
  }
  return "Error";
}

}  // namespace platform
