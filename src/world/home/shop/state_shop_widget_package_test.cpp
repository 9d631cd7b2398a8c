/*
 * Runs the widget package shop from list to detail to purchase against the test backend, through
 * real taps and recorded requests. A test signs a buyer in with BootWithCoins, or boots as a
 * guest, then calls OpenShop and OpenDetail, and checks the page, the wire and the user's balance.
 * Each helper waits for the screen and its requests before it returns, so the checks see a
 * finished page. The widget catalogue is shared beyond a single screen, so the purchase test
 * clears its marks at both ends.
 */
#include "world/home/shop/state_shop_widget_package.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/shop/state_widget_package_detail.h"
#include "world/home/shop/ui_page_widget_package.h"
#include "world/home/shop/ui_page_widget_package_detail.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/ui_contents_unit_widget_item_big_pair.h"
#include "world/home/ui_contents_unit_widget_item_small.h"
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"

namespace {

using GameState::StateShopWidgetPackage;
using GameState::StateWidgetPackageDetail;
using UI::UI_ContentsUnit_WidgetItem;
using UI::UI_Page_Widget_Package;
using UI::UI_Page_Widget_Package_Detail;

constexpr int kWorld = 101;
constexpr int kAssetVersion = 1;
// Entered moves the clock on by this much, so that the page's slide is over before anything is
// tapped.
constexpr double kSlideSeconds = 0.5;
constexpr int kPackageTab = 6;
constexpr const char* kBuy = "/api/world/item/buy";
constexpr const char* kBuyer = "패키지구매자";
// The backend's packages, in the shop's order.
constexpr int kSpring = 601;    // 300 coins, 20 % off: neon text (row 10), round frame (18), pastel theme (1000011)
constexpr int kNightSky = 602;  // 45 coins, no discount: night sky background (2000003)
constexpr int kAllInOne = 605;  // 150 coins: four items

// What the world home would answer: the keys listed are bought.
class BoughtKeys : public IWorldPurchesedItem {
 public:
  // The keys are fixed by the test, so a package can count as bought without any purchase request.
  explicit BoughtKeys(std::set<int32_t> keys) : keys_(std::move(keys)) {}
  bool IsSetPurchasedItems() const override { return true; }
  void ClearPurchaseItemList() override { keys_.clear(); }
  // Ignores what it is given: the set from the constructor stays the only source of bought keys.
  void SetPurchaseItemList(const std::vector<BuyItemStructure>&, std::vector<BuyItemInPackageStructure>&) override {}
  // Key 0 never counts as bought, even if the set holds it.
  bool IsPurchasedItem(int32_t itemKey) const override { return itemKey != 0 && keys_.count(itemKey) != 0; }

 private:
  std::set<int32_t> keys_;
};

class WidgetPackageShopTest : public testhost::FeatureFixture {
 protected:
  // Signed in as a user who holds `coins` on the backend, on the main screen.
  void BootWithCoins(int coins) {
    Start(Who::Guest,
          Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realStartup = true; }));
    backend::Account buyer;
    buyer.nickname = kBuyer;
    buyer.coins = coins;
    server().SeedAccount(buyer);
    // Empty until the callback runs, which tells a sign-in still under way from one that ended
    // with result 0.
    std::optional<int> result;
    world().Login(kBuyer, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the buyer's sign-in"));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    ASSERT_TRUE(GoToMain());
    LoadCatalogue();
    gm().LoadToastMessage();
    // Comes last, so that the sign-in's requests do not count in a test that expects exactly one
    // request to a path.
    ForgetRequests();
  }

