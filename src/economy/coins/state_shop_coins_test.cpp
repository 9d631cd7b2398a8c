// The coin shop over real HTTP: packages two to a row, the balance following the user's coins, prices and icon
// sizes, a refused or failed list, and a package's tap for a signed-in user and for a guest.
#include "economy/coins/state_shop_coins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/texts/txt_mgr.h"
#include "economy/coins/payment_select_state_param.h"
#include "economy/coins/state_payment_select.h"
#include "economy/coins/ui_contents_unit_shop_coin.h"
#include "economy/coins/ui_contents_unit_shop_coin_pair.h"
#include "economy/coins/ui_page_shop_coins.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using GameState::StateShopCoins;
using UI::UI_ContentsUnit_Shop_Coin;
using UI::UI_Page_Shop_Coins;

constexpr const char* kCoinList = "/api/coinlist";
constexpr const char* kImageBase = "https://img.lumendeck.test/";

// The content field is JSON held as a string inside JSON, hence the escaped quotes. The image name
// is inserted as it is, so it must not contain quotes or backslashes.
std::string Package(int key, const std::string& img, int count, int price) {
  return R"({"coin_key":)" + std::to_string(key) + R"(,"img_url":")" + img +
         R"(","content":"{\"itemid_aos\":\"lumendeck.coin.{0}\"}","cnt":)" + std::to_string(count) + R"(,"price":)" +
         std::to_string(price) + "}";
}

class StateShopCoinsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // Reads who_ during SetUp, so a derived fixture selects its user in its constructor.
    Boot(who_, WithPreference("Tutorial", 1));
    imageUrl_.Set(kImageBase);
  }

  // Gives null if the shop doesn't open or its list request doesn't settle, so callers check
  // before using the page. The half second lets the slide-in run before anything is tapped.
  UI_Page_Shop_Coins* OpenShop(UI::ETweenDirection dir = UI::ETweenDirection::Right_Left) {
    auto param = std::make_shared<ShopCoinsStateParam>();
    param->tweenDir = dir;
    if (!Open("StateShopCoins", param) || !WaitForQuietWire("the coin list")) return nullptr;
    host().RunFor(0.5);
    return Current<StateShopCoins>()->uiPageShop();
  }
  // A missing button gives false instead of a crash. The results are compared as ints so that a
  // mismatch prints as a number beside the button's name.
  bool TapButton(platform::Button* button) {
    if (!button) return false;
    const platform::TapResult result = host().Tap(&button->gameObject());
    host().RunFrames(2);
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(platform::TapResult::Clicked)) << button->gameObject().name();
    return result == platform::TapResult::Clicked;
  }

  Who who_ = Who::SampleUser;
  testhost::ScopedImageUrl imageUrl_;
};

// Package i sits in row i / 2, on the left when i is even. With five packages the last has i = 4,
// so it is the left cell of row 2 and the right cell beside it is hidden; an empty list makes no
// rows at all.
TEST_F(StateShopCoinsTest, PackagesFillRowsOfTwoInTheirOrder) {
  struct Case {
    int packages;
    int rows;
    bool lastRightShown;
  } cases[] = {{0, 0, false}, {1, 1, false}, {4, 2, true}, {5, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packages);
    std::string list;
    for (int i = 0; i < c.packages; ++i) list += (i ? "," : "") + Package(i + 1, "", 10 * (i + 1), 1000 * (i + 1));
    server().SetFault(kCoinList, testhost::Replying(R"({"result":{"err":0},"coinList":[)" + list + "]}"));
    UI_Page_Shop_Coins* page = OpenShop();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(static_cast<int>(page->Rows().size()), c.rows);
    for (int i = 0; i < c.packages; ++i) {
      const UI::UI_ContentsUnit_Shop_Coin_Pair* row = page->Rows()[i / 2];
      const UI_ContentsUnit_Shop_Coin* cell = i % 2 == 0 ? row->coinLeft : row->coinRight;
      EXPECT_EQ(cell->Key, i + 1);
      EXPECT_EQ(cell->Count, 10 * (i + 1));
      EXPECT_EQ(cell->textCount->text, TxtMgr::Get("Count_value", 10 * (i + 1)));
      EXPECT_TRUE(cell->gameObject().activeInHierarchy());
    }
    // With no rows, back() on the empty vector would be undefined behaviour.
    if (c.rows > 0) {
      EXPECT_EQ(page->Rows().back()->coinRight->gameObject().activeSelf(), c.lastRightShown);
    }
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// No fault is set, so the list is the test backend's own. Five packages need three rows, the last
// with only its left cell.
TEST_F(StateShopCoinsTest, TheBackendSellsFivePackagesInThreeRows) {
  UI_Page_Shop_Coins* page = OpenShop();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 3u);
  EXPECT_FALSE(page->Rows()[2]->coinRight->gameObject().activeSelf());
  EXPECT_EQ(page->Rows()[0]->coinLeft->ItemID, R"({"itemid_aos": "lumendeck.coin.{0}"})");
}

// Zero and negative prices both show as 0, and 1 is the first price that goes through the number
// format. Grouping is checked with one separator and with two: 12,000 and 1,234,567.
TEST_F(StateShopCoinsTest, PricesShowGroupedWonAndNothingBelowOneAsZero) {
  const std::string won = TxtMgr::Get("Currency");
  EXPECT_FALSE(won.empty());
  struct Case {
    int price;
    std::string shown;
  } cases[] = {{0, "0" + won}, {-3, "0" + won}, {1, "1" + won}, {12000, "12,000" + won}, {1234567, "1,234,567" + won}};
  for (const Case& c : cases) EXPECT_EQ(UI_ContentsUnit_Shop_Coin::PriceText(c.price), c.shown) << c.price;
}

// Halving is done in whole pixels: 201 by 121 shows at 100 by 60, the same as 200 by 120, and a
// picture of one pixel shrinks to nothing.
TEST_F(StateShopCoinsTest, IconsShowAtHalfTheirPictureRoundedDown) {
  struct Case {
    int width, height;
    float shownWidth, shownHeight;
  } cases[] = {{200, 120, 100, 60}, {201, 121, 100, 60}, {1, 1, 0, 0}};
  std::string list;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string img = "coin_" + std::to_string(i) + ".png";
    // The pictures are registered before the shop opens, because its cells ask for them as soon as
    // the list arrives.
    host().content().Answer(std::string(kImageBase) + img, 200, testhost::PngBytes(cases[i].width, cases[i].height));
    list += (i ? "," : "") + Package(static_cast<int>(i) + 1, img, 10, 1000);
  }
  server().SetFault(kCoinList, testhost::Replying(R"({"result":{"err":0},"coinList":[)" + list + "]}"));
  UI_Page_Shop_Coins* page = OpenShop();
  ASSERT_NE(page, nullptr);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const UI_ContentsUnit_Shop_Coin* cell = i % 2 == 0 ? page->Rows()[i / 2]->coinLeft : page->Rows()[i / 2]->coinRight;
    // The size is set only when the picture has loaded, which can be after the shop has opened, so
    // each icon is awaited before it is measured.
    ASSERT_TRUE(RunUntil([&] { return cell->HoldsIcon(); }, "the icon " + std::to_string(i)));
    EXPECT_EQ(cell->icon->transform().sizeDelta.x, cases[i].shownWidth) << i;
    EXPECT_EQ(cell->icon->transform().sizeDelta.y, cases[i].shownHeight) << i;
  }
}

