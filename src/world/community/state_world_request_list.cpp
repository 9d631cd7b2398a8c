/*
 * Loads the page listing the user's own join applications through LoadOwnPage; a resume goes to
 * ReshowOwnPage.
 */
#include "world/community/state_world_request_list.h"

#include "world/community/ui_page_world_request_list.h"

namespace GameState {

platform::Routine StateWorldRequestList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_RequestList>(game);
}

void StateWorldRequestList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
