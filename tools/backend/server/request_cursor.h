#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace backend {

class Backend;

// Reads the paths of the requests a backend received since the cursor last read them, for checks that each
// cover the span since the one before.
class RequestCursor {
 public:
  explicit RequestCursor(const Backend& server) : server_(server) {}

  // Decoded paths ("/api/login"), oldest first. When the record was cleared, or is full and has dropped its
  // oldest, the span cannot be told apart and every request kept is read again: a check may see an old one,
  // never miss a new one.
  std::vector<std::string> TakePaths();

 private:
  const Backend& server_;
  size_t read_ = 0;
};

}  // namespace backend
