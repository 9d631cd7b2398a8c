/*
 * Turns the callback requests for join applications into one task that ends with a page of rows,
 * whichever of the two lists is asked.
 */
#include "world/community/members/apply_member_page.h"

#include "net/world_manage_requests.h"

namespace {

template <class Ack>
auto RowsInto(platform::TaskSource<ApplyMemberPage> done) {
  // Both reply types carry the same two fields, so one template serves them.
  return [done](const Ack& ack) { done.SetResult(ApplyMemberPage{true, ack.result.err, ack.worlduser.data}); };
}

}  // namespace

platform::Task<ApplyMemberPage> FetchApplyMemberPage(bool isProgress, int32_t worldKey, int32_t page) {
  platform::TaskSource<ApplyMemberPage> done;
  // With replied false, ok() stays false even if the error's code is 0.
  auto failed = [done](const Http_Ack_Error& e) { done.SetResult(ApplyMemberPage{false, e.result_code, {}}); };
  if (isProgress)
    WorldManageRequests::ReqWorldMemberProgress(worldKey, page, ApplyMemberPage::kPageSize,
                                                RowsInto<WorldMemberProgress_Ack>(done), failed);
  else
    WorldManageRequests::ReqWorldMemberCompleted(worldKey, page, ApplyMemberPage::kPageSize,
                                                 RowsInto<WorldMemberCompleted_Ack>(done), failed);
  return done.GetTask();
}
