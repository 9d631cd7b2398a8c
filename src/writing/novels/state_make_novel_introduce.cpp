/*
 * Picks the wizard's introduction page as the one LoadOwnPage opens, and puts it back on screen at
 * resume.
 */
#include "writing/novels/state_make_novel_introduce.h"

#include "writing/novels/ui_page_make_novel_introduce.h"

namespace GameState {

platform::Routine StateMakeNovel_Introduce::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_MakeNovel_Introduce>(game);
}

void StateMakeNovel_Introduce::Resume() { ReshowOwnPage(); }

}  // namespace GameState
