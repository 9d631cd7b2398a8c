#pragma once

#include <optional>
#include <string>

#include "backend/server/backend.h"

namespace testhost {

// What one request must have put on the wire, as the loopback backend recorded it.
struct ExpectedRequest {
  std::string method = "POST";
  std::string path;
  std::optional<std::string> authorization;  // nothing: no header at all
  backend::FormFields fields;
};

// Checks that the backend received exactly this one request since its requests were last cleared.
void ExpectOnlyRequest(const backend::Backend& server, const ExpectedRequest& expected);

}  // namespace testhost
