/*
 * Carries a screen through one visit: it binds the host's interfaces, arms the back key, shows or
 * reloads the page and ends everything afterwards. Set has to come first, since the host pointers
 * stay null until it runs and the steps that need them then do nothing. On entry, OnChangedState
 * takes the page, arms the key and announces the screen. On the way out, Back gives the host a
 * callback that slides the page away, and Dispose ends the key hook, the page and the lifetime.
 */
#include "app/states/abstract_game_state.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/ui_base.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/default_ack.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/input.h"

namespace GameState {

using platform::Routine;

AbstractGameState::~AbstractGameState() { backKeyCanceler.Dispose(); }

// Gives null once the page's game object is destroyed, even by other code; the raw pointer alone
// would not show that.
UI::Base* AbstractGameState::uiOwn() const { return uiOwnObject_ ? uiOwn_ : nullptr; }

void AbstractGameState::SetUiOwn(UI::Base* page) {
  uiOwn_ = page;
  uiOwnObject_ = page ? &page->gameObject() : nullptr;
}

void AbstractGameState::Set(IGame& game) {
  game_ = &game;
  // A cast gives null when the host lacks that interface, hence the null checks before use further
  // down.
  iGameState = dynamic_cast<IGameState*>(&game);
  iUI = dynamic_cast<IGameUI*>(&game);
  iApp = dynamic_cast<IGameApplication*>(&game);
  iUGS = dynamic_cast<IGameUGS*>(&game);
  iGameWorld = dynamic_cast<IGameWorld*>(&game);
  iUser = game.GetWorld<IWorldUser>();
  iStorage = game.GetWorld<IWorldStorage>();
  iFunction = game.GetWorld<IWorldFunction>();
  iData = game.GetWorld<IWorldData>();
}

void AbstractGameState::SetCachedStateParam(StateParamPtr param) { cachedStateParam = std::move(param); }

void AbstractGameState::Init(IGame& game) {
  // A state that is entered again must be disposable again; Dispose(bool) returns early while this
  // flag is set.
  disposed = false;
  Set(game);
  if (KeepsHistory()) return;
  auto* load = dynamic_cast<LoadStateParam*>(StateParam.get());
  if (!load) return;
  StatePtr sender = load->senderState.lock();
  if (!sender) return;
  game.SurrogateMono().StartRoutine(JobDisposeAllPrevious(sender));
}

// The sender comes by value, so the routine keeps it alive across the frame it waits.
Routine AbstractGameState::JobDisposeAllPrevious(std::shared_ptr<AbstractGameState> sender) {
  co_await platform::NextFrame();
  if (iGameState) iGameState->DisposeAllPrevious(sender.get());
}

void AbstractGameState::HideUI() {
  if (UI::Base* page = uiOwn()) page->Hide();
}

void AbstractGameState::Pause() { HideUI(); }

void AbstractGameState::SetBackKeyEvent(std::function<bool()> predicate) {
  // An ended handle still counts as set and blocks arming until ForgetEndedBackKeyEvent drops it.
  if (backKeyCanceler.IsSet()) return;
  backKeyCanceler = platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this, predicate] {
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
    // A page can still be visible beneath another screen, so being the current state is checked
    // apart from the predicate.
    if (!iGameState || iGameState->CurrentState() != this || (predicate && !predicate())) return;
    if (iUI && iUI->IsAnyPopupActive()) return;
    OnBackKey();
  }));
  lifetime().Add(backKeyCanceler);
}

void AbstractGameState::ForgetEndedBackKeyEvent() {
  if (backKeyCanceler.IsSet() && backKeyCanceler.IsDisposed()) backKeyCanceler = platform::Disposable();
}

void AbstractGameState::OnChangedState() {
  SetOwnUI();
  if (UI::Base* page = uiOwn()) {
    // The predicate holds an object reference, not the page pointer, so it turns false once the
    // page is destroyed.
    platform::ObjectRef pageObject(&page->gameObject());
    SetBackKeyEvent([pageObject] { return pageObject && pageObject->activeInHierarchy(); });
  }
  platform::MessageBroker::Default().Publish(StateChangedMessage{GameState()});
}

void AbstractGameState::Back() {
  if (!iGameState) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  ChangeStateCallback out = [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  };
  // History wins over the parent; with neither, nothing happens. Command 5 is STOP_TWEENING (1)
  // plus FIRST_SIBLING (4), so the returning screen skips its entry tween.
  if (PreviousState)
    iGameState->BackStateAsync(std::make_shared<LoadStateParam>(5), out);
  else if (Parent)
    iGameState->PopStateAsync(std::make_shared<LoadStateParam>(5), out);
}

