/*
 * Runs a world's talk board: loading gets the page, requests the first posts in the page's sort
 * order and hands them over with the world's details. Messages from other screens then keep it
 * current, changing reply counts and likes in place, removing deleted posts or calling for a
 * reload. Three flags carry work between calls: one picks how a load ends, the other two hold work
 * until the board returns. The page pointer is read through Page() after waits, as the page may
 * have gone meanwhile.
 */
#include "world/community/state_world_talk.h"

#include <memory>
#include <optional>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/world_join_message.h"
#include "economy/ui_popup_shop_reward_ad.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "world/categories/comment_changed_like_message.h"
#include "world/categories/reply_count_changed_message.h"
#include "world/community/ui_page_world_talk.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr int kPageSize = 20;

// Runs the routine of a state that may be gone by the time it starts.
template <class State>
Routine RunOn(std::weak_ptr<AbstractGameState> weak, Routine (State::*job)()) {
  // Held in the coroutine frame, this shared pointer keeps the state alive for the whole job,
  // across its waits. A state that has gone gives a null cast and the routine ends.
  std::shared_ptr<AbstractGameState> self = weak.lock();
  auto* state = dynamic_cast<State*>(self.get());
  if (!state) co_return;
  co_await (state->*job)();
}

}  // namespace

// The raw pointer alone can't tell that the page was destroyed, so the object reference is tested
// first.
UI::UI_Page_World_Talk* StateWorldTalk::Page() const { return uiTalkObject ? uiTalk : nullptr; }

// ---- loading ------------------------------------------------------------------------------------

Routine StateWorldTalk::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  if (!Page()) co_await AcquirePage();
  if (!Page()) {
    Debug::LogError("StateWorldTalk - UI_Page_World_Talk is missing!");
    co_return;
  }
  cachedStateParam = StateParam;
  if (StateParam) PlacePage();
  // With a parameter of another type nothing is requested, but the load still goes on to its
  // ending below.
  if (auto param = std::dynamic_pointer_cast<WorldTalkStateParam>(StateParam)) {
    worldKey = param->worldKey;
    worldRole = param->worldRole;
    Page()->Show();
    if (!isReload && !param->Has(STOP_TWEENING)) Page()->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    // The sort order is read from the page, so a reload that reuses the page asks for the order it
    // currently has.
    const RequestAnswer<WorldCommentList_Ack> answer = co_await HttpConnector::Instance().Await(
        &HttpConnector::ReqWorldTalkList, worldKey, Page()->SortType, 1, kPageSize);
    // The request suspends the routine, and the page may have been destroyed by the time the
    // answer arrives.
    if (!Page()) co_return;
    // A refused first page leaves the board as it was; the load still ends.
    if (answer.ok() && answer.reply->result.err == 0) {
      const WorldCommentList_Ack& list = *answer.reply;
      // Passes the member worldRole, not the parameter's, so a change made while the request was
      // out reaches the page.
      Page()->SetData(list.subscribe, list.world_comment.data, worldKey, worldRole, param->isOriginalWorld,
                      param->isPersonal, param->isOwner, param->ownerName, param->worldTitle, param->world_type_for_ga,
                      param->textureWorldBg);
    }
  }
  if (!isReload) {
    co_await JobPlayTween(Page(), UI::ETweenDirection::Right_Left);
  } else {
    isReload = false;
    if (Page()) Page()->CompleteReload();
  }
}

