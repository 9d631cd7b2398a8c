/*
 * Has LoadOwnPage open the wizard's title page, which Resume then shows again as it stands.
 */
#include "writing/novels/state_make_novel_title.h"

#include "writing/novels/ui_page_make_novel_title.h"

namespace GameState {

platform::Routine StateMakeNovel_Title::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MakeNovel_Title>(game); }

void StateMakeNovel_Title::Resume() { ReshowOwnPage(); }

}  // namespace GameState
