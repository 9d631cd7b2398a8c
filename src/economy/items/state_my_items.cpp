/*
 * Runs the bought-items screen: OnLoad acquires the page, shows its first tab and starts the lists
 * before the entry tween. A refresh message only raises needRefresh. The reload itself waits for
 * ResumeProcess, which both resume paths share.
 */
#include "economy/items/state_my_items.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/states/state_messages.h"
#include "economy/items/ui_page_my_items.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_MyItems;

void StateMyItems::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The page may not be acquired yet, so the condition looks it up each time it is asked.
  SetBackKeyEvent([this] {
    UI_Page_MyItems* page = uiPageMyItems();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateMyItems::SetOwnUI() { SetUiOwn(uiPageMyItems()); }

void StateMyItems::OnReceiveMessage(const AbstractStateMessage& message) {
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
    if (refresh->target == eRefreshType::MyItems) needRefresh = true;
}

void StateMyItems::Resume() { ResumeProcess(); }

platform::Routine StateMyItems::OnResume() {
  co_await platform::NextFrame();
  ResumeProcess();
}

void StateMyItems::ResumeProcess() {
  // Without a page there is nothing to show or reload, so an early resume does nothing.
  UI_Page_MyItems* page = uiPageMyItems();
  if (!page) return;
  page->Show();
  if (needRefresh) page->StartRoutine(page->LoadLists());
}

platform::Routine StateMyItems::OnLoad(IGame& game) {
  Set(game);
  // The back handler is built from a weak pointer, so the page does not keep this state alive.
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_MyItems& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_MyItems* page = uiPageMyItems();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateMyItems - UI_Page_MyItems is missing!");
    co_return;
  }
  // The parameter is used once, then dropped.
  if (StateParam) {
    if (StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    StateParam.reset();
  }
  page->Show();
  page->Focuse1stTab();
  // The lists load on the page: the screen is there, and can be left, however long their answers take.
  page->StartRoutine(page->LoadLists());
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
