#include "economy/shop/state_shop.h"

#include <memory>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "economy/shop/ui_page_shop.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Shop;

void StateShop::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The back key leaves while the page shows and no purchase popup stands over it.
  SetBackKeyEvent([this] {
    UI_Page_Shop* page = uiPageShop();
    return page && page->gameObject().activeInHierarchy() && !page->IsShowPopupBuy();
  });
}

void StateShop::SetOwnUI() { SetUiOwn(uiPageShop()); }

void StateShop::Resume() { ReshowOwnPage(); }

platform::Routine StateShop::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Shop& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Shop* page = uiPageShop();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateShop - UI_Page_Shop is missing!");
    co_return;
  }
  if (StateParam) {
    if (StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    StateParam.reset();
    page->Show();
    // The categories load on the page, so the screen is there (and can be left) however long their answer takes.
    page->StartRoutine(page->LoadCategories());
  }
  page->Show();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
