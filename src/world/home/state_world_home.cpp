/*
 * Shows the world home page and plays its tween; a resume shows the page without one, and a
 * missing page ends the load.
 */
#include "world/home/state_world_home.h"

#include "world/home/ui_page_world_home.h"

namespace GameState {

platform::Routine StateWorldHome::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_World_Home>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldHome::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
