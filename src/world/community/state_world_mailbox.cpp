/*
 * Shows the postbox page on load and then waits for its entry tween; a resume shows it again
 * without the tween.
 */
#include "world/community/state_world_mailbox.h"

#include "world/community/ui_page_mailbox.h"

namespace GameState {

platform::Routine StateWorldMailbox::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Mailbox>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldMailbox::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
