#include "economy/support/state_support_history.h"

#include "economy/support/ui_page_support_history.h"

namespace GameState {

platform::Routine StateSupportHistory::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Support_History>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSupportHistory::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
