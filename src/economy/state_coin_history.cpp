/*
 * Connects the coin history state to its page, loaded in OnLoad and reshown in Resume.
 */
#include "economy/state_coin_history.h"

#include "economy/ui_page_coin_history.h"

namespace GameState {

platform::Routine StateCoinHistory::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Coin_History>(game); }

void StateCoinHistory::Resume() { ReshowOwnPage(); }

}  // namespace GameState
