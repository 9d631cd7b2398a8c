/*
 * Brings up the page of one widget package, requests the package's contents and fills the page
 * before its tween plays. The opening parameter is dropped at the end of a full load, so Resume
 * has only the page itself to show again.
 */
#include "world/home/shop/state_widget_package_detail.h"

#include <memory>

#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "world/home/shop/ui_page_widget_package_detail.h"
#include "world/home/ui_contents_main_menu_bar_world.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Contents_MainMenuBar_World;
using UI::UI_Page_Widget_Package_Detail;

void StateWidgetPackageDetail::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWidgetPackageDetail::Resume() { ReshowOwnPage(); }

platform::Routine StateWidgetPackageDetail::OnLoad(IGame& game) {
  Set(game);
  // Lives as long as the routine does, so it spans the page's acquisition, the request and the
  // tween, and ends on an early co_return too.
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_Widget_Package_Detail& page) {
    if (page.topBar)
      page.topBar->onClickBtn.Subscribe(lifetime(),
                                        [back = BackOf(weak_from_this())](UI_Contents_MainMenuBar_World::eType type) {
                                          // Other buttons of the bar are passed over here; the
                                          // coin button has its own listener in the page.
                                          if (type == UI_Contents_MainMenuBar_World::eType::Btn_Back) back();
                                        });
  });
  UI_Page_Widget_Package_Detail* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWidgetPackageDetail - UI_Page_Widget_Package_Detail is missing!");
    co_return;
  }
  page->Show();
  auto param = std::dynamic_pointer_cast<WidgetPackageDetailStateParam>(StateParam);
  if (param && param->data) {
    if (param->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopSubList, param->data->item_key);
    // The page can go away while the answer is awaited, so it is looked up afresh before the older
    // pointer is used again.
    if (!uiPage()) co_return;
    // Refused contents leave the page unfilled: nothing can be bought from it.
    if (answer.ok() && answer.reply->result.err == 0)
      page->SetData(param->world_key, param->data, answer.reply->itemList, param->sprite);
  }
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  StateParam.reset();
}

}  // namespace GameState
