#include "world/categories/state_report.h"

#include "world/categories/ui_popup_report.h"

namespace GameState {

platform::Routine StateReport::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Popup_Report>(game); }

void StateReport::Resume() { ReshowOwnPage(); }

}  // namespace GameState
