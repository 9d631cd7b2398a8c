/*
 * Opens the replies to one comment by fetching their first page, then passes later reply count
 * changes on to the page. The key stored while loading is what those messages are matched against.
 */
#include "world/categories/state_world_category_reply.h"

#include <memory>

#include "kit/boards/reply_count_changed_message.h"
#include "net/http_connector.h"
#include "net/world_requests.h"

namespace GameState {

using platform::Routine;

void StateWorldCategoryReply::BindTopBar(UI::UI_Page_WorldCategory_Reply& page) {
  if (page.topBar) page.topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

Routine StateWorldCategoryReply::LoadFirstPage(StateParamPtr stateParam) {
  auto param = std::dynamic_pointer_cast<WorldCategoryReplyStateParam>(stateParam);
  // A missing parameter or one of another type ends the load before any request goes out.
  if (!param) co_return;
  worldListDetailKey = param->worldListDetailKey;
  const RequestAnswer<WorldCategoryReplyList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryReplyList, param->data.wdetailcomment_key, 1,
      UI::UI_Page_WorldCategory_Reply::kPageSize);
  // An unusable answer stops here, before the page is shown or given data.
  if (!Usable(answer)) co_return;
  Page()->Show();
  Page()->SetData(*param, answer.reply->world_comment2.data);
}

void StateWorldCategoryReply::OnReceiveMessage(const AbstractStateMessage& message) {
  PageBoardState::OnReceiveMessage(message);
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    // Both the screen type and the world page must match, so counts meant for another board are
    // ignored.
    if (count->replyState == EGameState::WorldCategoryReply && count->stateTargetKey == worldListDetailKey && Page())
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
  }
}

}  // namespace GameState
