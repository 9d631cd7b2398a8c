/*
 * Loads the page for editing a world's hash tags through LoadOwnPage; a resume goes to
 * ReshowOwnPage.
 */
#include "world/community/state_edit_world_hash_tag.h"

#include "world/community/ui_page_edit_world_hash_tag.h"

namespace GameState {

platform::Routine StateEditWorld_HashTag::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_EditWorld_HashTag>(game);
}

void StateEditWorld_HashTag::Resume() { ReshowOwnPage(); }

}  // namespace GameState