  // The start-up screens that load the bundles and the data tables are skipped: the widget catalogue is loaded
  // here.
  void LoadCatalogue() {
    // The lambda captures nothing and takes the UI as a parameter, so its coroutine does not
    // depend on the lambda object, which is gone when this function returns.
    auto load = [](IGameUI& ui) -> platform::Routine {
      co_await AssetManager::Instance().LoadAssetBundleInfo(ui);
      co_await AssetManager::Instance().LoadAllAssetBundles(ui);
    };
    // Has to be set before the load starts, since the bundles are to come from the test server.
    AssetManager::DOWNLOAD_URL = server().baseUrl() + "/storage/bundles/android/v" + AssetInfo::AppVersionString() +
                                 "/" + std::to_string(kAssetVersion);
    std::shared_ptr<const bool> loaded = host().StartOnHost(load(gm()));
    ASSERT_TRUE(RunUntil([&] { return *loaded; }, "the bundles"));
    // The tables are text assets read through the asset manager, so this waits until the bundles
    // are in.
    DataManager::Instance().LoadAllData(
        [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); });
    // The start-up's fade cover, which its screens would have taken down, would keep touches off the pages.
    gm().DestroyUI<UI::UI_Top_FadeInOut>();
  }

  // Opens the shop over the current screen for kWorld, asking `purchased` what is bought.
  bool OpenShop(std::shared_ptr<IWorldPurchesedItem> purchased) {
    // The fixture keeps the owning pointer because the screen holds only a weak one. Without it
    // the object could be gone before the packages arrive, and each would then show as for sale.
    purchased_ = std::move(purchased);
    auto param = std::make_shared<WorldShopWidgetPackageStateParam>();
    param->worldKey = kWorld;
    param->worldTitle = "달빛 서고";
    param->iPurchasedItem = purchased_;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateShopWidgetPackage>(param);
    return Entered("StateShopWidgetPackage", "the packages");
  }
  // The screen is current, its requests are over and its page has slid in.
  bool Entered(const std::string& state, const std::string& requests) {
    // The order matters: first the state, then its pending work and requests, and only then the
    // slide. A step that fails skips the rest and returns false.
    if (!WaitForState(state) || !Settle() || !WaitForQuietWire(requests)) return false;
    AdvanceSeconds(kSlideSeconds);
    return true;
  }
  // Null while another screen is current, for example while the detail is open.
  UI_Page_Widget_Package* List() {
    auto* state = Current<StateShopWidgetPackage>();
    return state ? state->uiPage() : nullptr;
  }
  // Searches the pairs row by row and gives null for an unknown key. The shop has to be the
  // current screen, as List() is used without a test.
  UI_ContentsUnit_WidgetItem* ListCell(int itemKey) {
    for (auto* pair : List()->unitList)
      if (UI_ContentsUnit_WidgetItem* cell = pair->FindUnitByItemKey(itemKey)) return cell;
    return nullptr;
  }
  // Taps the package's cell and waits for its detail.
  UI_Page_Widget_Package_Detail* OpenDetail(int itemKey) {
    UI_ContentsUnit_WidgetItem* cell = ListCell(itemKey);
    // The tap goes by the button's scene path, as a user's touch would, so something covering the
    // button can make it fail.
    if (!cell || !Tap(cell->btnMain->gameObject().Path())) return nullptr;
    if (!Entered("StateWidgetPackageDetail", "the package's items")) return nullptr;
    auto* state = Current<StateWidgetPackageDetail>();
    return state ? state->uiPage() : nullptr;
  }
  IWorldUser* User() { return gm().GetWorld<IWorldUser>(); }
  // A popup that is loaded but hidden counts as none, so a null result means that the user sees no
  // popup.
  UI::UI_Popup_Common_AB* Popup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }

  std::shared_ptr<IWorldPurchesedItem> purchased_;
};

// The balance is 0 on purpose: prices and discounts show whether or not the user can pay. Only the
// bought package loses its price.
TEST_F(WidgetPackageShopTest, FivePackagesMakeThreePairsMarkedWithPriceDiscountOrBought) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenShop(std::make_shared<BoughtKeys>(std::set<int32_t>{kNightSky})));
  ASSERT_EQ(RequestsTo("/api/item/mainlist").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/item/mainlist")[0].Field("item_category_key"), "22");
  UI_Page_Widget_Package* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->txtGuide->text, TxtMgr::Get("Widget_Package_desc"));
  // Two packages to a row: five fill two rows and half of a third, whose right cell is hidden.
  ASSERT_EQ(list->unitList.size(), 3u);
  EXPECT_TRUE(list->unitList[2]->unitLeft->gameObject().activeSelf());
  EXPECT_FALSE(list->unitList[2]->unitRight->gameObject().activeSelf()) << "five packages: the last row has one";
  // An empty discount means that the badge itself must be hidden, not that its text is blank.
  struct Case {
    int itemKey;
    bool price;
    std::optional<std::string> discount;
  } cases[] = {
      {kSpring, true, "-20%"},
      {kNightSky, false, std::nullopt},
      {603, true, "-15%"},
      {kAllInOne, true, "-30%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemKey);
    UI_ContentsUnit_WidgetItem* cell = ListCell(c.itemKey);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->objPrice->activeSelf(), c.price);
    EXPECT_EQ(cell->objDiscount->activeSelf(), c.discount.has_value());
    if (c.discount) {
      EXPECT_EQ(cell->txtDiscount->text, *c.discount);
    }
  }
}

