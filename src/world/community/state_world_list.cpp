/*
 * Loads the world list page through LoadOwnPage and brings it back through ReshowOwnPage on
 * resume.
 */
#include "world/community/state_world_list.h"

#include "world/community/ui_page_world_list.h"

namespace GameState {

platform::Routine StateWorldList::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_WorldList>(game); }

void StateWorldList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
