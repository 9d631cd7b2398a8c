#include "reading/state_dashboard_story.h"

#include "reading/ui_page_dashboard_story.h"

namespace GameState {

platform::Routine StateDashboard_Story::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Dashboard_Story>(game); }

void StateDashboard_Story::Resume() { ReshowOwnPage(); }

}  // namespace GameState
