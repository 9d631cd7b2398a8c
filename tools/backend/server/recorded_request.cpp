#include "backend/server/recorded_request.h"

namespace backend {

std::optional<std::string> RecordedRequest::Field(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

const FilePart* RecordedRequest::File(std::string_view name) const {
  for (const auto& part : files) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

}  // namespace backend
