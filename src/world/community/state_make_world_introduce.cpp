/*
 * Loads the introduction page of the make-world wizard through LoadOwnPage and leaves a resume to
 * ReshowOwnPage.
 */
#include "world/community/state_make_world_introduce.h"

#include "world/community/ui_page_make_world_introduce.h"

namespace GameState {

platform::Routine StateMakeWorld_Introduce::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_MakeWorld_Introduce>(game);
}

void StateMakeWorld_Introduce::Resume() { ReshowOwnPage(); }

}  // namespace GameState
