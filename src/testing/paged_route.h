#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "backend/server/backend.h"

namespace testhost {

// A paged list route of a test's own: page n answers the rows the test set for it, or the error code it set.
// The tables live with the route as well as with this object, so an answer still under way when the test ends
// reads nothing gone.
class PagedRoute {
 public:
  // The whole reply body of an answered page, given the page number and the count of rows set for it (0 when none).
  using Reply = std::function<std::string(int page, int count)>;

  // Routes POST path of server to the tables; the page number is the request's "page" field.
  void Serve(backend::Backend& server, const std::string& path, Reply reply);
  // Page n answers count rows from now on, and no longer its error.
  void Answer(int page, int count);
  // Page n answers {"result":{"err":err}} from now on.
  void Refuse(int page, int err);

 private:
  struct Tables {
    std::mutex mutex;
    std::map<int, int> counts;
    std::map<int, int> errs;
  };
  std::shared_ptr<Tables> tables_ = std::make_shared<Tables>();
};

}  // namespace testhost
