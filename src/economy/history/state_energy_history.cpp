/*
 * Brings up the energy history page and slides it in from the right. OnLoad waits for the page,
 * ties its back button to this state, and starts the page's own loading only when the state was
 * given a parameter.
 */
#include "economy/history/state_energy_history.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "economy/history/ui_page_energy_history.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Energy_History;

void StateEnergyHistory::SetOwnUI() { SetUiOwn(uiPage()); }

void StateEnergyHistory::Resume() { ReshowOwnPage(); }

platform::Routine StateEnergyHistory::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Energy_History& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Energy_History* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateEnergyHistory - UI_Page_Energy_History is missing!");
    co_return;
  }
  // The parameter marks a fresh opening. It is dropped after use, so a later OnLoad without a new
  // one shows the page with the rows it already has.
  if (StateParam) {
    if (StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    page->Show();
    // The lists load on the page, so the screen can be left however long their answers take.
    page->StartRoutine(page->LoadFirstPages());
    StateParam.reset();
  }
  page->Show();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
