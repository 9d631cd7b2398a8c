#include "world/sheets/state_world_character_view.h"

#include "world/sheets/ui_popup_world_category_detail_v2.h"

namespace GameState {

platform::Routine StateWorldCharacterView::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Popup_World_Category_Detail_V2>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldCharacterView::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
