/*
 * Loads the widget package shop: it gets the page, asks the server for the packages, marks those
 * already bought and slides the page in. OnLoad does this in one coroutine, with the state
 * parameter supplying the world and the source of bought items. The page is shown even if the
 * parameter is missing or the request fails.
 */
#include "world/home/shop/state_shop_widget_package.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "net/shop_requests.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "world/home/shop/ui_page_widget_package.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Widget_Package;

namespace {

constexpr const char* kPackageCategory = "22";

}  // namespace

void StateShopWidgetPackage::SetOwnUI() { SetUiOwn(uiPage()); }

void StateShopWidgetPackage::Resume() { ReshowOwnPage(); }

platform::Routine StateShopWidgetPackage::OnLoad(IGame& game) {
  Set(game);
  // The cover is a local of the coroutine, so it lasts through the slide and also ends on each
  // early return.
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Widget_Package& page) {
    if (page.topBar) page.topBar->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_Widget_Package* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateShopWidgetPackage - UI_Page_Widget_Package is missing!");
    co_return;
  }
  auto param = std::dynamic_pointer_cast<WorldShopWidgetPackageStateParam>(StateParam);
  int32_t worldKey = 0;
  if (!param) {
    Debug::LogError("StateShopWidgetPackage - no WorldShopWidgetPackageStateParam!");
  } else {
    worldKey = param->worldKey;
    if (param->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    iPurchasedItem_ = param->iPurchasedItem;
    const auto answer =
        co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopMainList, std::string(kPackageCategory));
    // The page may have gone while the request was out, and the local pointer would then dangle.
    if (!uiPage()) co_return;
    // An error code goes to the common handler. A failed transfer matches neither branch, so no
    // packages are set.
    if (answer.ok() && answer.reply->result.err != 0) {
      game.HandleCommonError(answer.reply->result.err);
    } else if (answer.ok()) {
      // Locked once for the whole loop. If the world home has gone, every package counts as not
      // bought.
      std::shared_ptr<IWorldPurchesedItem> purchased = iPurchasedItem_.lock();
      std::vector<std::shared_ptr<ItemStructure>> packages;
      packages.reserve(answer.reply->itemList.size());
      for (const ItemStructure& item : answer.reply->itemList) {
        auto package = std::make_shared<ItemStructure>(item);
        // An empty property is not parsed. One that cannot be read is reset, so no half-read
        // values remain.
        if (!package->property.empty() && !msg::ReadJson(package->property, package->property_Mod))
          package->property_Mod = BuyItemProperty{};
        package->isPaid_Mod = purchased && purchased->IsPurchasedItem(package->item_key);
        packages.push_back(std::move(package));
      }
      page->SetData(worldKey, std::move(packages));
    }
  }
  page->Show();
  page->SetData(worldKey);
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  // The parameter has served its purpose once the page is in; Resume does without it.
  StateParam.reset();
}

}  // namespace GameState
