/*
 * Answers a paged list route from two tables keyed by page number, row counts and error codes.
 * Each request reads them afresh under their mutex, so a test may change a page after Serve.
 */
#include "testing/paged_route.h"

#include <utility>

namespace testhost {

void PagedRoute::Serve(backend::Backend& server, const std::string& path, Reply reply) {
  server.AddRoute("POST", path, [tables = tables_, reply = std::move(reply)](const backend::RecordedRequest& r) {
    int page = 0;
    try {
      // A missing page field counts as page 0; text that is no number, or one too large for an
      // int, gets err 1.
      page = std::stoi(r.Field("page").value_or("0"));
    } catch (const std::exception&) {
      return backend::Reply{200, R"({"result":{"err":1}})"};
    }
    int count = 0;
    {
      std::lock_guard lock(tables->mutex);
      // An error wins over a count: after Refuse(2, 7), page 2 answers err 7 until Answer(2, n)
      // erases it.
      if (auto err = tables->errs.find(page); err != tables->errs.end())
        return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err->second) + "}}"};
      if (auto it = tables->counts.find(page); it != tables->counts.end()) count = it->second;
    }
    // The lock is released by now, so the reply callback may itself call Answer or Refuse.
    return backend::Reply{200, reply(page, count)};
  });
}

void PagedRoute::Answer(int page, int count) {
  std::lock_guard lock(tables_->mutex);
  tables_->counts[page] = count;
  tables_->errs.erase(page);
}

void PagedRoute::Refuse(int page, int err) {
  std::lock_guard lock(tables_->mutex);
  tables_->errs[page] = err;
}

}  // namespace testhost
