/*
 * Shows the page for going through join applications and waits for its entry tween; a resume shows
 * it again without one.
 */
#include "world/community/state_world_manage_apply_detail.h"

#include "world/community/ui_page_world_manage_apply_detail.h"

namespace GameState {

platform::Routine StateWorldManage_ApplyDetail::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_World_Manage_ApplyDetail>();
  SetUiOwn(page);
  // Without a page the load ends quietly, before any tween.
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldManage_ApplyDetail::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
