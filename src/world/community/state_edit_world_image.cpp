/*
 * Loads the page for editing a world's cover through LoadOwnPage; a resume goes to ReshowOwnPage.
 */
#include "world/community/state_edit_world_image.h"

#include "world/community/ui_page_edit_world_image.h"

namespace GameState {

platform::Routine StateEditWorld_Image::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_EditWorld_Image>(game); }

void StateEditWorld_Image::Resume() { ReshowOwnPage(); }

}  // namespace GameState
