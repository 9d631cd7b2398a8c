/*
 * Loads the coin shop's page, fills it with the package list, wires its buttons and slides it in.
 * OnLoad is a coroutine that waits first for the page and then for the list, and attaches the
 * handlers only after both. The back key, the top bar and the page's purchase callback all end in
 * OnClickBack, which slides the page out.
 */
#include "economy/coins/state_shop_coins.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "economy/coins/ui_page_shop_coins.h"
#include "economy/history/state_coin_history.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "services/sign_in/state_login.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Shop_Coins;

UI_Page_Shop_Coins* StateShopCoins::uiPageShop() const { return static_cast<UI_Page_Shop_Coins*>(uiOwn()); }

Routine StateShopCoins::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? co_await iUI->GetUIAsyc<UI_Page_Shop_Coins>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateShopCoins - UI_Page_Shop_Coins is missing!");
    co_return;
  }
  // The page may be destroyed while the request is out, so this reference is taken before the wait
  // and tested before the page is touched again.
  platform::ObjectRef pageObject(&page->gameObject());
  // A refused or failed list leaves the shop without packages; the load ends either way.
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqCoinList);
  if (!pageObject) co_return;
  if (answer.ok() && answer.reply->result.err == 0) page->SetData(*answer.reply);

  // Applies only when no shop parameter came; a ShopCoinsStateParam with its direction unset gives
  // None instead.
  UI::ETweenDirection dir = UI::ETweenDirection::Right_Left;
  if (auto param = std::dynamic_pointer_cast<ShopCoinsStateParam>(StateParam)) dir = param->tweenDir;
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // Released only now, since the direction and the FIRST_SIBLING command are read from it above.
  StateParam.reset();

  if (page->uiTopBar) page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->onPuchase = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (page->btnHistory)
    page->btnHistory->onClick().Subscribe(page->lifetime(), platform::BindToOwner<>(Ref(), [this] {
                                            // Ignores a tap that arrives while another screen is
                                            // current, so nothing is pushed twice.
                                            if (!iGameState || !iGameState->IsCurrent(this)) return;
                                            auto param = std::make_shared<LoadStateParam>();
                                            param->senderState = weak_from_this();
                                            if (iUser && iUser->HasToken())
                                              iGameState->PushStateAsync<StateCoinHistory>(param);
                                            else
                                              iGameState->PushStateAsync<StateLogin>(param);
                                          }));
  page->Show();
  co_await JobPlayTween(page, dir);
}

void StateShopCoins::Resume() { ReshowOwnPage(); }

void StateShopCoins::Back() { OnClickBack(); }

void StateShopCoins::OnClickBack() { PopSlidingOut(); }

}  // namespace GameState
