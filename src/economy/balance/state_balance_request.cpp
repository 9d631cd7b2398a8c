#include "economy/balance/state_balance_request.h"

#include "economy/balance/ui_page_balance_request.h"

namespace GameState {

platform::Routine StateBalanceRequest::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Balance_Request>(game); }

void StateBalanceRequest::Resume() { ReshowOwnPage(); }

}  // namespace GameState
