#include "reading/state_dashboard.h"

#include "reading/ui_page_dashboard.h"

namespace GameState {

platform::Routine StateDashboard::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Dashboard>(game); }

void StateDashboard::Resume() { ReshowOwnPage(); }

}  // namespace GameState
