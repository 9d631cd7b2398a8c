/*
 * Loads the page for editing a world's introduction through LoadOwnPage and leaves a resume to
 * ReshowOwnPage.
 */
#include "world/community/state_edit_world_introduce.h"

#include "world/community/ui_page_edit_world_introduce.h"

namespace GameState {

platform::Routine StateEditWorld_Introduce::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_EditWorld_Introduce>(game);
}

void StateEditWorld_Introduce::Resume() { ReshowOwnPage(); }

}  // namespace GameState
