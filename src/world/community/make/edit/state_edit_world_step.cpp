/*
 * Carries out the shared course of an edit step: its page is taken and shown, hidden and shown
 * again with the state, and slid back out on leaving. A confirmed back tap and an accepted save
 * both end in PopState, but FinishEdit first sends the refresh messages. The page is reached
 * through StepPage, and the methods that touch it skip their work when it is gone.
 */
#include "world/community/make/edit/state_edit_world_step.h"

#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"

namespace GameState {

// The pointer and the object reference have to be set together: StepPage hands out the raw pointer
// while the reference holds, and null otherwise.
void StateEditWorldStep::HoldStepPage(UI::UI_Page_EditWorld_Step* page) {
  stepPage = page;
  stepPageObject = page ? &page->gameObject() : nullptr;
  SetUiOwn(page);
}

void StateEditWorldStep::ShowStepPage() {
  UI::UI_Page_EditWorld_Step* page = StepPage();
  if (!page) return;
  // Placed at the start of the slide before Show, so the page is not first seen at its final
  // place.
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->SetBackEvent(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }));
  page->Show();
}

void StateEditWorldStep::Pause() {
  AbstractGameState::Pause();
  if (UI::UI_Page_EditWorld_Step* page = StepPage()) page->Hide();
}

void StateEditWorldStep::Resume() {
  if (UI::UI_Page_EditWorld_Step* page = StepPage()) page->Show();
}

platform::Routine StateEditWorldStep::OnResume() {
  co_await platform::NextFrame();
  Resume();
}

void StateEditWorldStep::OnClickBack() {
  if (!iUI) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Cancel"), TxtMgr::Get("Alert_World_Detail_Cancel_Desc"),
                        TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          if (result == UI::ePopupResult::Yes) PopState();
                        }));
}

void StateEditWorldStep::PopState() {
  if (!iGameState) return;
  // The callback may run after this state is gone, so it holds a weak pointer and returns an empty
  // routine in that case.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING), [weak]() {
    auto self = std::dynamic_pointer_cast<StateEditWorldStep>(weak.lock());
    return self ? self->OnEndPopState() : platform::Routine();
  });
}

platform::Routine StateEditWorldStep::OnEndPopState() {
  if (UI::UI_Page_EditWorld_Step* page = StepPage()) co_await page->PlayReverse_TP(false);
}

void StateEditWorldStep::FinishEdit(int32_t worldKey, bool worldFirst) {
  // The step goes back to the hub: a tap on its complete button while it slides away sends nothing more.
  saveLatch.Close();
  if (iGameState) {
    const RefreshWorldMessage world(worldKey);
    const RefreshMessage workroom(eRefreshType::Workroom);
    if (worldFirst) {
      iGameState->SendMessage(world, false);
      iGameState->SendMessage(workroom, false);
    } else {
      iGameState->SendMessage(workroom, false);
      iGameState->SendMessage(world, false);
    }
  }
  PopState();
}

bool StateEditWorldStep::Accepted(int code) {
  if (code == 0) return true;
  // The error is handed on when the object behind iUI is also an IGame; the result is false either
  // way.
  if (auto* game = dynamic_cast<IGame*>(iUI)) game->HandleCommonError(code);
  return false;
}

void StateEditWorldStep::OpenTitlePopup(const char* key) {
  if (iUI) iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get(key));
}

}  // namespace GameState
