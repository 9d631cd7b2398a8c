/*
 * Ties the income list state to its page, which OnLoad names by type and Resume shows again.
 */
#include "economy/state_balance_income_list.h"

#include "economy/ui_page_balance_income_list.h"

namespace GameState {

platform::Routine StateBalanceIncomeList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Balance_IncomeList>(game);
}

void StateBalanceIncomeList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
