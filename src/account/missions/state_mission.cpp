#include "account/missions/state_mission.h"

#include "account/missions/ui_page_mission.h"

namespace GameState {

platform::Routine StateMission::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Mission>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMission::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
