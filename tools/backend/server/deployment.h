#pragma once

#include <string>

namespace backend {

// What the routes need to know of the running server. Written by Start before the server thread
// exists and only read while it runs.
struct Deployment {
  std::string snsauth;
  std::string baseUrl;  // "http://127.0.0.1:PORT"
  // The second origin, where the sign-in providers' own pages stand: "http://127.0.0.1:OTHERPORT".
  std::string providerBaseUrl;

  // Where stored pictures are served; upload paths are relative to it.
  std::string ImageBase() const { return baseUrl + "/img/"; }
};

}  // namespace backend
