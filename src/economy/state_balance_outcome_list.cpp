/*
 * Ties the outcome list state to its page, which OnLoad names by type and Resume shows again.
 */
#include "economy/state_balance_outcome_list.h"

#include "economy/ui_page_balance_outcome_list.h"

namespace GameState {

platform::Routine StateBalanceOutcomeList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Balance_OutcomeList>(game);
}

void StateBalanceOutcomeList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
