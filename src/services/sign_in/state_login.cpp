#include "services/sign_in/state_login.h"

#include <memory>

#include "app/host/i_game.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "services/sign_in/ui_page_login.h"

namespace GameState {

using platform::Routine;

UI::UI_Page_Login* StateLogin::uiLogIn() const { return uiLogInObject_ ? uiLogIn_ : nullptr; }

Routine StateLogin::OnLoad(IGame& game) {
  Set(game);
  uiLogIn_ = co_await iUI->GetUIAsyc<UI::UI_Page_Login>();
  uiLogInObject_ = uiLogIn_ ? &uiLogIn_->gameObject() : nullptr;
  UI::UI_Page_Login* page = uiLogIn();
  if (!page) {
    Debug::LogError("StateLogin - UI_Page_Login is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  StateParam.reset();
  page->Show();
  co_await page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false);
}

void StateLogin::Init(IGame& game) {
  AbstractGameState::Init(game);
  ActiveEvt();
}

void StateLogin::ActiveEvt() {
  AbstractGameState::ActiveEvt();
  if (!backKeyWatch_.IsDisposed() || !uiLogIn()) return;
  // Watches for as long as the page takes part; showing the page again starts a new watch.
  backKeyWatch_ = platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this] {
    UI::UI_Page_Login* page = uiLogIn();
    if (!page || !page->isActiveAndEnabled()) {
      backKeyWatch_.Dispose();
      return;
    }
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
    if (iUI && iUI->IsAnyPopupActive()) return;
    Back();
  }));
  lifetime().Add(backKeyWatch_);
}

void StateLogin::Pause() {
  if (UI::UI_Page_Login* page = uiLogIn()) page->Hide();
}

void StateLogin::Resume() {
  if (UI::UI_Page_Login* page = uiLogIn()) page->Show();
  ActiveEvt();
}

Routine StateLogin::OnResume() {
  if (UI::UI_Page_Login* page = uiLogIn()) page->Show();
  ActiveEvt();
  co_await platform::NextFrame();
}

void StateLogin::Dispose(bool disposing) {
  if (disposed) return;
  disposed = true;
  backKeyWatch_.Dispose();
  if (!disposing) return;
  if (UI::UI_Page_Login* page = uiLogIn()) {
    // Its subscriptions and pending replies end now, before the object itself goes.
    page->Dispose();
    if (iUI) iUI->DestroyUI<UI::UI_Page_Login>();
  }
  uiLogIn_ = nullptr;
  uiLogInObject_ = {};
}

}  // namespace GameState
