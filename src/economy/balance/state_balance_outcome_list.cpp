/*
 * Opens the withdrawal history and leaves it again. OnLoad fetches the page, records it as the
 * state's own, shows it with a callback for closing and then waits for the slide-in. Resume and
 * uiPage rely on that recorded page, and leaving goes through PopState.
 */
#include "economy/balance/state_balance_outcome_list.h"

#include "economy/balance/balance_screen_pop.h"
#include "economy/balance/ui_page_balance_outcome_list.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::UI_Page_Balance_OutcomeList;

UI_Page_Balance_OutcomeList* StateBalanceOutcomeList::uiPage() const {
  return static_cast<UI_Page_Balance_OutcomeList*>(uiOwn());
}

platform::Routine StateBalanceOutcomeList::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Balance_OutcomeList>() : nullptr;
  // Recorded even when null, so uiPage() then gives null too.
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateBalanceOutcomeList - UI_Page_Balance_OutcomeList is missing!");
    co_return;
  }
  PlaceBalancePage(*page, StateParam);
  page->Show();
  page->InitPage(platform::BindToOwner<>(Ref(), [this] { PopState(); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBalanceOutcomeList::Resume() { ReshowOwnPage(); }

void StateBalanceOutcomeList::PopState() { PopBalanceScreen(*this, iGameState); }

}  // namespace GameState