// Covers three different failures: a well-formed refusal with err 5, a body that isn't JSON, and a
// success whose cnt is text where a number belongs. Each must leave an empty but visible page.
TEST_F(StateShopCoinsTest, AFailedOrRefusedListStillShowsTheShopWithItsBalance) {
  const backend::Fault faults[] = {testhost::Replying(R"({"result":{"err":5,"msg":"점검 중"}})"),
                                   testhost::Replying("<html>점검</html>"),
                                   testhost::Replying(R"({"result":{"err":0},"coinList":[{"cnt":"many"}]})")};
  for (const backend::Fault& fault : faults) {
    server().SetFault(kCoinList, fault);
    UI_Page_Shop_Coins* page = OpenShop();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Rows().empty());
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateShopCoinsTest, TheBalanceFollowsTheUsersCoins) {
  world().SetCoin(123456);
  UI_Page_Shop_Coins* page = OpenShop();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->textCoin->text, "123,456");
  // No frame runs before the next check, so the label has to change within SetCoin itself and not
  // on a later update.
  world().SetCoin(1100);
  EXPECT_EQ(page->textCoin->text, "1,100");
}

TEST_F(StateShopCoinsTest, APackageTapOpensPaymentWithThePackage) {
  UI_Page_Shop_Coins* page = OpenShop();
  ASSERT_NE(page, nullptr);
  // Row 1's left cell is the third package, so the parameter must carry key 3 with that package's
  // count and price.
  ASSERT_TRUE(TapButton(page->Rows()[1]->coinLeft->btnMain));
  ASSERT_TRUE(WaitForState("StatePaymentSelect"));
  auto param =
      std::dynamic_pointer_cast<PaymentSelectStateParam>(Current<GameState::StatePaymentSelect>()->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->key, 3);
  EXPECT_EQ(param->count, 55);
  EXPECT_EQ(param->price, 5500);
  EXPECT_FALSE(param->isMoveURL);
  // Payment closes the shop through this callback, so the shop has to pass one along.
  EXPECT_TRUE(static_cast<bool>(param->onPuchase));
}

// Opening with None skips the slide-in direction, yet the back key must still lead to the main
// screen.
TEST_F(StateShopCoinsTest, BackSlidesTheShopOutToTheScreenBelow) {
  ASSERT_NE(OpenShop(UI::ETweenDirection::None), nullptr);
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
}

class GuestShopCoinsTest : public StateShopCoinsTest {
 protected:
  // Set in the constructor because SetUp has already booted with who_ by the time a test body
  // runs.
  GuestShopCoinsTest() { who_ = Who::Guest; }
};

// The first round taps a package and the second the history button; both must reach StateLogin.
// Each round unwinds to the main screen so that the next opens a new shop.
TEST_F(GuestShopCoinsTest, AGuestsTapsOpenSignInInsteadOfPaymentOrHistory) {
  for (int i = 0; i < 2; ++i) {
    UI_Page_Shop_Coins* page = OpenShop();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapButton(i == 0 ? page->Rows()[0]->coinLeft->btnMain : page->btnHistory));
    ASSERT_TRUE(WaitForState("StateLogin"));
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

}  // namespace
