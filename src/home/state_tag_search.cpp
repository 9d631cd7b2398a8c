/*
 * Opens the tag list as this state's own page and reshows it on resume.
 */
#include "home/state_tag_search.h"

#include "home/ui_popup_tag_list.h"

namespace GameState {

platform::Routine StateTagSearch::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Popup_TagList>(game); }

void StateTagSearch::Resume() { ReshowOwnPage(); }

}  // namespace GameState
