#include "world/community/lists/world_list_request.h"

#include "net/http_connector.h"

namespace {

// A reply of either list type carries its rows in worldlist.data.
template <class Ack>
auto RowsInto(platform::TaskSource<WorldListPage> done) {
  return [done](const Ack& ack) { done.SetResult(WorldListPage{true, ack.result.err, ack.worldlist.data}); };
}

}  // namespace

platform::Task<WorldListPage> WorldListRequest::Fetch(eWorldListType type, bool isIncludeRestrict, int32_t user_key,
                                                      int32_t page) {
  platform::TaskSource<WorldListPage> done;
  auto failed = [done](const Http_Ack_Error& e) { done.SetResult(WorldListPage{false, e.result_code, {}}); };
  HttpConnector& http = HttpConnector::Instance();
  switch (type) {
    case eWorldListType::Own_Owner:
      http.ReqMyWorldMakeList(isIncludeRestrict, page, kPageSize, RowsInto<MyWorldMakeList_Ack>(done), failed);
      break;
    case eWorldListType::Own_Join:
      http.ReqWorldViewList(kJoinedWorlds, isIncludeRestrict, page, kPageSize, RowsInto<WorldViewList_Ack>(done),
                            failed);
      break;
    case eWorldListType::Other_Owner:
      http.ReqWorldMakeList_UserKey(user_key, page, kPageSize, RowsInto<MyWorldMakeList_Ack>(done), failed);
      break;
    case eWorldListType::Other_Join:
      http.ReqWorldViewList_UserKey(user_key, kJoinedWorlds, false, page, kPageSize, RowsInto<WorldViewList_Ack>(done),
                                    failed);
      break;
    default:
      done.SetResult(WorldListPage{});
      break;
  }
  return done.GetTask();
}
