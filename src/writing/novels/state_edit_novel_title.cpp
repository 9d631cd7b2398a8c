/*
 * Opens the editor's title page through LoadOwnPage; coming back reshows the page already held.
 */
#include "writing/novels/state_edit_novel_title.h"

#include "writing/novels/ui_page_edit_novel_title.h"

namespace GameState {

platform::Routine StateEditNovel_Title::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_EditNovel_Title>(game); }

void StateEditNovel_Title::Resume() { ReshowOwnPage(); }

}  // namespace GameState
