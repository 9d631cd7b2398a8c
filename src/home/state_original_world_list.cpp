/*
 * Loads the original-worlds page through the base state's page helper and shows it again on
 * resume.
 */
#include "home/state_original_world_list.h"

#include "home/ui_page_world_list_original.h"

namespace GameState {

platform::Routine StateOriginalWorldList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_WorldList_Original>(game);
}

void StateOriginalWorldList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
