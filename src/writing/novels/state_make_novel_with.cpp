/*
 * Connects the wizard's With page to the common load, and to the common reshow on resume.
 */
#include "writing/novels/state_make_novel_with.h"

#include "writing/novels/ui_page_make_novel_with.h"

namespace GameState {

platform::Routine StateMakeNovel_With::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeNovel_With>(game); }

void StateMakeNovel_With::Resume() { ReshowOwnPage(); }

}  // namespace GameState
