#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"

namespace backend {

// Routes by method and exact decoded path, so that "a" and "a " are two routes; prefix routes
// serve trees such as stored pictures.
class RouteTable {
 public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  // A later route for the same method and path replaces the earlier one.
  void Add(const std::string& method, const std::string& path, Handler handler);
  void AddPrefix(const std::string& method, const std::string& prefix, Handler handler);
  // The route's reply, or a JSON 404 (no such path) or 405 (the path takes another method).
  Reply Dispatch(const RecordedRequest& request) const;

 private:
  struct PrefixRoute {
    std::string method;
    std::string prefix;
    Handler handler;
  };

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Handler> exact_;
  std::vector<PrefixRoute> prefixes_;
};

}  // namespace backend
