#include "world/community/state_world_reply.h"

#include "world/community/ui_page_world_reply.h"

namespace GameState {

platform::Routine StateWorldReply::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_World_Reply>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldReply::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
