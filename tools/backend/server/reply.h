#pragma once

#include <string>
#include <utility>
#include <vector>

namespace backend {

// What a route answers: a status and a body of the given type.
struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers{};  // besides the type, such as a page's policy
};

}  // namespace backend
