/*
 * Supplies the steps in which the world-building viewer differs from the shared sheet viewer:
 * which popup type to look up or create, and which editor to open.
 */
#include "world/sheets/view/state_world_building_view.h"

#include "app/host/i_game.h"
#include "world/sheets/edit/sheet/state_world_building_edit.h"
#include "world/sheets/view/ui_popup_world_building_view.h"
#include "world/sheets/world_building_edit_state_param.h"

namespace GameState {

UI::UI_Popup_World_Category_Detail_V2* StateWorldBuildingView::LoadedPopup() {
  return iUI ? iUI->GetUILoaded<UI::UI_Popup_WorldBuilding_View>() : nullptr;
}

platform::Routine StateWorldBuildingView::CreatePopup(std::shared_ptr<UI::UI_Popup_World_Category_Detail_V2*> into) {
  co_await CreateViewerPopup<UI::UI_Popup_WorldBuilding_View>(into);
}

void StateWorldBuildingView::PushEditor(const ManageWorldCategoryDetailStateParam& param) {
  if (!iGameState) return;
  auto edit = std::make_shared<WorldBuildingEditStateParam>();
  FillEditParam(param, *edit);
  // Set apart from FillEditParam, which copies keys and flags but no title.
  edit->title = param.data.listTitle;
  iGameState->PushStateAsync<StateWorldBuildingEdit>(edit);
}

}  // namespace GameState
