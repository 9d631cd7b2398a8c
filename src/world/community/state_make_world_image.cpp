/*
 * Loads the cover page of the make-world wizard through LoadOwnPage and resumes through
 * ReshowOwnPage.
 */
#include "world/community/state_make_world_image.h"

#include "world/community/ui_page_make_world_image.h"

namespace GameState {

platform::Routine StateMakeWorld_Image::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeWorld_Image>(game); }

void StateMakeWorld_Image::Resume() { ReshowOwnPage(); }

}  // namespace GameState
