/*
 * Loads the world-building editor page as the state's own and shows it again when the state
 * resumes.
 */
#include "world/sheets/state_world_building_edit.h"

#include "world/sheets/ui_page_world_building_edit.h"

namespace GameState {

platform::Routine StateWorldBuildingEdit::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_WorldBuilding_Edit>(game);
}

void StateWorldBuildingEdit::Resume() { ReshowOwnPage(); }

}  // namespace GameState