// One shop serves all three cases. Each opens a detail from the list and goes back, so the page
// must also clear what the case before it left behind.
TEST_F(WidgetPackageShopTest, TheDetailShowsPriceDiscountAndItemsThreeARow) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenShop(std::make_shared<BoughtKeys>(std::set<int32_t>{kNightSky})));
  struct Case {
    int itemKey;
    bool forSale;
    std::optional<std::string> discount;
    std::vector<int32_t> tableKeys;
    size_t rows;
  } cases[] = {
      {kAllInOne, true, "-30%", {10, 18, 2000003, 1000011}, 2},
      {kNightSky, false, std::nullopt, {2000003}, 1},
      {kSpring, true, "-20%", {10, 18, 1000011}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemKey);
    UI_Page_Widget_Package_Detail* detail = OpenDetail(c.itemKey);
    ASSERT_NE(detail, nullptr);
    // Requests pile up over the cases, so the last one belongs to the detail just opened.
    EXPECT_EQ(RequestsTo("/api/item/sublist").back().Field("item_key"), std::to_string(c.itemKey));
    EXPECT_TRUE(detail->topBar->btnBack->gameObject().activeInHierarchy());
    EXPECT_TRUE(detail->topBar->btnCoin->gameObject().activeInHierarchy());
    // For the bought package the buy button and the price are both hidden.
    EXPECT_EQ(detail->btnBuy->gameObject().activeSelf(), c.forSale);
    EXPECT_EQ(detail->objPriceInfo->activeSelf(), c.forSale);
    EXPECT_EQ(detail->objDiscount->activeSelf(), c.discount.has_value());
    if (c.discount) {
      EXPECT_EQ(detail->txtDiscount->text, *c.discount);
    }
    std::vector<int32_t> keys;
    for (const SubItemStructure& item : detail->itemsInPackage) keys.push_back(item.table_key_Mod);
    EXPECT_EQ(keys, c.tableKeys);
    // Rows beyond those needed must be off: with one row, r = 0 is active and every later row is
    // not.
    for (size_t r = 0; r < UI_Page_Widget_Package_Detail::kRowCount; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(detail->units[r]->gameObject().activeSelf(), r < c.rows);
    }
    // The fourth item stands alone in the second row, so only the left cell is active there.
    if (c.rows == 2) {
      EXPECT_TRUE(detail->units[1]->unitLeft->gameObject().activeSelf());
      EXPECT_FALSE(detail->units[1]->unitCenter->gameObject().activeSelf());
      EXPECT_FALSE(detail->units[1]->unitRight->gameObject().activeSelf());
    }
    // Back on the list, the next case can tap its own cell. Going back is expected to send no
    // request.
    Current<StateWidgetPackageDetail>()->Back();
    ASSERT_TRUE(Entered("StateShopWidgetPackage", "nothing"));
  }
}

// The backend would accept this purchase, with 1000 coins against a price of 300, so the refusal
// can only come from the client.
TEST_F(WidgetPackageShopTest, TooFewCoinsAskNothingAndOfferTheCoinShop) {
  BootWithCoins(1000);
  ASSERT_TRUE(OpenShop(std::make_shared<BoughtKeys>(std::set<int32_t>{})));
  UI_Page_Widget_Package_Detail* detail = OpenDetail(kSpring);
  ASSERT_NE(detail, nullptr);
  // The client's balance is below the price, whatever the backend holds.
  User()->SetCoin(299);
  ASSERT_TRUE(Tap(detail->btnBuy->gameObject().Path()));
  // Gives a wrongly sent purchase time to be recorded; otherwise the empty check below could pass
  // too early.
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kBuy).empty());
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->txtContents->text, TxtMgr::Get("Popup_Not_Enough_Coin"));
  // Confirming the popup leads on to the coin shop.
  ASSERT_TRUE(Tap(Popup()->btnConfirm->gameObject().Path()));
  EXPECT_TRUE(WaitForState("StateShopCoins"));
}

