/*
 * Sends the pending entry keys in one request and, when the reply accepts them, takes just those
 * keys off the shared list.
 */
#include "writing/editor/world_building_noti.h"

#include <vector>

#include "net/messages/studio_messages.h"
#include "net/service_requests.h"
#include "writing/editor/book_chapter_state_param.h"

void WorldBuildingNoti::Send(const std::shared_ptr<BookChapterStateParam>& param) {
  if (!param || param->notiSent->empty()) return;
  // The callback owns the list itself and a copy of the keys sent, so keys added meanwhile stay
  // pending.
  std::shared_ptr<std::vector<int32_t>> pending = param->notiSent;
  const std::vector<int32_t> sent = *pending;
  ServiceRequests::ReqWorldbuildingNoti(
      param->chapter_key, StudioKeyText(sent), param->book_nm, param->chapter_no, 0,
      [pending, sent](const Default_Ack& ack) {
        if (ack.result.err != 0) return;
        for (int32_t key : sent) std::erase(*pending, key);
      },
      [](const Http_Ack_Error&) {}, HttpConnector::Receiver::Other());
}
