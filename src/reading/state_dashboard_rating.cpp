#include "reading/state_dashboard_rating.h"

#include "reading/ui_page_dashboard_rating.h"

namespace GameState {

platform::Routine StateDashboard_Rating::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Dashboard_Rating>(game); }

void StateDashboard_Rating::Resume() { ReshowOwnPage(); }

}  // namespace GameState
