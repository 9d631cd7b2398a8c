/*
 * Loads the coin history page, slides it in from the right and starts its first tab. OnLoad
 * acquires the page, applies the one-time parameter, shows the page and then waits for the slide.
 * A page that already has a tab selected keeps it.
 */
#include "economy/history/state_coin_history.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "economy/history/ui_page_coin_history.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Coin_History;

void StateCoinHistory::Init(IGame& game) {
  AbstractGameState::Init(game);
  SetBackKeyEvent([this] {
    UI_Page_Coin_History* page = uiPage();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateCoinHistory::SetOwnUI() { SetUiOwn(uiPage()); }

void StateCoinHistory::Resume() { ReshowOwnPage(); }

platform::Routine StateCoinHistory::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Coin_History& page) {
    // The handler is made from a weak reference, so the page does not keep this state alive.
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Coin_History* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateCoinHistory - UI_Page_Coin_History is missing!");
    co_return;
  }
  if (StateParam) {
    if (StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    // Dropped once used, so a later load does not repeat the sibling change.
    StateParam.reset();
  }
  page->Show();
  // The purchases tab loads on the page, now that it runs.
  if (page->currentTabIndex < 0) page->OnClickTab(0, -1, nullptr);
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
