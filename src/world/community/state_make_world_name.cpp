/*
 * Shows the wizard's name page and plays its entry tween on load; a resume shows the page again
 * without a tween.
 */
#include "world/community/state_make_world_name.h"

#include "world/community/ui_page_make_world_name.h"

namespace GameState {

platform::Routine StateMakeWorld_Name::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_MakeWorld_Name>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeWorld_Name::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
