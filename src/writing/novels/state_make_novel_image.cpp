/*
 * Supplies the wizard's image page to the shared loader and reshows that page on resume.
 */
#include "writing/novels/state_make_novel_image.h"

#include "writing/novels/ui_page_make_novel_image.h"

namespace GameState {

platform::Routine StateMakeNovel_Image::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeNovel_Image>(game); }

void StateMakeNovel_Image::Resume() { ReshowOwnPage(); }

}  // namespace GameState
