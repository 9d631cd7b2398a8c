/*
 * Runs a world's talk board: it asks for the first page of posts, hands the answer to the page and
 * passes news from the reply screen on to the rows. Requests are coroutines, so the page is
 * checked again once an answer is in.
 */
#include "world/community/talk/state_world_talk.h"

#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "net/world_requests.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr int kPageSize = 20;

// The offer of a state that may be gone by the time it starts.
Routine OfferOf(std::weak_ptr<AbstractGameState> weak) {
  // Holds the state alive until the offer ends. An expired pointer gives null here, the cast then
  // gives null too, and nothing starts.
  std::shared_ptr<AbstractGameState> self = weak.lock();
  if (auto* state = dynamic_cast<StateWorldTalk*>(self.get())) co_await state->RequestAdRewardInfo();
}

}  // namespace

Routine StateWorldTalk::LoadFirstPage(std::shared_ptr<WorldTalkStateParam> param) {
  const RequestAnswer<WorldCommentList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldTalkList, worldKey, Page()->SortType, 1, kPageSize);
  // A refused answer leaves the page as it is: the board opens with no rows.
  if (!Page() || !answer.ok() || answer.reply->result.err != 0) co_return;
  const WorldCommentList_Ack& list = *answer.reply;
  Page()->SetData(list.subscribe, list.world_comment.data, worldKey, worldRole, param->isOriginalWorld,
                  param->isPersonal, param->isOwner, param->ownerName, param->worldTitle, param->world_type_for_ga,
                  param->textureWorldBg);
}

void StateWorldTalk::OnPageTaken(UI::UI_Page_World_Talk& page) {
  page.onRequestAdReward = platform::BindToOwner<>(Ref(), [this] {
    if (iGameState && iGameState->IsCurrent(this) && iUI) iUI->SurrogateMono().StartRoutine(OfferOf(weak_from_this()));
  });
}

void StateWorldTalk::OnShownAgain() {
  // One removal causes one redraw: the flag is cleared first, and a return without news skips it.
  if (!isRefreshCells) return;
  isRefreshCells = false;
  Page()->RefreshCells();
}

void StateWorldTalk::OnRoleRefreshed() { Page()->RefreshAlarmState(); }

void StateWorldTalk::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (OnBoardMessage(message, eReloadTarget::WorldTalk)) return;
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    // News of another world's board arrives here too; a board of world 1003 ignores a message for
    // 1004.
    if (count->replyState != EGameState::WorldTalkReply || count->stateTargetKey != worldKey || !Page()) return;
    if (!count->isDeleteParent) {
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
      return;
    }
    // Asked before the removal. The row leaves the list at once even under a hidden page; just the
    // redraw waits for OnShownAgain.
    if (!Page()->gameObject().activeSelf()) isRefreshCells = true;
    Page()->Delete(count->commentKey);
  } else if (const auto* like = dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) {
    if (like->replyState == EGameState::WorldTalkReply && like->stateTargetKey == worldKey && Page())
      Page()->UpdateLike(like->commentKey, like->isLike, like->likeCount);
  }
}

Routine StateWorldTalk::RequestAdRewardInfo() {
  if (!Page()) co_return;
  co_await UI::UI_Popup_Shop_RewardAd::OfferFromBoard(iUI, Page());
}

}  // namespace GameState
