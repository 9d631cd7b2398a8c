#include "world/community/state_world_talk.h"

#include "world/community/ui_page_world_talk.h"

namespace GameState {

platform::Routine StateWorldTalk::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_World_Talk>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldTalk::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
