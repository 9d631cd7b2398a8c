#include "writing/novels/state_edit_novel.h"

#include "writing/novels/ui_page_novel_edit.h"

namespace GameState {

platform::Routine StateEditNovel::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_NovelEdit>(game); }

void StateEditNovel::Resume() { ReshowOwnPage(); }

}  // namespace GameState
