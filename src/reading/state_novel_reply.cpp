/*
 * Fetches page 1 of the replies to the comment in the parameter and, once the answer is usable,
 * shows and fills the page; later reply-count messages for the same chapter update single counts
 * on it.
 */
#include "reading/state_novel_reply.h"

#include <memory>

#include "kit/boards/reply_count_changed_message.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"

namespace GameState {

using platform::Routine;

void StateNovelReply::BindTopBar(UI::UI_Page_NovelReply& page) {
  if (page.topBar) page.topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

Routine StateNovelReply::LoadFirstPage(StateParamPtr stateParam) {
  auto param = std::dynamic_pointer_cast<NovelReplyStateParam>(stateParam);
  if (!param) co_return;
  chapterKey = param->chapterKey;
  const int32_t bookKey = param->bookKey;
  const CommentStructure parent = param->data;
  const RequestAnswer<CommentList_Ack> answer = co_await HttpConnector::Instance().Await(
      &ReadingRequests::ReqReplyList, parent.comment_key, 1, UI::UI_Page_NovelReply::kPageSize);
  // Page() is not touched before this check, so a refused first page is never shown half filled.
  if (!Usable(answer)) co_return;
  Page()->Show();
  Page()->SetData(bookKey, chapterKey, parent, answer.reply->comment.data, answer.reply->nick_nm.nick_nm);
}

void StateNovelReply::OnReceiveMessage(const AbstractStateMessage& message) {
  PageBoardState::OnReceiveMessage(message);
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    // Counts meant for another screen or chapter are ignored, and so are those sent with the
    // parent deleted.
    if (count->replyState == EGameState::NovelReply && count->stateTargetKey == chapterKey && Page() &&
        !count->isDeleteParent)
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
  }
}

}  // namespace GameState
