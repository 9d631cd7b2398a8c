/*
 * Loads the hash tag page of the make-world wizard through LoadOwnPage; a resume goes to
 * ReshowOwnPage.
 */
#include "world/community/state_make_world_hash_tag.h"

#include "world/community/ui_page_make_world_hash_tag.h"

namespace GameState {

platform::Routine StateMakeWorld_HashTag::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_MakeWorld_HashTag>(game);
}

void StateMakeWorld_HashTag::Resume() { ReshowOwnPage(); }

}  // namespace GameState
