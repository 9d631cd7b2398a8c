/*
 * Loads the energy shop page and fills it through two requests in a row: the items of a category,
 * then the packs of the first item. The page is acquired first, and SetOwnUI and Resume work with
 * that same page later. A load without a param asks for nothing and just shows the page and slides
 * it in.
 */
#include "economy/shop/state_buy_energy.h"

#include <memory>
#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "economy/shop/ui_page_shop_buy_energy.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Shop_Buy_Energy;

void StateBuyEnergy::SetOwnUI() { SetUiOwn(uiBuyEnergy()); }

void StateBuyEnergy::Resume() { ReshowOwnPage(); }

platform::Routine StateBuyEnergy::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Shop_Buy_Energy& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Shop_Buy_Energy* page = uiBuyEnergy();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateBuyEnergy - UI_Page_Shop_Buy_Energy is missing!");
    co_return;
  }
  if (auto param = std::dynamic_pointer_cast<BuyEnergyStateParam>(StateParam)) {
    if (param->Has(FIRST_SIBLING))
      page->gameObject().SetAsFirstSibling();
    else if (param->Has(LAST_SIBLING))
      page->gameObject().SetAsLastSibling();
    page->Show();
    // A refused or failed list leaves the page without packs: its buy button then does nothing.
    HttpConnector& net = HttpConnector::Instance();
    const auto items = co_await net.Await(&ShopRequests::ReqShopMainList, std::to_string(param->item_category_key));
    // The page can go away while an answer is awaited, so it is looked up again after each await
    // before `page` is touched.
    if (!uiBuyEnergy()) co_return;
    if (items.ok() && items.reply->result.err == 0 && !items.reply->itemList.empty()) {
      const auto packs = co_await net.Await(&ShopRequests::ReqShopSubList, items.reply->itemList.front().item_key);
      if (!uiBuyEnergy()) co_return;
      if (packs.ok() && packs.reply->result.err == 0) page->SetData(packs.reply->itemList);
    }
    // Used up here, so loading again without a new param skips both requests.
    StateParam.reset();
  }
  page->Show();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
