#include "world/community/talk/state_world_reply.h"

#include "kit/boards/reply_count_changed_message.h"
#include "net/world_requests.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr int kPageSize = 20;

}  // namespace

Routine StateWorldReply::LoadFirstPage(std::shared_ptr<WorldReplyStateParam> param) {
  const RequestAnswer<WorldReplyList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldReplyList, param->data.comment_key, 1, kPageSize);
  if (Page() && answer.ok() && answer.reply->result.err == 0)
    Page()->SetData(*param, answer.reply->world_comment2.data);
}

void StateWorldReply::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (OnBoardMessage(message, eReloadTarget::WorldReply)) return;
  // This screen's own reply and deletion news arrive here too; a like of the post is for the board beneath.
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    if (count->replyState == EGameState::WorldTalkReply && count->stateTargetKey == worldKey && Page())
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
  }
}

}  // namespace GameState
