/*
 * Loads the sign-up page, slides it in from the right-left tween start and hides or shows it as
 * the state pauses and resumes. OnLoad stores the page pointer together with a reference to its
 * game object. Later access goes through uiSignUp(), so before OnLoad has stored a page, Pause and
 * Resume do nothing.
 */
#include "services/sign_in/state_sign_up.h"

#include <memory>

#include "app/host/i_game.h"
#include "app/views/ui_top_fade_in_out.h"
#include "platform/log/debug.h"
#include "services/sign_in/sign_up_state_param.h"
#include "services/sign_in/ui_page_sign_up.h"

namespace GameState {

using platform::Routine;

// The raw pointer keeps its old address after the page is destroyed, so the object reference
// decides whether it is handed out.
UI::UI_Page_Sign_Up* StateSignUp::uiSignUp() const { return uiSignUpObject_ ? uiSignUp_ : nullptr; }

Routine StateSignUp::OnLoad(IGame& game) {
  Set(game);
  if (UI::UI_Page_Sign_Up* arrived = co_await iUI->GetUIAsyc<UI::UI_Page_Sign_Up>()) {
    uiSignUp_ = arrived;
    uiSignUpObject_ = &arrived->gameObject();
    arrived->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  }
  UI::UI_Page_Sign_Up* page = uiSignUp();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSignUp - UI_Page_Sign_Up is missing!");
    co_return;
  }
  page->Show();
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  // A plain LoadStateParam fails this cast, and SetData is skipped.
  if (auto* param = dynamic_cast<SignUpStateParam*>(StateParam.get())) page->SetData(*param);
  co_await page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false);
}

void StateSignUp::SetOwnUI() { SetUiOwn(uiSignUp()); }

void StateSignUp::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (iUI) iUI->DestroyUI<UI::UI_Top_FadeInOut>();
}

void StateSignUp::Pause() {
  if (UI::UI_Page_Sign_Up* page = uiSignUp()) page->Hide();
}

void StateSignUp::Resume() {
  if (UI::UI_Page_Sign_Up* page = uiSignUp()) page->Show();
}

Routine StateSignUp::OnResume() {
  co_await platform::NextFrame();
  if (UI::UI_Page_Sign_Up* page = uiSignUp()) page->Show();
}

}  // namespace GameState
