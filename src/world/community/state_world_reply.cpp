/*
 * Runs the reply screen of one post: loading gets the page, shows it, requests the first replies
 * and fills it, ending in an entry tween or, for a reload, in CompleteReload. Messages mark the
 * screen for a later reload, start one at once or change a reply count in place. Coming back
 * reloads or re-shows the page and then asks for the role again. The page can go away during a
 * request, so the routines test Page() again after waiting.
 */
#include "world/community/state_world_reply.h"

#include <memory>
#include <optional>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/world_join_message.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "world/categories/reply_count_changed_message.h"
#include "world/community/ui_page_world_reply.h"

namespace GameState {

using platform::Routine;

namespace {

constexpr int kPageSize = 20;

// Takes a weak pointer because the state may be gone before the routine starts; then nothing
// happens. Once locked, the shared pointer lives in the coroutine frame and keeps the state alive
// until the reload ends.
Routine ReloadOn(std::weak_ptr<AbstractGameState> weak) {
  std::shared_ptr<AbstractGameState> self = weak.lock();
  if (auto* state = dynamic_cast<StateWorldReply*>(self.get())) co_await state->Reload();
}

}  // namespace

UI::UI_Page_World_Reply* StateWorldReply::Page() const { return uiWorldReplyObject ? uiWorldReply : nullptr; }

// ---- loading ------------------------------------------------------------------------------------

Routine StateWorldReply::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  // A page that still exists is reused, so a reload doesn't fetch a second one.
  if (!Page()) co_await AcquirePage();
  if (!Page()) {
    Debug::LogError("StateWorldReply - UI_Page_World_Reply is missing!");
    co_return;
  }
  // Both pointers now share one parameter object, so a role written through the cached one also
  // shows in StateParam.
  cachedStateParam = StateParam;
  if (StateParam) PlacePage();
  if (auto param = std::dynamic_pointer_cast<WorldReplyStateParam>(StateParam)) {
    worldKey = param->worldKey;
    worldRole = param->worldRole;
    Page()->Show();
    // The start position has to be set before the request suspends the routine, as the tween
    // itself comes after the answer.
    if (!isReload && !param->Has(STOP_TWEENING)) Page()->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
    const RequestAnswer<WorldReplyList_Ack> answer = co_await HttpConnector::Instance().Await(
        &HttpConnector::ReqWorldReplyList, param->data.comment_key, 1, kPageSize);
    if (!Page()) co_return;
    // A refused first page leaves the screen as it was; the load still ends.
    if (answer.ok() && answer.reply->result.err == 0) Page()->SetData(*param, answer.reply->world_comment2.data);
  }
  // The flag is cleared before the page test, so the next load counts as an ordinary one even if
  // the page has gone.
  if (!isReload) {
    co_await JobPlayTween(Page(), UI::ETweenDirection::Right_Left);
  } else {
    isReload = false;
    if (Page()) Page()->CompleteReload();
  }
}

Routine StateWorldReply::AcquirePage() {
  if (!iUI) co_return;
  // The optional tells "not called yet" from "called with null", so a null page still ends the
  // wait. It is shared with the callback, which can then write to it even if this routine has
  // gone.
  auto handed = std::make_shared<std::optional<UI::UI_Page_World_Reply*>>();
  iUI->GetUIAsyc<UI::UI_Page_World_Reply>([handed](UI::UI_Page_World_Reply* view) { *handed = view; });
  platform::Until handedOver{[handed] { return handed->has_value(); }};
  co_await handedOver;
  uiWorldReply = handed->value_or(nullptr);
  uiWorldReplyObject = uiWorldReply ? &uiWorldReply->gameObject() : nullptr;
  SetUiOwn(uiWorldReply);
  if (!uiWorldReply) co_return;
  if (UI::UI_Contents_MainMenuBar* bar = uiWorldReply->TopBar())
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
}

// Needs both a page and a StateParam; the caller checks them. FIRST_SIBLING wins if both flags are
// set, and with neither the order stays.
void StateWorldReply::PlacePage() {
  platform::GameObject& go = Page()->gameObject();
  if (StateParam->Has(FIRST_SIBLING))
    go.SetAsFirstSibling();
  else if (StateParam->Has(LAST_SIBLING))
    go.SetAsLastSibling();
}

// ---- coming back --------------------------------------------------------------------------------

Routine StateWorldReply::OnResume() {
  if (!Page() || isNeedRefresh) {
    // Cleared before the reload, so a sign-in arriving while it runs marks the state again instead
    // of being lost.
    isNeedRefresh = false;
    co_await Reload();
  } else {
    if (iUI) iUI->HideLoadingUI();
    Page()->Show();
  }
  co_await RefreshRole();
}

// A failed or refused request keeps the former role, both here and on the page.
Routine StateWorldReply::RefreshRole() {
  const RequestAnswer<WorldRole_Ack> answer =
      co_await HttpConnector::Instance().Await(&HttpConnector::ReqWorldRole, worldKey);
  if (!Page() || !answer.ok() || answer.reply->result.err != 0) co_return;
  worldRole = static_cast<eWorldRole>(answer.reply->role);
  Page()->SetWorldRole(worldRole);
}

void StateWorldReply::Pause() { HideUI(); }

void StateWorldReply::Resume() {
  if (UI::UI_Page_World_Reply* page = Page()) page->Show();
}

// ---- messages -----------------------------------------------------------------------------------

void StateWorldReply::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (dynamic_cast<const LoginMessage*>(&message)) {
    isNeedRefresh = true;
  } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    if (reload->target == eReloadTarget::WorldReply && Page() && iUI) {
      // Set before the routine starts, because OnLoad reads it to choose between the tween and
      // CompleteReload.
      isReload = true;
      iUI->SurrogateMono().StartRoutine(ReloadOn(weak_from_this()));
    }
  } else if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    // Counts for another reply screen or another world are ignored: with worldKey 5, a message for
    // 6 changes nothing.
    if (count->replyState == EGameState::WorldTalkReply && count->stateTargetKey == worldKey && Page())
      Page()->UpdateReplyCount(count->commentKey, count->changedReplyCount);
  } else if (const auto* join = dynamic_cast<const WorldJoinMessage*>(&message)) {
    if (join->world_key != worldKey || join->result != WorldJoinMessage::eResult::Joined) return;
    worldRole = eWorldRole::Creator;
    if (auto cached = std::dynamic_pointer_cast<WorldReplyStateParam>(cachedStateParam))
      cached->worldRole = eWorldRole::Creator;
  }
}

void StateWorldReply::OnClickBack() {
  // A click that arrives while another state is current is dropped, so it can't go back twice.
  if (iGameState && !iGameState->IsCurrent(this)) return;
  Back();
}

// Clearing both fields makes Page() return null, which is how a routine still waiting on a request
// learns to stop.
void StateWorldReply::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  uiWorldReply = nullptr;
  uiWorldReplyObject = nullptr;
}

}  // namespace GameState
