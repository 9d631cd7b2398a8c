/*
 * Shows the world-building viewer page, slides it in from the right and passes state messages on
 * to its comment button. OnLoad must register the page with SetUiOwn first, since Resume and
 * OnReceiveMessage find it again through uiOwn.
 */
#include "world/sheets/state_world_building_view.h"

#include "world/sheets/ui_popup_world_building_view.h"

namespace GameState {

platform::Routine StateWorldBuildingView::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Popup_WorldBuilding_View>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  if (auto param = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(StateParam);
      param && page->commentButton)
    page->commentButton->Bind(*param, *this, iGameState);
  // Awaited last, so the load ends only once the slide has.
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldBuildingView::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

void StateWorldBuildingView::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (auto* page = dynamic_cast<UI::UI_Popup_WorldBuilding_View*>(uiOwn()); page && page->commentButton)
    page->commentButton->OnReceiveMessage(message);
}

}  // namespace GameState
