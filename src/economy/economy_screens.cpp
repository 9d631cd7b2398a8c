/*
 * Connects the economy's states, views and entry points to the rest of the app through one
 * registration object. States go into r.states and the pages and popups they use into r.pages,
 * while r.routes and r.host receive the ways in from other screens. Nothing is opened here: the
 * lambdas run later, when a route is taken or the coin shop is needed. None of them captures r, so
 * they do not depend on it outliving this call.
 */
#include "economy/economy_screens.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/balance/balance_opener.h"
#include "economy/balance/state_balance.h"
#include "economy/balance/state_balance_income_list.h"
#include "economy/balance/state_balance_outcome_list.h"
#include "economy/balance/state_balance_request.h"
#include "economy/balance/ui_page_balance.h"
#include "economy/balance/ui_page_balance_income_list.h"
#include "economy/balance/ui_page_balance_outcome_list.h"
#include "economy/balance/ui_page_balance_request.h"
#include "economy/balance/ui_popup_withdraw.h"
#include "economy/coins/state_payment_select.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/coins/ui_page_payment_select.h"
#include "economy/coins/ui_page_shop_coins.h"
#include "economy/coins/ui_popup_shop_agreements.h"
#include "economy/coins/ui_popup_shop_payment.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "economy/history/state_coin_history.h"
#include "economy/history/state_energy_history.h"
#include "economy/history/ui_page_coin_history.h"
#include "economy/history/ui_page_energy_history.h"
#include "economy/items/state_my_items.h"
#include "economy/items/ui_page_my_items.h"
#include "economy/items/ui_popup_select_book.h"
#include "economy/shop/state_buy_energy.h"
#include "economy/shop/state_premium.h"
#include "economy/shop/state_shop.h"
#include "economy/shop/ui_page_shop.h"
#include "economy/shop/ui_page_shop_buy_energy.h"
#include "economy/shop/ui_popup_premium.h"
#include "economy/shop/ui_popup_shop_buy_bg.h"
#include "economy/support/state_support_history.h"
#include "economy/support/state_support_writer.h"
#include "economy/support/support_writer_state_param.h"
#include "economy/support/ui_page_support_history.h"
#include "economy/support/ui_page_support_item_list.h"
#include "economy/support/ui_popup_support_detail.h"
#include "economy/support/ui_popup_use_support_item.h"
#include "kit/bank/ui_popup_select_bank.h"
#include "kit/bank/ui_popup_set_bank_account_info.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "services/world/screen_registration.h"

