#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// One file part of a multipart form.
struct FilePart {
  std::string name;
  std::string filename;
  std::string contentType;
  std::string bytes;
};

// A request as the backend received it. Routes read it, and tests read the recorded copies to see
// exactly what went over the wire.
struct RecordedRequest {
  std::string method;
  std::string path;                                          // decoded: "%20" on the wire arrives here as a blank
  std::string query;                                         // the raw text after '?', empty when there is none
  std::vector<std::pair<std::string, std::string>> headers;  // as sent by the client
  std::optional<std::string> authorization;                  // the raw header value, when one was sent
  FormFields fields;                                         // text fields in the order they were sent
  std::vector<FilePart> files;                               // file parts in the order they were sent
  int replyStatus = 0;  // once answered: the status and body size sent back (or lost, after an Applied fault)
  size_t replyBytes = 0;
  bool replayed = false;  // answered with the answer kept for an earlier request of the same id and caller

  // The first value of a field; nullopt when it was not sent.
  std::optional<std::string> Field(std::string_view name) const;
  // The first file part of that name; null when there is none.
  const FilePart* File(std::string_view name) const;
};

}  // namespace backend
