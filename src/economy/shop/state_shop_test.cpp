/*
 * Drives the shop page and its purchase popup in a booted game and checks what they show, which
 * requests reach the server and where the player ends up. A test usually boots a user, opens the
 * shop, taps an item by its key and then looks at the popup through the fixture's helpers. Faults
 * planted on the server replace its answers, so they are set before the step that sends the
 * request. The discount arithmetic is tested alone, without a booted game.
 */
#include "economy/shop/state_shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/ui_contents_shop_comment_buy.h"
#include "economy/shop/ui_contents_shop_support_buy.h"
#include "economy/shop/ui_contents_shop_support_fmeticon_buy.h"
#include "economy/shop/ui_page_shop.h"
#include "economy/shop/ui_popup_shop_buy_bg.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "platform/device/analytics.h"
#include "services/agents/firebase_agent.h"
#include "services/world/globals.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateShop;
using UI::UI_Contents_Shop_Comment_Buy;
using UI::UI_Page_Shop;
using UI::UI_Popup_Shop_Buy_Bg;

// These paths serve twice: to pick requests out of the recorded ones and to name the call a fault
// applies to.
constexpr const char* kMainList = "/api/item/mainlist";
constexpr const char* kBuy = "/api/item/buy";
constexpr const char* kCategories = "/api/item/categorylist";
// The backend's sky colour: 100 coins for 30 days, 200 for 90.
constexpr int kSkyColour = 1101;
// The key of the colour's first period option, not of the item: a row is tapped by 1101, but the
// popup then selects 1111.
constexpr int kSkyMonth = 1111;
constexpr int kSkyMonthPrice = 100;
// Listed among the comment items only while reward ads are on.
constexpr int kAdFree = 1105;
constexpr int kHeart = 3101;

