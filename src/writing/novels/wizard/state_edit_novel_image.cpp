/*
 * Names the cover page's type and leaves loading and showing it again to the base state.
 */
#include "writing/novels/wizard/state_edit_novel_image.h"

#include "writing/novels/wizard/ui_page_edit_novel_image.h"

namespace GameState {

platform::Routine StateEditNovel_Image::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_EditNovel_Image>(game); }

void StateEditNovel_Image::Resume() { ReshowOwnPage(); }

}  // namespace GameState
