/*
 * Shows the world tag list before sliding it in, ends the load early without a page, and shows it
 * again on resume.
 */
#include "home/state_world_tag_search.h"

#include "home/ui_popup_world_tag_list.h"

namespace GameState {

platform::Routine StateWorldTagSearch::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Popup_WorldTagList>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldTagSearch::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
