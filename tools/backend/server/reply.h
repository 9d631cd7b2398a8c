#pragma once

#include <string>

namespace backend {

// What a route answers: a status and a body of the given type.
struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
};

}  // namespace backend
