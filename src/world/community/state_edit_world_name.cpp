/*
 * Loads the page for editing a world's name through LoadOwnPage and resumes it through
 * ReshowOwnPage.
 */
#include "world/community/state_edit_world_name.h"

#include "world/community/ui_page_edit_world_name.h"

namespace GameState {

platform::Routine StateEditWorld_Name::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_EditWorld_Name>(game); }

void StateEditWorld_Name::Resume() { ReshowOwnPage(); }

}  // namespace GameState
