/*
 * Opens the wizard's notice page with the common loader and reshows it when the state resumes.
 */
#include "writing/novels/state_make_novel_notice.h"

#include "writing/novels/ui_page_make_novel_notice.h"

namespace GameState {

platform::Routine StateMakeNovel_Notice::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeNovel_Notice>(game); }

void StateMakeNovel_Notice::Resume() { ReshowOwnPage(); }

}  // namespace GameState
