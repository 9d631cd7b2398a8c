/*
 * Loads the intro page, wires its back and start buttons to this state, and slides it in. Later
 * calls fetch the page again through uiIntro() and do nothing when it is gone. Back and start both
 * hand over to the state stack, and only while this state is the current one.
 */
#include "aiimage/state_ai_image_intro.h"

#include <memory>

#include "aiimage/state_ai_image_style.h"
#include "aiimage/ui_page_ai_image_intro.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_AIimage_Intro;

// The plain pointer cannot tell that its page was destroyed; the object reference can, so it
// decides whether the pointer may be used.
UI_Page_AIimage_Intro* StateAIimageIntro::uiIntro() const { return uiIntroObject_ ? uiIntro_ : nullptr; }

Routine StateAIimageIntro::OnLoad(IGame& game) {
  Set(game);
  UI_Page_AIimage_Intro* arrived = nullptr;
  if (iUI) arrived = co_await iUI->GetUIAsyc<UI_Page_AIimage_Intro>();
  if (arrived) {
    uiIntro_ = arrived;
    uiIntroObject_ = &arrived->gameObject();
    if (arrived->TopBar()) arrived->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
    arrived->onClickStart = platform::BindToOwner<>(Ref(), [this] { OnClickStart(); });
  }
  UI_Page_AIimage_Intro* page = uiIntro();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateAIimageIntro - UI_Page_AIimage_Intro is missing!");
    co_return;
  }
  // Looks the page up on each call, so the back key counts only while the page is really visible.
  SetBackKeyEvent([this] {
    UI_Page_AIimage_Intro* shown = uiIntro();
    return shown && shown->gameObject().activeInHierarchy();
  });
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateAIimageIntro::SetOwnUI() { SetUiOwn(uiIntro()); }

void StateAIimageIntro::Pause() {
  if (UI_Page_AIimage_Intro* page = uiIntro()) page->Hide();
}

void StateAIimageIntro::Resume() {
  if (UI_Page_AIimage_Intro* page = uiIntro()) page->Show();
}

Routine StateAIimageIntro::OnResume() {
  // The page is fetched after the wait, since it may have gone during that frame.
  co_await platform::NextFrame();
  if (UI_Page_AIimage_Intro* page = uiIntro()) page->Show();
}

void StateAIimageIntro::Back() {
  // Drops a second tap while a change is running, which could otherwise pop one more state.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // A weak pointer, so the pending callback does not keep this state alive; if it is gone, an
  // empty routine stands in for the exit.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateAIimageIntro::OnClickStart() {
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  auto param = std::make_shared<LoadStateParam>();
  param->senderState = weak_from_this();
  iGameState->ChangeStateAsync<StateAIimageStyle>(param, nullptr, true);
}

}  // namespace GameState
