/*
 * Runs the writer registration screen from loading to leaving. OnLoad fetches the page, places it
 * among its siblings, ties its two callbacks to this state and slides it in; after that Pause,
 * Resume and OnResume just hide or show it. Code that needs the page goes through
 * uiWriterRegister() and copes with null. Success and close both end in Leave, which pops the
 * state while it is current and no other change is running.
 */
#include "writing/novels/state_writer_register.h"

#include <memory>
#include <utility>

#include "app/host/i_game.h"
#include "app/states/state_messages.h"
#include "platform/log/debug.h"
#include "writing/novels/ui_page_writer_register.h"
#include "writing/novels/write_register_state_param.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Writer_Register;

// The raw pointer cannot tell that its page was destroyed, so the object reference kept beside it
// decides.
UI_Page_Writer_Register* StateWriterRegister::uiWriterRegister() const {
  return uiWriterRegisterObject_ ? uiWriterRegister_ : nullptr;
}

Routine StateWriterRegister::OnLoad(IGame& game) {
  Set(game);
  UI_Page_Writer_Register* arrived = nullptr;
  if (iUI) arrived = co_await iUI->GetUIAsyc<UI_Page_Writer_Register>();
  if (arrived) {
    uiWriterRegister_ = arrived;
    uiWriterRegisterObject_ = &arrived->gameObject();
    arrived->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  }
  UI_Page_Writer_Register* page = uiWriterRegister();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWriterRegister - UI_Page_Writer_Register is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  page->onSucceedRegister = platform::BindToOwner<>(Ref(), [this] { OnSucceedRegister(); });
  page->onClickClose = platform::BindToOwner<>(Ref(), [this] { OnClickClose(); });
  SetBackKeyEvent([this] {
    UI_Page_Writer_Register* shown = uiWriterRegister();
    return shown && shown->gameObject().activeInHierarchy();
  });
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWriterRegister::SetOwnUI() { SetUiOwn(uiWriterRegister()); }

void StateWriterRegister::Pause() {
  if (UI_Page_Writer_Register* page = uiWriterRegister()) page->Hide();
}

void StateWriterRegister::Resume() {
  if (UI_Page_Writer_Register* page = uiWriterRegister()) page->Show();
}

Routine StateWriterRegister::OnResume() {
  co_await platform::NextFrame();
  if (UI_Page_Writer_Register* page = uiWriterRegister()) page->Show();
}

void StateWriterRegister::OnSucceedRegister() {
  if (!iGameState) return;
  // Sent before the pop, so that the screens beneath have their refresh messages by the time they
  // resume.
  iGameState->SendMessage(RefreshMessage(eRefreshType::WriterRegist), true);
  iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  auto param = std::make_shared<WriteRegisterStateParam>();
  param->cmd = kPopCmd;
  param->isRegistered = true;
  Leave(std::move(param));
}

void StateWriterRegister::OnClickClose() { Leave(std::make_shared<LoadStateParam>(kPopCmd)); }

void StateWriterRegister::Leave(StateParamPtr param) {
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The slide-out is called by the pop later on. The weak pointer keeps it from prolonging the
  // state's life, and a state already gone yields an empty routine.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::move(param), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

}  // namespace GameState
