/*
 * Shows the income history page over the screen that opened it; OnLoad sets up the page and slides
 * it in, and both the page's callback and PopState leave through PopBalanceScreen, which ignores a
 * call while a change is running.
 */
#include "economy/balance/state_balance_income_list.h"

#include "economy/balance/balance_screen_pop.h"
#include "economy/balance/ui_page_balance_income_list.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::UI_Page_Balance_IncomeList;

// The unchecked cast relies on OnLoad giving SetUiOwn only this page type or null.
UI_Page_Balance_IncomeList* StateBalanceIncomeList::uiPage() const {
  return static_cast<UI_Page_Balance_IncomeList*>(uiOwn());
}

platform::Routine StateBalanceIncomeList::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Balance_IncomeList>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateBalanceIncomeList - UI_Page_Balance_IncomeList is missing!");
    co_return;
  }
  PlaceBalancePage(*page, StateParam);
  page->Show();
  page->InitPage(platform::BindToOwner<>(Ref(), [this] { PopState(); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBalanceIncomeList::Resume() { ReshowOwnPage(); }

void StateBalanceIncomeList::PopState() { PopBalanceScreen(*this, iGameState); }

}  // namespace GameState
