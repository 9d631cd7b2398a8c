#include "reading/state_dashboard_message.h"

#include "reading/ui_page_dashboard_message.h"

namespace GameState {

platform::Routine StateDashboard_Message::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Dashboard_Message>(game);
}

void StateDashboard_Message::Resume() { ReshowOwnPage(); }

}  // namespace GameState
