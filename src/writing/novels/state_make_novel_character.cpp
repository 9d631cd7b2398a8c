/*
 * Ties the wizard's character page to its state: LoadOwnPage brings it up, and ReshowOwnPage
 * serves the resume.
 */
#include "writing/novels/state_make_novel_character.h"

#include "writing/novels/ui_page_make_novel_character.h"

namespace GameState {

platform::Routine StateMakeNovel_Character::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_MakeNovel_Character>(game);
}

void StateMakeNovel_Character::Resume() { ReshowOwnPage(); }

}  // namespace GameState
