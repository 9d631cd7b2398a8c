/*
 * Shows one chapter's comments: the opening keeps the chapter key, asks page one in the sort the
 * page holds, and shows and fills the page only from a usable answer. From then on, messages sent
 * by the reply screen are applied to the rows by comment key. A message is dropped when it
 * concerns another board or chapter, or when the page does not exist.
 */
#include "reading/state_novel_comment.h"

#include <memory>
#include <string>

#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/reply_count_changed_message.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"

namespace GameState {

using platform::Routine;

void StateNovelComment::BindTopBar(UI::UI_Page_NovelComment& page) {
  if (page.topBar) page.topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

Routine StateNovelComment::LoadFirstPage(StateParamPtr stateParam) {
  auto param = std::dynamic_pointer_cast<NovelCommentStateParam>(stateParam);
  if (!param) co_return;
  chapterKey = param->chapterKey;
  const int32_t bookKey = param->bookKey;
  const eListSortType sort = Page()->SortType;
  const RequestAnswer<CommentList_Ack> answer = co_await HttpConnector::Instance().Await(
      &ReadingRequests::ReqCommentList, chapterKey, sort, 1, UI::UI_Page_NovelComment::kPageSize);
  // The page is neither shown nor filled at this point, so a refused opening leaves no rows
  // behind.
  if (!Usable(answer)) co_return;
  Page()->Show();
  Page()->SetData(bookKey, chapterKey, answer.reply->comment.data, answer.reply->nick_nm.nick_nm);
}

void StateNovelComment::OnShownAgain() {
  if (isRefreshCells) Page()->RefreshCells();
}

void StateNovelComment::OnReceiveMessage(const AbstractStateMessage& message) {
  PageBoardState::OnReceiveMessage(message);
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    if (count->replyState != EGameState::NovelReply || count->stateTargetKey != chapterKey || !Page()) return;
    // A deleted parent loses its row, so the new reply count matters only while the comment itself
    // stays.
    if (!count->isDeleteParent) {
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
      return;
    }
    if (!Page()->gameObject().activeSelf()) isRefreshCells = true;
    Page()->Delete(count->commentKey);
  } else if (const auto* like = dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) {
    if (like->replyState != EGameState::NovelReply || like->stateTargetKey != chapterKey || !Page()) return;
    Page()->UpdateLike(like->commentKey, like->isLike, like->likeCount);
  }
}

}  // namespace GameState
