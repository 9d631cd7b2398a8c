/*
 * Shows the postbox page and fills it with the first page of entries. OnLoad serves both the
 * opening, where the page slides in, and a reload, where the page already stands and only its wait
 * is ended. A reload message for the mailbox starts RunReload on the game's routine runner.
 */
#include "world/community/postbox/state_world_mailbox.h"

#include <vector>

#include "app/host/i_world.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "world/community/postbox/ui_page_mailbox.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Mailbox;

void StateWorldMailbox::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWorldMailbox::Resume() { ReshowOwnPage(); }

void StateWorldMailbox::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  if (!reload || reload->target != eReloadTarget::Mailbox || !uiPage() || !game_) return;
  game_->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

// Takes a weak pointer so that a waiting routine does not keep a closed state alive; once locked,
// self holds the state until Reload is done.
platform::Routine StateWorldMailbox::RunReload(std::weak_ptr<AbstractGameState> state) {
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

platform::Routine StateWorldMailbox::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  // A load without a parameter keeps the earlier one.
  if (StateParam) cachedStateParam = StateParam;
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_Mailbox>());
    if (UI_Page_Mailbox* page = uiPage()) {
      page->SetToTweenStartPosition(ETweenDirection::Right_Left);
      // The page's handler holds the state weakly, so a tap after the state is gone does nothing.
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      page->onClickBack = [weak] {
        if (auto self = weak.lock()) self->Back();
      };
    }
  }
  UI_Page_Mailbox* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldMailbox - UI_Page_Mailbox is missing!");
    co_return;
  }
  page->Show();
  if (iUser && iUser->HasToken()) {
    const auto answer =
        co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldMailbox, 1, UI_Page_Mailbox::kPageSize);
    // The page can go away during the request, which would leave the local pointer dangling.
    if (!uiPage()) co_return;
    // A refused or failed first page shows the empty postbox; a pull tries again.
    if (answer.ok() && answer.reply->result.err == 0)
      page->SetData(answer.reply->postbox.data);
    else
      page->SetData({});
  } else {
    // A guest has no postbox: asking would end in the sign-in loss popup and an answer that never comes.
    page->SetData({});
  }
  if (IsReloading())
    page->CompleteReload();
  else
    co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
