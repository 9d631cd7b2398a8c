/*
 * Leaves loading the genre page and showing it again on resume to the base state's helpers.
 */
#include "writing/novels/wizard/state_edit_novel_genre.h"

#include "writing/novels/wizard/ui_page_edit_novel_genre.h"

namespace GameState {

platform::Routine StateEditNovel_Genre::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_EditNovel_Genre>(game); }

void StateEditNovel_Genre::Resume() { ReshowOwnPage(); }

}  // namespace GameState