TEST_F(WidgetPackageShopTest, SignedOutBuyingOpensSignInOnly) {
  // Boots as a guest in place of BootWithCoins, so no user is signed in and the catalogue is not
  // loaded. The list and the detail must open all the same.
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ForgetRequests();
  ASSERT_TRUE(OpenShop(std::make_shared<BoughtKeys>(std::set<int32_t>{})));
  UI_Page_Widget_Package_Detail* detail = OpenDetail(kSpring);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(Tap(detail->btnBuy->gameObject().Path()));
  EXPECT_TRUE(WaitForState("StateLogin"));
  EXPECT_TRUE(RequestsTo(kBuy).empty());
  // The sign-in screen takes the place of any popup, including the one about missing coins.
  EXPECT_EQ(Popup(), nullptr);
}

// Each round opens the detail anew, has the purchase refused with another code and returns to the
// list, so that a refusal leaves nothing behind for the next one.
TEST_F(WidgetPackageShopTest, ARefusedPurchaseShowsWhyAndLeavesThePageForSale) {
  BootWithCoins(1000);
  ASSERT_TRUE(OpenShop(std::make_shared<BoughtKeys>(std::set<int32_t>{})));
  struct Case {
    int err;
    std::string text;
    bool opensCoinShop;
  } cases[] = {
      {1, TxtMgr::Get("Error_Not_Exist_Item"), false},
      {72, TxtMgr::Get("Popup_Not_Enough_Coin"), true},
      {78, TxtMgr::Get("Error_Already_Purchased_Item"), false},
      {907, TxtMgr::Get("Error_Default", 907), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    // Each round sets its own answer for the purchase path, for example {"result":{"err":72}}, so
    // the backend's real check is not reached.
    server().SetFault(kBuy, testhost::Replying(R"({"result":{"err":)" + std::to_string(c.err) + "}}"));
    UI_Page_Widget_Package_Detail* detail = OpenDetail(kSpring);
    ASSERT_NE(detail, nullptr);
    // Drops the requests made by opening the detail and by earlier rounds, so that the count below
    // is this round's alone.
    ForgetRequests();
    ASSERT_TRUE(Tap(detail->btnBuy->gameObject().Path()));
    WaitForQuietWire("the purchase");
    EXPECT_EQ(RequestsTo(kBuy).size(), 1u);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->txtContents->text, c.text);
    // A refusal must not mark anything: the button stays, the package is still unpaid and the
    // balance is unchanged.
    EXPECT_TRUE(detail->btnBuy->gameObject().activeSelf());
    EXPECT_FALSE(detail->packageData->isPaid_Mod);
    EXPECT_EQ(User()->Coin(), 1000) << "the balance is the server's";
    ASSERT_TRUE(Tap(Popup()->btnConfirm->gameObject().Path()));
    Settle();
    // Only code 72 goes on to the coin shop when confirmed. Going back from there must land on the
    // detail, where the other codes have stayed.
    if (c.opensCoinShop) {
      EXPECT_TRUE(WaitForState("StateShopCoins"));
      Current<GameState::AbstractGameState>()->Back();
      Settle();
    }
    ASSERT_TRUE(WaitForState("StateWidgetPackageDetail"));
    Current<StateWidgetPackageDetail>()->Back();
    ASSERT_TRUE(Entered("StateShopWidgetPackage", "nothing"));
  }
  // The last fault would otherwise stay set on the purchase path.
  server().ClearFaults();
}