Routine AbstractGameState::OnOutState() {
  if (UI::Base* page = uiOwn()) co_await page->PlayReverse_TP(false);
}

Routine AbstractGameState::OnResume() {
  if (needReload || !uiOwn()) {
    co_await Reload();
    SetOwnUI();
    co_return;
  }
  if (iUI) iUI->HideLoadingUI();
  if (UI::Base* page = uiOwn()) page->Show();
  co_await platform::NextFrame();
}

Routine AbstractGameState::Reload() {
  // Cleared before the parameter check, so a reload that fails is not requested again.
  needReload = false;
  if (!cachedStateParam) {
    Debug::LogError("Reload failed: cachedStateParam is null");
    co_return;
  }
  isReloading = true;
  // Puts back the cached parameter in place of whatever a later transition left here.
  StateParam = cachedStateParam;
  if (game_) co_await OnLoad(*game_);
  isReloading = false;
}

// True means the error was dealt with here; codes other than -999 are left to the caller.
bool AbstractGameState::OnErrorWhenChangingState(int errorCode) {
  if (errorCode != -999) return false;
  if (iUI) iUI->OpenPopupNormal(TxtMgr::Get("Title_Block_Profile"), TxtMgr::Get("Desc_Block_Profile"));
  return true;
}

void AbstractGameState::OpenSupportChannel() {
  if (iApp) platform::Runtime::Instance().device().OpenURL(iApp->Settings().supportChannelUrl);
}

void AbstractGameState::ShowErrorPopup(const std::string& title) {
  if (!iUI) return;
  iUI->HideLoadingUI();
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iUI->OpenPopupOnlyTitleYesOrNo(title, TxtMgr::Get("Editor_Save_Close"), TxtMgr::Get("Editor_Save_FAQ"),
                                 [weak](UI::ePopupResult r) {
                                   // The popup may be answered after the state is gone. No is the
                                   // button labelled Editor_Save_FAQ.
                                   auto self = weak.lock();
                                   if (self && r == UI::ePopupResult::No) self->OpenSupportChannel();
                                 });
}

void AbstractGameState::ProcNetworkException(int code, const std::string& exception, const std::string& title,
                                             std::shared_ptr<Default_Ack>& ack, bool isShownPopupWhenError) {
  if (iUGS)
    iUGS->AddUserReport(eUserReportCategory::ServerException, "code:[" + std::to_string(code) + "]",
                        exception.empty() ? "Unknown exception" : exception, true);
  if (iUI) iUI->HideLoadingUI();
  if (isShownPopupWhenError) ShowErrorPopup(title);
  // A reply that did arrive keeps its own error code; only a missing one becomes err -1.
  if (!ack) {
    ack = std::make_shared<Default_Ack>();
    ack->result.err = -1;
  }
}

Routine AbstractGameState::JobPlayTween(UI::Base* ui, UI::ETweenDirection dir) {
  if (HasCmd(StateParam, STOP_TWEENING) || !ui) co_return;
  co_await ui->Play_TP(dir, kEntryTweenSeconds, false);
}

void AbstractGameState::Dispose() {
  backKeyCanceler.Dispose();
  Dispose(true);
  // What the state subscribed or started for this visit ends with it, page or not.
  lifetime().End();
}

void AbstractGameState::Dispose(bool disposing) {
  UI::Base* page = uiOwn();
  // A state without a page returns here, so Disposed() stays false for it.
  if (!page || disposed) return;
  if (disposing) {
    page->Dispose();
    if (iUI) iUI->DestroyUI(page);
    SetUiOwn(nullptr);
  }
  disposed = true;
}

void AbstractGameState::ReleaseKeepingPageOf(const AbstractGameState& keeper) {
  backKeyCanceler.Dispose();
  // A page of its own is destroyed through Dispose. A page shared with keeper is only let go, and
  // the state then counts as disposed.
  if (uiOwn() && uiOwn() != keeper.uiOwn()) {
    Dispose();
    return;
  }
  SetUiOwn(nullptr);
  disposed = true;
  lifetime().End();
}

Routine AbstractGameState::ShowOwnPage(UI::Base* page) {
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void AbstractGameState::ReshowOwnPage() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
