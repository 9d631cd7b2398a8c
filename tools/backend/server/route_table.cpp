#include "backend/server/route_table.h"

#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"

namespace backend {

void RouteTable::Add(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  exact_[{method, path}] = std::move(handler);
}

void RouteTable::AddPrefix(const std::string& method, const std::string& prefix, Handler handler) {
  std::lock_guard lock(mutex_);
  prefixes_.push_back({method, prefix, std::move(handler)});
}

Reply RouteTable::Dispatch(const RecordedRequest& request) const {
  Handler handler;
  bool otherMethod = false;
  {
    std::lock_guard lock(mutex_);
    if (auto it = exact_.find({request.method, request.path}); it != exact_.end()) {
      handler = it->second;
    } else {
      for (const auto& [key, route] : exact_) {
        if (key.second == request.path) otherMethod = true;
      }
      for (const PrefixRoute& route : prefixes_) {
        if (!request.path.starts_with(route.prefix)) continue;
        if (route.method == request.method) {
          handler = route.handler;
          break;
        }
        otherMethod = true;
      }
    }
  }
  // Handlers run outside the lock: a slow one must not hold up the others.
  if (handler) return handler(request);
  if (otherMethod) {
    return api::ResultReply(result::kMethodNotAllowed, "허용되지 않은 요청 방식입니다.", 405);
  }
  return api::ResultReply(result::kNotFound, "요청한 주소를 찾을 수 없습니다.", 404);
}

}  // namespace backend
