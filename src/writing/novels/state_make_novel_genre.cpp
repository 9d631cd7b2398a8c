/*
 * Brings up the wizard's genre page by LoadOwnPage and reshows it when the state resumes.
 */
#include "writing/novels/state_make_novel_genre.h"

#include "writing/novels/ui_page_make_novel_genre.h"

namespace GameState {

platform::Routine StateMakeNovel_Genre::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeNovel_Genre>(game); }

void StateMakeNovel_Genre::Resume() { ReshowOwnPage(); }

}  // namespace GameState
