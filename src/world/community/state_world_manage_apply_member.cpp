/*
 * Shows the page listing a world's applicants and waits for its entry tween; a resume shows it
 * again without one.
 */
#include "world/community/state_world_manage_apply_member.h"

#include "world/community/ui_page_world_manage_apply_member.h"

namespace GameState {

platform::Routine StateWorldManage_ApplyMember::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_World_Manage_ApplyMember>();
  SetUiOwn(page);
  // A missing page ends the load here, before anything is shown.
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldManage_ApplyMember::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
