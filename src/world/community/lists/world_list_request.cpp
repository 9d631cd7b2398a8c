/*
 * Turns the callback requests for world lists into one awaitable page. Fetch picks the request by
 * list type and gives the same TaskSource to the reply and the failure callback, so whichever runs
 * completes the task. A reply keeps its rows next to its result code, while a failed request
 * carries its code with replied false.
 */
#include "world/community/lists/world_list_request.h"

#include "net/service_requests.h"
#include "net/shop_requests.h"

namespace {

// A reply of either list type carries its rows in worldlist.data.
template <class Ack>
auto RowsInto(platform::TaskSource<WorldListPage> done) {
  // The source is captured by copy, because the reply can come after Fetch has returned.
  return [done](const Ack& ack) { done.SetResult(WorldListPage{true, ack.result.err, ack.worldlist.data}); };
}

}  // namespace

platform::Task<WorldListPage> WorldListRequest::Fetch(eWorldListType type, bool isIncludeRestrict, int32_t user_key,
                                                      int32_t page) {
  platform::TaskSource<WorldListPage> done;
  auto failed = [done](const Http_Ack_Error& e) { done.SetResult(WorldListPage{false, e.result_code, {}}); };
  switch (type) {
    case eWorldListType::Own_Owner:
      ServiceRequests::ReqMyWorldMakeList(isIncludeRestrict, page, kPageSize, RowsInto<MyWorldMakeList_Ack>(done),
                                          failed);
      break;
    case eWorldListType::Own_Join:
      ShopRequests::ReqWorldViewList(kJoinedWorlds, isIncludeRestrict, page, kPageSize,
                                     RowsInto<WorldViewList_Ack>(done), failed);
      break;
    // Another user's lists ignore isIncludeRestrict: the owner request has no such argument and
    // the joined one passes a fixed false.
    case eWorldListType::Other_Owner:
      ServiceRequests::ReqWorldMakeList_UserKey(user_key, page, kPageSize, RowsInto<MyWorldMakeList_Ack>(done), failed);
      break;
    case eWorldListType::Other_Join:
      ShopRequests::ReqWorldViewList_UserKey(user_key, kJoinedWorlds, false, page, kPageSize,
                                             RowsInto<WorldViewList_Ack>(done), failed);
      break;
    default:
      // A default page has replied false, so ok() fails and the awaiting caller still gets its
      // answer.
      done.SetResult(WorldListPage{});
      break;
  }
  return done.GetTask();
}
