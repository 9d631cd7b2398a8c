/*
 * Takes in the game on load, hides the UI on pause and drops its page references on disposal;
 * resuming, messages and the back click do nothing here.
 */
#include "world/community/state_world_members.h"

#include "world/community/ui_page_world_members.h"

namespace GameState {

void StateWorldMembers::SetOwnUI() { AbstractGameState::SetOwnUI(); }

void StateWorldMembers::Pause() { HideUI(); }

void StateWorldMembers::Resume() {}

// The object reference decides whether the raw page pointer may be handed out.
UI::UI_Page_World_Members* StateWorldMembers::uiPageMembers() const { return uiPageObject ? uiPage : nullptr; }

platform::Routine StateWorldMembers::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

platform::Routine StateWorldMembers::OnResume() { co_return; }

void StateWorldMembers::OnReceiveMessage(const AbstractStateMessage&) {}

void StateWorldMembers::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  uiPage = nullptr;
  uiPageObject = nullptr;
}

void StateWorldMembers::OnClickBack() {}

platform::Routine StateWorldMembers::AcquirePage() { co_return; }

}  // namespace GameState