// Bought from the detail over a world home: the coins are the server's, the catalogue rows unlock (through the
// item key where an item names no row), the list cell loses its price, the user is back on the list and the home
// knows the package and every item in it; a second tap while the purchase is out buys nothing more.
TEST_F(WidgetPackageShopTest, APurchaseUnlocksEveryItemForTheWorldAndGoesBackToTheList) {
  BootWithCoins(1000);
  // Starts without purchase marks, so that the rows found paid below were marked by this purchase.
  WorldWidgetCatalogue::Loaded().SetPurchaseMarks({});
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = kWorld;
  gm().PushStateAsync<GameState::StateWorldHome>(param);
  ASSERT_TRUE(WaitForState("StateWorldHome") && Settle() && WaitForQuietWire("the world home"));
  // Holds the home while the shop and the detail lie over it, so it can be asked at the end what
  // it knows as bought.
  auto home = std::dynamic_pointer_cast<GameState::StateWorldHome>(gm().CurrentState()->shared_from_this());
  ASSERT_NE(home, nullptr);
  // The night sky background comes with an unreadable property: only its item key names its row.
  server().AddRoute("POST", "/api/item/sublist", [](const backend::RecordedRequest&) {
    return backend::Reply{200, R"({"result":{"err":0},"itemList":[)"
                               R"({"item_key":7010,"item_nm":"네온 텍스트","coin":30,"period":0,"thumbnail_url":"",)"
                               R"("img_url":"","colour":"","property":"{\"key\":10}"},)"
                               R"({"item_key":7103,"item_nm":"밤하늘 배경","coin":50,"period":0,"thumbnail_url":"",)"
                               R"("img_url":"","colour":"","property":"깨진 값"}]})"};
  });
  // The home's package tab in edit mode opens the shop for the home's world.
  ASSERT_NE(home->Page(), nullptr);
  // Edit mode comes first, as the package tab is to open the shop from there.
  home->Page()->SetEditMode(true);
  home->Page()->OnClickBottomBar(kPackageTab);
  ASSERT_TRUE(Entered("StateShopWidgetPackage", "the packages"));
  ASSERT_EQ(RequestsTo("/api/item/mainlist").size(), 1u);
  UI_Page_Widget_Package_Detail* detail = OpenDetail(kAllInOne);
  ASSERT_NE(detail, nullptr);
  // After this the first purchase request recorded is the one tapped below.
  ForgetRequests();
  // The answer takes a while: the second tap comes while the first purchase is out.
  server().SetFault(kBuy, backend::Fault{backend::Fault::Delay, 200, "", 0.3, 1});
  ASSERT_TRUE(Tap(detail->btnBuy->gameObject().Path()));
  // The detail is still the current screen, so the purchase is still out when the second attempt
  // comes.
  ASSERT_EQ(Current<StateWidgetPackageDetail>()->uiPage(), detail);
  EXPECT_TRUE(gm().OnLoading()) << "touches wait for the answer";
  EXPECT_TRUE(detail->IsBuying());
  // Called directly because touches are held back while loading. This tests the page's own guard
  // and not just the cover.
  detail->OnClickBuy();
  // Nothing here calls Back: the purchase itself must return the user to the list.
  ASSERT_TRUE(Entered("StateShopWidgetPackage", "the purchase"));
  EXPECT_EQ(RequestsTo(kBuy).size(), 1u);
  EXPECT_EQ(RequestsTo(kBuy)[0].Field("item_key"), std::to_string(kAllInOne));
  EXPECT_EQ(RequestsTo(kBuy)[0].Field("world_key"), std::to_string(kWorld));
  // The starting 1000 less the package's 150. A second purchase would have shown here too.
  EXPECT_EQ(User()->Coin(), 850);
  // Row 10 is named by the first item's property, {"key":10}. Row 2000003 has to be found through
  // item key 7103, as that item's property cannot be read.
  for (int32_t row : {10, 2000003}) {
    SCOPED_TRACE(row);
    ASSERT_NE(WorldWidgetCatalogue::Loaded().Find(row), nullptr);
    EXPECT_TRUE(WorldWidgetCatalogue::Loaded().Find(row)->isPaid_Mod);
  }
  // The answer set up above lists two items only, so row 18 must stay locked although the
  // backend's usual package holds it.
  EXPECT_FALSE(WorldWidgetCatalogue::Loaded().Find(18)->isPaid_Mod) << "not in the package the backend listed";
  UI_ContentsUnit_WidgetItem* cell = ListCell(kAllInOne);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->objPrice->activeSelf());
  // The home must know the package's own key as well as the keys of both items in it.
  for (int32_t key : {kAllInOne, 7010, 7103}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(home->IsPurchasedItem(key));
  }
  // The notice must still be on screen after the detail has given way to the list.
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Buy_Completed_2")), nullptr);
  // The detail opened again from the same list shows the package bought.
  detail = OpenDetail(kAllInOne);
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->btnBuy->gameObject().activeSelf());
  // Leaves the shared catalogue without marks for whatever test runs next.
  WorldWidgetCatalogue::Loaded().SetPurchaseMarks({});
}

}  // namespace
