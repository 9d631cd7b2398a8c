/*
 * Loads the page for adding a new world through LoadOwnPage; a resume goes to ReshowOwnPage.
 */
#include "world/community/state_world_new.h"

#include "world/community/ui_page_world_add_new.h"

namespace GameState {

platform::Routine StateWorldNew::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_World_Add_New>(game); }

void StateWorldNew::Resume() { ReshowOwnPage(); }

}  // namespace GameState
