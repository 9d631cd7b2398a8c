#include "account/notifications/state_notification.h"

#include <vector>

#include "account/notifications/ui_page_notification.h"
#include "app/states/state_messages.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"

using GameState::AbstractGameState;
using UI::ETweenDirection;
using UI::UI_Page_Notification;

namespace {

// The cover goes down however the wait ends: answered, failed, or the screen left while the request was out.
struct CoverDown {
  IGameUI* ui;
  ~CoverDown() {
    if (ui) ui->HideLoadingUI();
  }
};

}  // namespace

void StateNotification::Init(IGame& game) {
  AbstractGameState::Init(game);
  SetBackKeyEvent([this] { return uiPage() && uiPage()->gameObject().activeInHierarchy(); });
}

void StateNotification::SetOwnUI() { SetUiOwn(uiPage()); }

void StateNotification::OnChangedState() {
  AbstractGameState::OnChangedState();
  // A tag search under this screen shows its notification mark afresh when it is current again.
  for (AbstractGameState* s = Parent.get(); s; s = s->Parent.get()) {
    if (s->GameState() != EGameState::TagSearch) continue;
    if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::SearchTag), false);
    break;
  }
}

void StateNotification::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* reload = dynamic_cast<const ReloadMessage*>(&message);
  if (!reload || reload->target != eReloadTarget::Notification || !uiPage() || !game_) return;
  game_->SurrogateMono().StartRoutine(RunReload(weak_from_this()));
}

platform::Routine StateNotification::RunReload(std::weak_ptr<AbstractGameState> state) {
  std::shared_ptr<AbstractGameState> self = state.lock();
  if (!self) co_return;
  co_await self->Reload();
}

void StateNotification::Resume() { ReshowOwnPage(); }

platform::Routine StateNotification::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  if (StateParam) cachedStateParam = StateParam;
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_Notification>());
    if (UI_Page_Notification* page = uiPage()) {
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      page->onClickBack = [weak] {
        if (auto self = weak.lock()) self->Back();
      };
    }
  }
  UI_Page_Notification* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateNotification - UI_Page_Notification is missing!");
    co_return;
  }
  const bool reloading = IsReloading();
  if (!reloading) page->SetToTweenStartPosition(ETweenDirection::Right_Left);
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  StateParam.reset();
  page->Show();
  {
    if (iUI) iUI->ShowLoadingUI(false, true);
    CoverDown cover{iUI};
    const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqGetNoti);
    if (!uiPage()) co_return;
    // A refused list still shows what the server sent with its refusal; a failed one keeps the list as it was.
    if (answer.ok()) page->SetData(answer.reply->notif);
  }
  if (reloading)
    page->CompleteReload();
  else
    co_await JobPlayTween(page, ETweenDirection::Right_Left);
}
