/*
 * Serves one constant text whatever the request holds, so it needs no store or state.
 */
#include "backend/pages/test_pages.h"

#include <string>

namespace backend {

void TestPages::Register(RouteTable& routes) {
  routes.Add("GET", std::string(kTextPath), [](const RecordedRequest&) {
    return Reply{200, std::string(kText), "text/plain; charset=utf-8"};
  });
}

}  // namespace backend
