/*
 * Opens the search page with the base state's loader and reshows it on resume.
 */
#include "home/state_search.h"

#include "home/ui_page_search.h"

namespace GameState {

platform::Routine StateSearch::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Search>(game); }

void StateSearch::Resume() { ReshowOwnPage(); }

}  // namespace GameState
