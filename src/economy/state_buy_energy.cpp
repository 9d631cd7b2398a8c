/*
 * Connects the energy purchase state to its shop page, loaded in OnLoad and reshown in Resume.
 */
#include "economy/state_buy_energy.h"

#include "economy/ui_page_shop_buy_energy.h"

namespace GameState {

platform::Routine StateBuyEnergy::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Shop_Buy_Energy>(game); }

void StateBuyEnergy::Resume() { ReshowOwnPage(); }

}  // namespace GameState
