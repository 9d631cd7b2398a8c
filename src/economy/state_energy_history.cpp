/*
 * Connects the energy history state to its page, loaded in OnLoad and reshown in Resume.
 */
#include "economy/state_energy_history.h"

#include "economy/ui_page_energy_history.h"

namespace GameState {

platform::Routine StateEnergyHistory::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Energy_History>(game); }

void StateEnergyHistory::Resume() { ReshowOwnPage(); }

}  // namespace GameState
