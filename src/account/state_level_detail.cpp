/*
 * Loads the level detail page as this state's own and shows it again on resume.
 */
#include "account/state_level_detail.h"

#include "account/ui_page_level_detail.h"

namespace GameState {

platform::Routine StateLevelDetail::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_LevelDetail>(game); }

void StateLevelDetail::Resume() { ReshowOwnPage(); }

}  // namespace GameState
