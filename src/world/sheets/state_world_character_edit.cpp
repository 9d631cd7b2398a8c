/*
 * Loads the character editor page as the state's own and shows it again when the state resumes.
 */
#include "world/sheets/state_world_character_edit.h"

#include "world/sheets/ui_page_world_category_edit_v2.h"

namespace GameState {

platform::Routine StateWorldCharacterEdit::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_WorldCategory_Edit_V2>(game);
}

void StateWorldCharacterEdit::Resume() { ReshowOwnPage(); }

}  // namespace GameState
