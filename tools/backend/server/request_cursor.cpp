#include "backend/server/request_cursor.h"

#include "backend/server/backend.h"

namespace backend {

std::vector<std::string> RequestCursor::TakePaths() {
  const std::vector<RecordedRequest> requests = server_.Requests();
  const bool spanKnown = read_ <= requests.size() && requests.size() < Backend::kMaxRecordedRequests;
  std::vector<std::string> paths;
  for (size_t i = spanKnown ? read_ : 0; i < requests.size(); ++i) paths.push_back(requests[i].path);
  read_ = requests.size();
  return paths;
}

}  // namespace backend