void RegisterEconomyScreens(ScreenRegistration& r) {
  using namespace GameState;
  // A state and its view are registered separately, so a new screen needs an entry in both places.
  // The string repeats the class name by hand and has to be kept in step when a state is renamed.
  r.states.Register<StateShopCoins>("StateShopCoins");
  AddBuiltView<UI::UI_Page_Shop_Coins>(r.pages);
  r.states.Register<StateSupportHistory>("StateSupportHistory");
  AddBuiltView<UI::UI_Page_Support_History>(r.pages);
  AddBuiltView<UI::UI_Popup_Support_Detail>(r.pages);
  // The route's number list is ignored: the support history opens the same way whatever the caller
  // passes, with a plain LoadStateParam.
  r.routes.AddRoute(EGameState::SupportHistory, [](IWorldRouting& world, const std::vector<int32_t>&) {
    PushOverCurrent<StateSupportHistory>(world.RoutingGame(), std::make_shared<LoadStateParam>());
  });
  // A reply that says the coins ran out opens the shop, sliding in from the right.
  r.host.coinShopState = StateTypeOf<StateShopCoins>();
  // A factory rather than one stored object: each opening gets its own parameter, so changes made
  // to it by one opening cannot carry over to the next.
  r.host.coinShopParam = [] {
    auto param = std::make_shared<ShopCoinsStateParam>();
    param->tweenDir = UI::ETweenDirection::Right_Left;
    return param;
  };
  r.states.Register<StateMyItems>("StateMyItems");
  r.states.Register<StateShop>("StateShop");
  r.states.Register<StatePaymentSelect>("StatePaymentSelect");
  r.states.Register<StateCoinHistory>("StateCoinHistory");
  r.states.Register<StateBuyEnergy>("StateBuyEnergy");
  r.states.Register<StateEnergyHistory>("StateEnergyHistory");
  r.states.Register<StatePremium>("StatePremium");
  r.states.Register<StateBalance>("StateBalance");
  // The My tab's balance button.
  auto balance = std::make_shared<BalanceOpener>();
  // The handler holds the shared_ptr by value, which keeps the one BalanceOpener alive after this
  // function returns. Every balance route therefore goes through the same instance, and anything
  // it remembers lasts from one opening to the next.
  r.routes.AddRoute(EGameState::Balance,
                    [balance](IWorldRouting& world, const std::vector<int32_t>&) { balance->Open(world); });
  r.states.Register<StateBalanceIncomeList>("StateBalanceIncomeList");
  r.states.Register<StateBalanceOutcomeList>("StateBalanceOutcomeList");
  r.states.Register<StateBalanceRequest>("StateBalanceRequest");
  r.states.Register<StateSupportWriter>("StateSupportWriter");
  // A writer's profile offers its support.
  r.routes.SetSupportWriter([](IWorldRouting& world, int32_t writerUserKey, const std::string& writerName) {
    // The writer's key and name travel in the parameter, since the state is created by type and
    // gets no other arguments here. The name is copied, so the caller's string need not outlive
    // the call.
    auto param = std::make_shared<SupportWriterStateParam>();
    param->writerUserKey = writerUserKey;
    param->writerName = writerName;
    PushOverCurrent<StateSupportWriter>(world.RoutingGame(), param);
  });
  AddBuiltView<UI::UI_Page_MyItems>(r.pages);
  AddBuiltView<UI::UI_Popup_Select_Book>(r.pages);
  // The reward-ad popup the boards open sends its user here.
  r.routes.AddTarget(eScreenTarget::MyItems, StateTypeOf<StateMyItems>());
  AddBuiltView<UI::UI_Page_Shop>(r.pages);
  AddBuiltView<UI::UI_Popup_Shop_Buy_Bg>(r.pages);
  AddBuiltView<UI::UI_Page_Payment_Select>(r.pages);
  AddBuiltView<UI::UI_Popup_Shop_Payment_Complete>(r.pages);
  AddBuiltView<UI::UI_Popup_Shop_Payment>(r.pages);
  AddBuiltView<UI::UI_Popup_Shop_Agreements>(r.pages);
  // StateCoinHistory acquires this page while loading and stops with a logged error if it gets
  // none.
  AddBuiltView<UI::UI_Page_Coin_History>(r.pages);
  AddBuiltView<UI::UI_Page_Shop_Buy_Energy>(r.pages);
  AddBuiltView<UI::UI_Page_Energy_History>(r.pages);
  // The one view here added with AddLeastPage; the others go through AddBuiltView.
  AddLeastPage<UI::UI_Popup_Premium>(r.pages);
  AddBuiltView<UI::UI_Page_Balance>(r.pages);
  AddBuiltView<UI::UI_Page_Balance_IncomeList>(r.pages);
  AddBuiltView<UI::UI_Page_Balance_OutcomeList>(r.pages);
  AddBuiltView<UI::UI_Page_Balance_Request>(r.pages);
  // The two bank popups and the reward-ad popup come from kit, not from the economy folders, but
  // are registered here along with the economy's own views.
  AddBuiltView<UI::UI_Popup_SelectBank>(r.pages);
  AddBuiltView<UI::UI_Popup_Set_BankAccountInfo>(r.pages);
  AddBuiltView<UI::UI_Popup_Withdraw>(r.pages);
  AddBuiltView<UI::UI_Page_SupportItem_List>(r.pages);
  AddBuiltView<UI::UI_Popup_Use_SupportItem>(r.pages);
  AddBuiltView<UI::UI_Popup_Shop_RewardAd>(r.pages);
}
