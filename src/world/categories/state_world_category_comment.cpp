/*
 * Loads a world page's comment list and keeps it current: opening requests page 1, shows the page
 * and hands it the rows. Afterwards messages patch single rows, matched by reply state and
 * worldListDetailKey, so changes under another page are ignored.
 */
#include "world/categories/state_world_category_comment.h"

#include <memory>
#include <string>

#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/reply_count_changed_message.h"
#include "net/http_connector.h"
#include "net/world_requests.h"

namespace GameState {

using platform::Routine;

void StateWorldCategoryComment::BindTopBar(UI::UI_Page_WorldCategory_Comment& page) {
  if (page.topBar) page.topBar->onClose = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

Routine StateWorldCategoryComment::LoadFirstPage(StateParamPtr stateParam) {
  auto param = std::dynamic_pointer_cast<WorldCommentStateParam>(stateParam);
  if (!param) co_return;
  worldListDetailKey = param->worldListDetailKey;
  const std::string writerName = param->writerName;
  const RequestAnswer<WorldCategoryCommentList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryCommentList, worldListDetailKey, 1, UI::UI_Page_WorldCategory_Comment::kPageSize);
  // An unusable answer stops here, before the page is shown or given rows.
  if (!Usable(answer)) co_return;
  Page()->Show();
  Page()->SetData(worldListDetailKey, answer.reply->comment.data, writerName);
}

void StateWorldCategoryComment::OnShownAgain() {
  if (!isRefreshCells) return;
  // Cleared before the refill, so one removal causes one refill and not another on each return.
  isRefreshCells = false;
  Page()->RefreshCells();
}

void StateWorldCategoryComment::OnReceiveMessage(const AbstractStateMessage& message) {
  PageBoardState::OnReceiveMessage(message);
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    if (count->replyState != EGameState::WorldCategoryReply || count->stateTargetKey != worldListDetailKey || !Page())
      return;
    if (!count->isDeleteParent) {
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
      return;
    }
    // Without isDeleteParent only the reply count changed; here the comment itself goes. The flag
    // is set before Delete, because a hidden page needs its visible cells refilled when it
    // returns.
    if (!Page()->gameObject().activeSelf()) isRefreshCells = true;
    Page()->Delete(count->commentKey);
  } else if (const auto* like = dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) {
    if (like->replyState != EGameState::WorldCategoryReply || like->stateTargetKey != worldListDetailKey || !Page())
      return;
    Page()->UpdateLike(like->commentKey, like->isLike, like->likeCount);
  }
}

}  // namespace GameState
