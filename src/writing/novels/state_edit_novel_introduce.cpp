/*
 * Hands the introduction page of the novel editor to LoadOwnPage, and on resume reshows it without
 * a new load.
 */
#include "writing/novels/state_edit_novel_introduce.h"

#include "writing/novels/ui_page_edit_novel_introduce.h"

namespace GameState {

platform::Routine StateEditNovel_Introduce::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_EditNovel_Introduce>(game);
}

void StateEditNovel_Introduce::Resume() { ReshowOwnPage(); }

}  // namespace GameState
