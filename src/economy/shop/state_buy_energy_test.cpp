/*
 * Runs the energy shop screen against the test backend, from opening it with a category to the
 * screen a purchase ends on. The fixture opens the state and waits for its packs, so a test begins
 * with the page filled or knowingly empty. Tests then press buy and compare the requests sent, the
 * user's balances and the current state. Faults set on the backend stand in for refusals and slow
 * answers.
 */
#include "economy/shop/state_buy_energy.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/ui_page_shop_buy_energy.h"
#include "services/world/world.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateBuyEnergy;
using UI::UI_Page_Shop_Buy_Energy;

constexpr const char* kBuy = "/api/item/buy";
constexpr int kEnergyCategory = 13;
// The backend's energy packs, in order: 10 for 10 coins, 30 for 27 (10 % off), 100 for 85 (15 % off).
constexpr int kFirstPackPrice = 10;

class BuyEnergyTest : public testhost::ShopFixture {
 protected:
  // Returns once the packs have been answered and the slide is over. A fault on the lists
  // therefore has to be set before this call.
  bool OpenEnergyShop(int category = kEnergyCategory) {
    auto param = std::make_shared<BuyEnergyStateParam>();
    param->item_category_key = category;
    if (!Open("StateBuyEnergy", param) || !Settle() || !WaitForQuietWire("the energy packs")) return false;
    AdvanceSeconds(kSlideSeconds);
    return Page() != nullptr;
  }
  UI_Page_Shop_Buy_Energy* Page() {
    // Null when another state is current, for example after a purchase has led away from the shop.
    auto* state = Current<StateBuyEnergy>();
    return state ? state->uiBuyEnergy() : nullptr;
  }
  bool TapBuy() { return Tap(Page()->btnBuy->gameObject().Path()); }
};

TEST_F(BuyEnergyTest, PacksShowTheirDiscountsAndTheFirstIsChosen) {
  BootWithCoins(100);
  ASSERT_TRUE(OpenEnergyShop());
  EXPECT_EQ(Field("/api/item/mainlist", "item_category_key"), std::to_string(kEnergyCategory));
  UI_Page_Shop_Buy_Energy* page = Page();
  ASSERT_EQ(page->FilledCount(), 3u);
  struct Case {
    size_t slot;
    bool badge;
    const char* discount;
  };
  // The first pack sets the price of one coin per energy. 30 for 27 saves 3 of 30, hence -10%, and
  // the pack without a saving shows no badge.
  const Case cases[] = {{0, false, ""}, {1, true, "-10%"}, {2, true, "-15%"}};
  for (const Case& c : cases) {
    const auto& slot = page->options[c.slot];
    EXPECT_TRUE(slot.objRoot->activeSelf()) << c.slot;
    EXPECT_EQ(slot.objDiscount[0]->activeSelf(), c.badge) << c.slot;
    if (c.badge) {
      EXPECT_EQ(slot.txtDiscount[0]->text, c.discount) << c.slot;
    }
  }
  // Fewer packs than places: the places left over are hidden.
  EXPECT_FALSE(page->options[3].objRoot->activeSelf());
  EXPECT_EQ(page->selectedIndex, 0);
  EXPECT_TRUE(page->options[0].objSelected->activeSelf());
  EXPECT_FALSE(page->options[1].objSelected->activeSelf());
}

TEST_F(BuyEnergyTest, CoinsAtThePriceBuyOneLessOpensTheCoinShop) {
  struct Case {
    int coins;
    bool buys;
  };
  // The two sides of the limit: 10 coins pay for the pack and leave 0, while 9 are one short and
  // lead to the coin shop before any purchase is sent.
  for (const Case c : {Case{kFirstPackPrice, true}, Case{kFirstPackPrice - 1, false}}) {
    SCOPED_TRACE(c.coins);
    BootWithCoins(c.coins);
    ASSERT_TRUE(OpenEnergyShop());
    ASSERT_TRUE(TapBuy());
    if (c.buys) {
      ASSERT_TRUE(WaitForState("StateMain"));
      const auto sent = RequestsTo(kBuy);
      ASSERT_EQ(sent.size(), 1u);
      // The user starts with 5 energy and the first pack adds 10.
      EXPECT_EQ(User()->Energy(), 15);
      EXPECT_EQ(User()->Coin(), 0);
    } else {
      ASSERT_TRUE(WaitForState("StateShopCoins"));
      EXPECT_TRUE(RequestsTo(kBuy).empty());
    }
  }
}

TEST_F(BuyEnergyTest, AnswersOtherThanDoneLeaveTheBalances) {
  struct Case {
    const char* answer;
    const char* screen;
  };
  // The user has coins enough here, so the request does go out and the backend's code decides: 72
  // opens the coin shop, 3 leaves the user where they are.
  const Case cases[] = {
      {R"({"result":{"err":72,"msg":""}})", "StateShopCoins"},
      {R"({"result":{"err":3,"msg":""}})", "StateBuyEnergy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    BootWithCoins(100);
    ASSERT_TRUE(OpenEnergyShop());
    server().SetFault(kBuy, testhost::Replying(c.answer));
    ASSERT_TRUE(TapBuy());
    ASSERT_TRUE(WaitForQuietWire("the purchase"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WaitForState(c.screen));
    // Neither answer may touch the balances the user started with.
    EXPECT_EQ(User()->Coin(), 100);
    EXPECT_EQ(User()->Energy(), 5);
    server().ClearFaults();
  }
}

TEST_F(BuyEnergyTest, TwoTapsWhileTheAnswerIsOutBuyOnce) {
  BootWithCoins(100);
  ASSERT_TRUE(OpenEnergyShop());
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kBuy, hold);
  Page()->OnClickBuy();
  // Waits until the backend really holds the purchase, so the second press is sure to fall while
  // the answer is out.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kBuy) == 1; }, "the purchase held"));
  Page()->OnClickBuy();
  // Gives a second request, were one sent, time to go out before the first is answered.
  AdvanceSeconds(0.2);
  server().ReleaseHeld(kBuy);
  ASSERT_TRUE(WaitForState("StateMain"));
  EXPECT_EQ(RequestsTo(kBuy).size(), 1u);
  EXPECT_EQ(User()->Energy(), 15);
}

TEST_F(BuyEnergyTest, WithoutPacksTheBuyButtonDoesNothing) {
  BootWithCoins(100);
  // The item list still succeeds and just the packs are refused, so the page opens with nothing to
  // sell.
  server().SetFault("/api/item/sublist", testhost::Replying(R"({"result":{"err":1,"msg":""}})"));
  ASSERT_TRUE(OpenEnergyShop());
  EXPECT_EQ(Page()->FilledCount(), 0u);
  ASSERT_TRUE(TapBuy());
  AdvanceSeconds(0.5);
  EXPECT_TRUE(RequestsTo(kBuy).empty());
  EXPECT_EQ(CurrentStateName(), "StateBuyEnergy");
}

TEST_F(BuyEnergyTest, AGuestIsSentToSignIn) {
  // A guest must be stopped by the buy button itself: the shop opens as usual, and sign-in comes
  // up with no purchase sent.
  Start(Who::Guest, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realStartup = true; }));
  ASSERT_TRUE(GoToMain());
  gm().DestroyUI<UI::UI_Top_FadeInOut>();
  ASSERT_TRUE(OpenEnergyShop());
  ASSERT_TRUE(TapBuy());
  ASSERT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kBuy).empty());
}

}  // namespace