class ShopTest : public testhost::ShopFixture {
 protected:
  // Works on a copy of the current config and sets that as a whole. isShowAds is only ever raised
  // here: passing false switches the reward ads off but leaves isShowAds as it was.
  void SetRewardAds(bool on) {
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    config->config.isShowAds = config->config.isShowAds || on;
    config->config.isShowAdsGoogleReward = on;
    gm().SetContentsConfig(std::move(config));
  }
  // The texts the tests read, as the downloaded tables hold them.
  static void UseShopTexts() {
    // With the first pattern the sky colour's row reads "하늘빛 댓글". The second text is the title by
    // which the tests recognise a completed purchase.
    TxtMgr::SetTable({{"Page_Shop_Comment_Item_Name", "{0} 댓글"}, {"Alert_Buy_Completed_2", "구매가 완료되었어요."}});
  }
  // A failed assertion in this helper ends only the helper, not the test that called it.
  void ShowSupportTab() {
    Page()->tabBar->ForceClickTab(1, true, nullptr);
    ASSERT_TRUE(WaitForQuietWire("the support list"));
  }
  bool OpenShop() {
    return Open("StateShop", std::make_shared<LoadStateParam>()) && Entered("StateShop", "the shop's lists");
  }
  // Null when the shop is not the current state. The row helpers below use the result unchecked,
  // so they may be called only once OpenShop has succeeded.
  UI_Page_Shop* Page() {
    auto* state = Current<StateShop>();
    return state ? state->uiPageShop() : nullptr;
  }
  // The category keys in the order they were asked for. A request for several categories counts as
  // one entry, with its keys joined as sent, such as "3,4".
  std::vector<std::string> ListsAsked() {
    std::vector<std::string> asked;
    for (const auto& r : RequestsTo(kMainList)) {
      for (const auto& [name, value] : r.fields)
        if (name == "item_category_key") asked.push_back(value);
    }
    return asked;
  }
  // Null for an index past the end as well as for a row that is not a shop row, so a test can
  // assert on the result before reading it.
  const TempShopCellData* Row(size_t i) {
    const auto& rows = Page()->scrollView->Datas();
    return i < rows.size() ? dynamic_cast<const TempShopCellData*>(rows[i].get()) : nullptr;
  }
  // Reads row by row, left half before right, which is the order on screen. An ad row adds
  // nothing, since both of its halves are empty.
  std::vector<int> ShownKeys() {
    std::vector<int> keys;
    for (const auto& row : Page()->scrollView->Datas()) {
      const auto* pair = dynamic_cast<const TempShopCellData*>(row.get());
      if (!pair) continue;
      if (pair->left) keys.push_back(pair->left->itemKey);
      if (pair->right) keys.push_back(pair->right->itemKey);
    }
    return keys;
  }
  // The pointer leads into the scroll view's own row data, so it holds only as long as that row
  // does. Null when no half carries the key.
  const TempShopItemData* Item(int key) {
    for (const auto& row : Page()->scrollView->Datas()) {
      const auto* pair = dynamic_cast<const TempShopCellData*>(row.get());
      if (pair && pair->left && pair->left->itemKey == key) return &*pair->left;
      if (pair && pair->right && pair->right->itemKey == key) return &*pair->right;
    }
    return nullptr;
  }
  // Taps the item as its cell would and waits for what it opens.
  void TapItem(int key) {
    const TempShopItemData* item = Item(key);
    ASSERT_NE(item, nullptr) << key;
    Page()->OnClickItem(*item);
    ASSERT_TRUE(WaitForQuietWire("the item's opening"));
    // Lets the popup's slide run out, so that the test meets it at rest. Tests that hide the popup
    // wait the same time before they expect it gone.
    AdvanceSeconds(kSlideSeconds);
  }
  // A popup that is loaded but inactive counts as absent, so null means that none is on screen.
  UI_Popup_Shop_Buy_Bg* BuyPopup() {
    auto* popup = gm().GetUILoaded<UI_Popup_Shop_Buy_Bg>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  UI::UI_Popup_Common_A* CommonPopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
};

// Opening the support tab asks for sub-categories 3 and 4 in a single request; its detail tab 2
// then asks for 4 alone.
TEST_F(ShopTest, TheSupportTabAsksBothSubCategoriesThenEach) {
  BootWithCoins(100);
  ASSERT_TRUE(OpenShop());
  EXPECT_EQ(ListsAsked(), (std::vector<std::string>{"1"}));
  ForgetRequests();
  Page()->tabBar->ForceClickTab(1, true, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the support list"));
  Page()->shopDetailTabBar->ForceClickTab(2, true, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the emoticon list"));
  EXPECT_EQ(ListsAsked(), (std::vector<std::string>{"3,4", "4"}));
  EXPECT_EQ(Page()->currentDetailPageIndex, 2);
  // The tabs shown already send nothing.
  ForgetRequests();
  // The handlers are called directly with the indices already current. The wait that follows gives
  // a needless request time to appear before the list is found empty.
  Page()->OnClickTab(1, 1);
  Page()->OnClickTabDetail(2, 2);
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(ListsAsked().empty());
  // Back on the support tab, its last sub-tab comes again.
  Page()->tabBar->ForceClickTab(0, true, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the comment list"));
  // Drops the comment tab's own request, so that the "4" below can come only from the return to
  // the support tab.
  ForgetRequests();
  Page()->tabBar->ForceClickTab(1, true, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the support list again"));
  EXPECT_EQ(ListsAsked(), (std::vector<std::string>{"4"}));
}

// The backend's three comment items fill one row and a half; reward ads add a fourth item, which
// completes the second row. Native ads put a row with two empty halves in front. With both on, the
// rows are ad, 1101 and 1102, 1103 and 1105.
TEST_F(ShopTest, CommentRowsByTheAdsShown) {
  struct Case {
    bool nativeAds;
    bool rewardAds;
    bool adRow;
    std::vector<int> keys;
    bool lastRowHalf;
  };
  const Case cases[] = {
      {false, true, false, {1101, 1102, 1103, kAdFree}, false},
      {false, false, false, {1101, 1102, 1103}, true},
      {true, true, true, {1101, 1102, 1103, kAdFree}, false},
      {true, false, true, {1101, 1102, 1103}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "native " << c.nativeAds << ", reward " << c.rewardAds);
    // Each case boots again, so that neither the ad settings nor the rows of the case before carry
    // over.
    BootWithCoins(100);
    UseShopTexts();
    SetNativeAds(c.nativeAds);
    SetRewardAds(c.rewardAds);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(ShownKeys(), c.keys);
    const TempShopCellData* first = Row(0);
    ASSERT_NE(first, nullptr);
    // The ad row is recognised by having neither half; any item row has at least its left one.
    EXPECT_EQ(!first->left && !first->right, c.adRow);
    const auto& rows = Page()->scrollView->Datas();
    const auto* last = dynamic_cast<const TempShopCellData*>(rows.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(!last->right.has_value(), c.lastRowHalf);
    EXPECT_EQ(Item(kSkyColour)->itemName, "하늘빛 댓글");
  }
}

// A category list that ends before the support tab, or gives it no sub-categories, leaves that tab
// nothing to ask for. Clicking it must then send no list request.
TEST_F(ShopTest, FewerCategoriesThanTabsAskForNoList) {
  struct Case {
    const char* what;
    const char* reply;
    bool asksSupport;
  };
  const Case cases[] = {
      {"one category", R"({"result":{"err":0},"categoryList":[{"item_category_key":1,"category_nm":"댓글"}]})", false},
      {"support without its sub-categories",
       R"({"result":{"err":0},"categoryList":[{"item_category_key":1,"category_nm":"댓글"},)"
       R"({"item_category_key":2,"category_nm":"응원","sub_category_list":[]}]})",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWithCoins(100);
    // Planted before the shop opens, because the page reads the categories while opening.
    server().SetFault(kCategories, testhost::Replying(c.reply));
    ASSERT_TRUE(OpenShop());
    Page()->OnClickTab(1, 0);
    ASSERT_TRUE(WaitForQuietWire("the support tab"));
    // The comment list, key 1, is the one request allowed here, whether it came from the opening
    // or later.
    for (const std::string& asked : ListsAsked()) EXPECT_EQ(asked, "1");
    server().ClearFaults();
  }
}

// The planted reply names no energy category, so the page has to fall back on key 13, and the
// energy screen has to send that same key.
TEST_F(ShopTest, WithoutAnEnergyCategoryTheEnergyShopAsksForThirteen) {
  BootWithCoins(100);
  server().SetFault(kCategories, testhost::Replying(R"({"result":{"err":0},"categoryList":[)"
                                                    R"({"item_category_key":1,"category_nm":"댓글"},)"
                                                    R"({"item_category_key":2,"category_nm":"응원"}]})"));
  ASSERT_TRUE(OpenShop());
  EXPECT_EQ(Page()->energy_item_category_key, 13);
  // The page has taken its categories by now; from here on the backend answers for itself again.
  server().ClearFaults();
  ForgetRequests();
  Page()->OnClickBuyEnergy();
  ASSERT_TRUE(Entered("StateBuyEnergy", "the energy packs"));
  EXPECT_EQ(Field(kMainList, "item_category_key"), "13");
}

// A guest may look at an ordinary item and is sent to sign in only on pressing buy, with no
// purchase request sent. The ad item leads to signing in straight from the tap, before its watch
// count is asked for.
TEST_F(ShopTest, AGuestOpensEveryPopupButTheAdItemsAndIsSentToSignInToBuy) {
  BootGuest();
  // Without reward ads the ad item would not be in the list, and the second half of the test would
  // have nothing to tap.
  SetRewardAds(true);
  ASSERT_TRUE(OpenShop());
  TapItem(kSkyColour);
  UI_Popup_Shop_Buy_Bg* popup = BuyPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(popup->btnBuy->gameObject().Path()));
  ASSERT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kBuy).empty());
  gm().PopStateAsync(std::make_shared<LoadStateParam>(5));
  ASSERT_TRUE(WaitForState("StateShop"));
  // The popup outlived the visit to the sign-in screen. It is hidden first, so that the tap on the
  // ad item starts from the bare page.
  popup->Hide();
  AdvanceSeconds(kSlideSeconds);
  ASSERT_EQ(BuyPopup(), nullptr);
  TapItem(kAdFree);
  ASSERT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo("/api/ads/watchcount").empty());
}

TEST(ShopDiscount, AgainstTheFirstOptionsWholeCoinsADay) {
  struct Case {
    int firstCoin, firstPeriod, coin, period;
    std::optional<int> discount;
  };
  const Case cases[] = {
      {100, 30, 200, 90, 26},
      {100, 30, 100, 30, std::nullopt},  // a saving below 1 % (here -10 %) shows no label
      {20, 30, 40, 90, std::nullopt},    // under one coin a day: nothing to compare
      {100, 0, 200, 90, std::nullopt},
      {100, 30, 200, 0, std::nullopt},
  };
  // A plain static function of four numbers. The first row gives 26 because 100 coins for 30 days
  // count as 3 a day, while 200 for 90 cost about 2.22 a day.
  for (const Case& c : cases)
    EXPECT_EQ(UI_Contents_Shop_Comment_Buy::Discount(c.firstCoin, c.firstPeriod, c.coin, c.period), c.discount)
        << c.firstCoin << "/" << c.firstPeriod << " " << c.coin << "/" << c.period;
}

// The popup opens with the 30-day option already chosen, so its key and price are set before any
// tap. That option is the yardstick and shows no discount badge.
TEST_F(ShopTest, TheCommentPopupChoosesTheFirstOptionAndShowsTheLongersDiscount) {
  BootWithCoins(500);
  ASSERT_TRUE(OpenShop());
  TapItem(kSkyColour);
  UI_Popup_Shop_Buy_Bg* popup = BuyPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->selectedIndex, kSkyMonth);
  EXPECT_EQ(popup->selectedPrice, kSkyMonthPrice);
  const auto& options = popup->contentsComment->options;
  EXPECT_FALSE(options[0].objDiscount[0]->activeSelf());
  EXPECT_TRUE(options[1].objDiscount[0]->activeSelf());
  EXPECT_EQ(options[1].txtDiscount[0]->text, "-26%");
  // The sky colour has two options, so the third place stays hidden.
  EXPECT_FALSE(options[2].btnSelect->gameObject().activeSelf());
}

// Follows the buyer's picture from the pool to the preview and back: rented once while the popup
// shows, with no rent left when it has gone. A buyer without a picture keeps the loading colour.
TEST_F(ShopTest, TheCommentPreviewIsWrittenByTheBuyerWithTheirPicture) {
  struct Case {
    const char* name;
    const char* profileUrl;
  };
  for (const Case& c : {Case{"with a picture", "profile/a81f.jpg"}, Case{"without one", ""}}) {
    SCOPED_TRACE(c.name);
    BootWithCoins(500, 5, c.profileUrl);
    ASSERT_TRUE(OpenShop());
    TapItem(kSkyColour);
    ASSERT_NE(BuyPopup(), nullptr);
    UI_Contents_Shop_Comment_Buy* block = BuyPopup()->contentsComment;
    EXPECT_EQ(block->txtUser->text, kBuyer);
    EXPECT_EQ(block->txtLevel->text, "Lv.1");
    EXPECT_TRUE(block->imgUser->gameObject().activeInHierarchy());
    // The pool finds a picture by address and size, so both must be formed just as the block forms
    // them when renting.
    const std::string url = Common::Globals::GlobalImageUrl(c.profileUrl);
    // Looks the entry up afresh at each call, because its rent count is read both while the popup
    // is open and after it has closed.
    auto entry = [&url]() -> std::shared_ptr<ZRPool::PoolSpriteUnit> {
      auto* pool = ZRPool::ObjectPoolMgr::Existing() ? ZRPool::ObjectPoolMgr::Existing()->FindSpritePool() : nullptr;
      return pool ? pool->Find(url, UI_Contents_Shop_Comment_Buy::kImageSize) : nullptr;
    };
    if (*c.profileUrl) {
      ASSERT_TRUE(RunUntil([&] { return block->imgUser->texture != nullptr; }, "the buyer's picture"));
      ASSERT_NE(entry(), nullptr);
      EXPECT_EQ(block->imgUser->texture, entry()->texture);
      EXPECT_EQ(block->imgUser->color, platform::Color::White());
      EXPECT_EQ(entry()->rentCount, 1);
    } else {
      // There is no event to wait for when nothing is loaded, so half a second is allowed in which
      // a wrong picture could turn up.
      AdvanceSeconds(0.5);
      EXPECT_EQ(block->imgUser->texture, nullptr);
      EXPECT_EQ(block->imgUser->color, Common::Globals::IMG_LOADING_COLOR) << "nothing to load";
    }
    BuyPopup()->Hide();
    AdvanceSeconds(kSlideSeconds);
    // The popup is unloaded, not merely inactive. Its comment block is destroyed with it, and that
    // is when the picture goes back to the pool.
    EXPECT_EQ(gm().GetUILoaded<UI_Popup_Shop_Buy_Bg>(), nullptr);
    if (*c.profileUrl) {
      EXPECT_EQ(entry()->rentCount, 0) << "given back when the popup goes";
    }
  }
}

// A null text in a case means that the block is not checked for it, while an empty string is an
// expected value. The heart costs 50 coins and the text counts one heart for every ten, hence 5.
TEST_F(ShopTest, SupportPopupsTellTheirHeartsAndWords) {
  struct Case {
    int itemKey;
    const char* desc;         // the heart block's description, or null
    const char* previewText;  // the emoticon block's words, or null
  };
  const Case cases[] = {
      {kHeart, "하트 5개 (50코인)", nullptr},
      {4201, nullptr, "오늘도 힘내세요!"},
      {4203, nullptr, ""},  // an emoticon whose property holds no words
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemKey);
    BootWithCoins(500);
    TxtMgr::SetTable({{"Alert_Item_Support", "하트 {0}개 ({1}코인)"}});
    ASSERT_TRUE(OpenShop());
    ShowSupportTab();
    TapItem(c.itemKey);
    UI_Popup_Shop_Buy_Bg* popup = BuyPopup();
    ASSERT_NE(popup, nullptr);
    // A support item has no period options: the item's own key is what gets bought, and the period
    // stays empty.
    EXPECT_EQ(popup->selectedIndex, c.itemKey);
    EXPECT_EQ(popup->itemPeriod, "");
    if (c.desc) {
      EXPECT_EQ(popup->contentsSupport->txtDesc->text, c.desc);
      EXPECT_FALSE(popup->contentsSupport->imgUser->gameObject().activeSelf()) << "a support preview has no author";
    }
    if (c.previewText) {
      EXPECT_EQ(popup->contentsSupportFmeticon->txtPreviewText->text, c.previewText);
    }
  }
}

// With exactly 100 coins the purchase goes out and leaves 0; with 99 the player is sent to the
// coin screen and nothing is sent. Answer 72 leads to the coin screen too, though the request did
// go out, and answer 78 leaves the player in the shop. The completion message and the coin change
// belong to the successful case alone.
TEST_F(ShopTest, APurchaseIsToldOnlyByTheServersAnswer) {
  struct Case {
    const char* what;
    int coins;
    const char* answer;  // null: the backend's own
    bool sent;
    const char* screen;
    bool told;
  };
  const Case cases[] = {
      {"coins at the price", kSkyMonthPrice, nullptr, true, "StateShop", true},
      {"one coin short", kSkyMonthPrice - 1, nullptr, false, "StateShopCoins", false},
      {"the server says too few", 500, R"({"result":{"err":72,"msg":""}})", true, "StateShopCoins", false},
      {"the server refuses", 500, R"({"result":{"err":78,"msg":""}})", true, "StateShop", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWithCoins(c.coins);
    UseShopTexts();
    ASSERT_TRUE(OpenShop());
    if (c.answer) server().SetFault(kBuy, testhost::Replying(c.answer));
    TapItem(kSkyColour);
    ASSERT_NE(BuyPopup(), nullptr);
    ASSERT_TRUE(Tap(BuyPopup()->btnBuy->gameObject().Path()));
    ASSERT_TRUE(WaitForState(c.screen));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WaitForQuietWire("the purchase"));
    AdvanceSeconds(0.1);
    EXPECT_EQ(RequestsTo(kBuy).size(), c.sent ? 1u : 0u);
    // Only a refusal that keeps the player in the shop leaves the popup open; success closes it,
    // and the coin screen replaces it.
    const bool popupStays = std::string(c.screen) == "StateShop" && !c.told;
    EXPECT_EQ(BuyPopup() != nullptr, popupStays);
    UI::UI_Popup_Common_A* told = CommonPopup();
    EXPECT_EQ(told != nullptr && told->Title() && told->Title()->text == "구매가 완료되었어요.", c.told);
    EXPECT_EQ(User()->Coin(), c.told ? 0 : c.coins);
    server().ClearFaults();
  }
}

// The answer is held back to look at the moment in between: popup still open, touches blocked.
// Once it is released, one heart at 50 coins has been paid from 500, which leaves 450.
TEST_F(ShopTest, TheCoverStaysUpUntilThePurchaseIsAnsweredAndTwoTapsBuyOnce) {
  BootWithCoins(500);
  ASSERT_TRUE(OpenShop());
  ShowSupportTab();
  TapItem(kHeart);
  UI_Popup_Shop_Buy_Bg* popup = BuyPopup();
  ASSERT_NE(popup, nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kBuy, hold);
  popup->OnClickBuy(popup->selectedIndex, popup->selectedPrice);
  // The first request must have reached the server before the second click, or the test would not
  // show a click during a running purchase.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kBuy) == 1; }, "the purchase held"));
  // Called on the popup itself and not tapped, so the cover that blocks touches cannot be what
  // stops the second purchase.
  popup->OnClickBuy(popup->selectedIndex, popup->selectedPrice);
  AdvanceSeconds(0.3);
  EXPECT_NE(BuyPopup(), nullptr) << "nothing is told before the answer";
  EXPECT_TRUE(gm().IsLoadingBlockingTouch());
  server().ReleaseHeld(kBuy);
  ASSERT_TRUE(RunUntil([&] { return BuyPopup() == nullptr; }, "the popup closed by the answer"));
  EXPECT_EQ(RequestsTo(kBuy).size(), 1u);
  EXPECT_EQ(User()->Coin(), 450);
}

TEST_F(ShopTest, APurchaseIsLoggedWithItsParametersInOrder) {
  BootWithCoins(500);
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  // The local analytics keep their events in a list the test can read. The cast to a reference
  // throws if another kind is in use.
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  ASSERT_TRUE(OpenShop());
  TapItem(kSkyColour);
  // Drops what opening the shop and the popup logged, which leaves the events of the purchase.
  analytics.events.clear();
  ASSERT_TRUE(Tap(BuyPopup()->btnBuy->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the purchase"));
  std::vector<std::string> names;
  for (const auto& e : analytics.events) {
    if (e.name != "shop_item_buy") continue;
    for (const auto& p : e.parameters) names.push_back(p.name);
  }
  // Comparing whole lists checks the order as well, and a purchase logged twice would fail because
  // its names would appear twice.
  EXPECT_EQ(names, (std::vector<std::string>{"user", "item_type_name", "item_period", "fm_from"}));
}

}  // namespace
