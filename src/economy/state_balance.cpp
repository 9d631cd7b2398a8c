/*
 * Ties the balance state to its page: loading goes through LoadOwnPage, resuming through
 * ReshowOwnPage.
 */
#include "economy/state_balance.h"

#include "economy/ui_page_balance.h"

namespace GameState {

platform::Routine StateBalance::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Balance>(game); }

void StateBalance::Resume() { ReshowOwnPage(); }

}  // namespace GameState