Routine StateWorldTalk::AcquirePage() {
  if (!iUI) co_return;
  auto handed = std::make_shared<std::optional<UI::UI_Page_World_Talk*>>();
  iUI->GetUIAsyc<UI::UI_Page_World_Talk>([handed](UI::UI_Page_World_Talk* view) { *handed = view; });
  platform::Until handedOver{[handed] { return handed->has_value(); }};
  // Waits until the callback has run. A null page counts as an answer too, and OnLoad then logs
  // the error.
  co_await handedOver;
  uiTalk = handed->value_or(nullptr);
  uiTalkObject = uiTalk ? &uiTalk->gameObject() : nullptr;
  SetUiOwn(uiTalk);
  if (!uiTalk) co_return;
  // The callback can't wait for a routine itself, so it starts one on the UI's runner, and only
  // while this state is the current one.
  uiTalk->onRequestAdReward = platform::BindToOwner<>(Ref(), [this] {
    if (iGameState && iGameState->IsCurrent(this) && iUI)
      iUI->SurrogateMono().StartRoutine(RunOn(weak_from_this(), &StateWorldTalk::RequestAdRewardInfo));
  });
  if (UI::UI_Contents_MainMenuBar* bar = uiTalk->TopBar())
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

// Called once OnLoad has made sure of a page and a StateParam; neither is tested here.
void StateWorldTalk::PlacePage() {
  platform::GameObject& go = Page()->gameObject();
  if (StateParam->Has(FIRST_SIBLING))
    go.SetAsFirstSibling();
  else if (StateParam->Has(LAST_SIBLING))
    go.SetAsLastSibling();
}

// ---- coming back --------------------------------------------------------------------------------

Routine StateWorldTalk::OnResume() {
  if (!Page() || isNeedRefresh) {
    // Reset ahead of the reload, so that a sign-in during it asks for another one.
    isNeedRefresh = false;
    co_await Reload();
  } else {
    if (iUI) iUI->HideLoadingUI();
    Page()->Show();
    // Runs after Show, when the page is active again; the flag was set because a post was deleted
    // while it was hidden.
    if (isRefreshCells) {
      isRefreshCells = false;
      Page()->RefreshCells();
    }
  }
  co_await RefreshRole();
  // Tested again because the role request above may have outlasted the page.
  if (Page()) Page()->RefreshAlarmState();
}

Routine StateWorldTalk::RefreshRole() {
  const RequestAnswer<WorldRole_Ack> answer =
      co_await HttpConnector::Instance().Await(&HttpConnector::ReqWorldRole, worldKey);
  // On failure the role from the parameter or the last good answer stays in force.
  if (!Page() || !answer.ok() || answer.reply->result.err != 0) co_return;
  worldRole = static_cast<eWorldRole>(answer.reply->role);
  Page()->SetWorldRole(worldRole);
}

void StateWorldTalk::Pause() { HideUI(); }

void StateWorldTalk::Resume() {
  if (UI::UI_Page_World_Talk* page = Page()) page->Show();
}

// ---- messages -----------------------------------------------------------------------------------

void StateWorldTalk::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (dynamic_cast<const LoginMessage*>(&message)) {
    // Nothing is loaded yet; OnResume picks the flag up when the board comes back.
    isNeedRefresh = true;
  } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    if (reload->target == eReloadTarget::WorldTalk && Page() && iUI) {
      // OnLoad must find this set, or the reload would play the entry tween and not call
      // CompleteReload.
      isReload = true;
      iUI->SurrogateMono().StartRoutine(RunOn<AbstractGameState>(weak_from_this(), &AbstractGameState::Reload));
    }
  } else if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    if (count->replyState != EGameState::WorldTalkReply || count->stateTargetKey != worldKey || !Page()) return;
    // One message type serves two cases. For post 12 without isDeleteParent, its reply count is
    // updated and handling stops; with it, post 12 itself is removed from the board.
    if (!count->isDeleteParent) {
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
      return;
    }
    // Read now because the delete goes ahead on a hidden page too; the flag has OnResume redraw
    // the cells afterwards.
    if (!Page()->gameObject().activeSelf()) isRefreshCells = true;
    Page()->Delete(count->commentKey);
  } else if (const auto* like = dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) {
    // Likes are matched by reply screen and world, like the counts above; the comment key then
    // picks the post.
    if (like->replyState == EGameState::WorldTalkReply && like->stateTargetKey == worldKey && Page())
      Page()->UpdateLike(like->commentKey, like->isLike, like->likeCount);
  } else if (const auto* join = dynamic_cast<const WorldJoinMessage*>(&message)) {
    if (join->world_key != worldKey || join->result != WorldJoinMessage::eResult::Joined) return;
    worldRole = eWorldRole::Creator;
    // The parameter is changed along with the member because OnLoad copies the role from its
    // parameter, and a later load with the same one would otherwise bring back the old role.
    if (auto cached = std::dynamic_pointer_cast<WorldTalkStateParam>(cachedStateParam))
      cached->worldRole = eWorldRole::Creator;
  }
}

void StateWorldTalk::OnClickBack() {
  // Ignores the button while another state is on top; without an iGameState to ask, the click goes
  // through.
  if (iGameState && !iGameState->IsCurrent(this)) return;
  Back();
}

// ---- the comment colour offer -------------------------------------------------------------------

Routine StateWorldTalk::RequestAdRewardInfo() {
  // The page may have gone between the click and the start of this routine.
  if (!Page()) co_return;
  co_await UI::UI_Popup_Shop_RewardAd::OfferFromBoard(iUI, Page());
}

// After this Page() gives null, so routines still waiting end at their next page test.
void StateWorldTalk::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  uiTalk = nullptr;
  uiTalkObject = nullptr;
}

}  // namespace GameState
