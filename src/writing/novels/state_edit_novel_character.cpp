/*
 * Loads the novel editor's character page through LoadOwnPage and shows that same page again on
 * resume.
 */
#include "writing/novels/state_edit_novel_character.h"

#include "writing/novels/ui_page_edit_novel_character.h"

namespace GameState {

platform::Routine StateEditNovel_Character::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_EditNovel_Character>(game);
}

void StateEditNovel_Character::Resume() { ReshowOwnPage(); }

}  // namespace GameState
