/*
 * Loads the world settings page through LoadOwnPage and brings it back through ReshowOwnPage on
 * resume.
 */
#include "world/community/state_edit_world.h"

#include "world/community/ui_page_edit_world.h"

namespace GameState {

platform::Routine StateEditWorld::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Edit_World>(game); }

void StateEditWorld::Resume() { ReshowOwnPage(); }

}  // namespace GameState
