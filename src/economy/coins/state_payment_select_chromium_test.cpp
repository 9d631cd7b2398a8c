// The web checkout end to end: the coin shop's payment selection opens the backend's payment page in a headless
// Chromium, the user taps its links as on a phone, and the page's own result decides what is charged and shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/app_config.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/payment_select_state_param.h"
#include "economy/coins/state_payment_select.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/coins/ui_page_payment_select.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "platform/text/format.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "services/webview/ui_popup_webview.h"
#include "services/webview/web_view_controller.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StatePaymentSelect;
using UI::UI_Page_Payment_Select;

// Real seconds, not game time, since the browser runs at its own pace.
constexpr double kPatienceSeconds = 30;
// The fourth package: 115 coins for 11,000 won.
constexpr int kPackageKey = 4;
// Coins and price have to match the backend's package 4, as the completion popup and the balance
// are checked against them.
constexpr int kPackageCoins = 115;
constexpr int kPackagePrice = 11000;

// Plays the user on both sides: presses in the app, and taps in the page that the app opened. The
// helpers give up after a time limit and return false or an empty text, so a test must check their
// results.
class PaymentSelectChromiumTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a machine without the browser
    // gets this message instead of a series of timeouts.
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    Boot(Who::SampleUser,
         Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realBrowser = true; }));
    auto config = std::make_shared<AppConfig>();
    // Turns the web route on; PayOnTheWeb then selects it on the page.
    config->version_check.use_toss = true;
    gm().SetConfig(config);
  }
  // Also called by hand between the cases of the cancel test, so it must work more than once in a
  // test.
  void TearDown() override {
    gm().DestroyUI<UI::UI_Popup_Common_AB>();
    gm().DestroyUI<UI::UI_Popup_Common_B>();
    gm().PopAllStateAsync();
    WaitForState("StateMain");
    host().RunFrames(5);
  }

  int Balance() { return server().FindAccount(kSampleNickname)->coins; }
  // The coin shop, then payment for the fourth package, the client's balance the backend's.
  UI_Page_Payment_Select* OpenPayment() {
    world().SetCoin(Balance());
    // The shop is opened first so that payment lies on top of it, as in the app, and a completed
    // purchase has a shop to close.
    auto shop = std::make_shared<ShopCoinsStateParam>();
    shop->tweenDir = UI::ETweenDirection::Right_Left;
    if (!Open("StateShopCoins", shop) || !WaitForQuietWire("the coin list")) return nullptr;
    host().RunFor(0.5);
    auto param = std::make_shared<PaymentSelectStateParam>();
    param->key = kPackageKey;
    param->count = kPackageCoins;
    param->price = kPackagePrice;
    param->itemID = R"({"itemid_aos":"lumendeck.coin.{0}"})";
    GameState::StateShopCoins* coins = Current<GameState::StateShopCoins>();
    param->senderState = coins->weak_from_this();
    // The bare pointer holds because the shop stays on the state stack below payment until this
    // callback closes it.
    param->onPuchase = [coins] { coins->OnClickBack(); };
    gm().PushStateAsync("StatePaymentSelect", param, nullptr);
    if (!WaitForState("StatePaymentSelect")) return nullptr;
    host().RunFor(0.5);
    // Loading the two pages sends requests of its own; the counts in the tests start after them.
    ForgetRequests();
    return Current<StatePaymentSelect>()->uiPayment();
  }
  UI::UI_Popup_Webview* Popup() {
    // A popup can stay loaded while hidden, so only an active one counts as open.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Webview>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  platform::WebView* View() {
    UI::UI_Popup_Webview* popup = Popup();
    return popup && popup->wc ? popup->wc->WebView() : nullptr;
  }
  UI::UI_Popup_Shop_Payment_Complete* Complete() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Shop_Payment_Complete>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Frames at about a phone's sixty a second, so that the page's polls see the browser's real pace.
  bool Paced(const std::function<bool()>& pred, double seconds = kPatienceSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // running a frame.
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
  }
  // Chooses the web route, presses pay and waits for the payment page to show its order.
  std::string PayOnTheWeb(UI_Page_Payment_Select* page) {
    page->togToss->SetIsOn(true);
    page->OnClickPayButton();
    std::string shown;
    // The view, the page or its third paragraph may not be there yet, and each of these only means
    // another try. The inner wait of 5 seconds keeps one unanswered query from using up the whole
    // time. If the time runs out, the text returned is empty.
    Paced([&] {
      platform::WebView* view = View();
      if (!view) return false;
      platform::Task<platform::Result<std::string>> text = view->ElementText("p:nth-of-type(3)");
      if (!Paced([&] { return text.IsCompleted(); }, 5) || !text.Result().ok()) return false;
      shown = *text.Result();
      return !shown.empty();
    });
    return shown;
  }
  // Taps a link of the page as the user would.
  bool TapInPage(const std::string& selector) {
    // A tap fails while the element is not there yet, so it is repeated until one succeeds and
    // then stops, which keeps a link from being tapped twice.
    return Paced([&] {
      platform::WebView* view = View();
      if (!view) return false;
      platform::Task<platform::Result<void>> tap = view->TapElement(selector);
      if (!Paced([&] { return tap.IsCompleted(); }, 5)) return false;
      return tap.Result().ok();
    });
  }
  // Pays on the page and waits for the completion popup.
  bool PaidOnThePage(UI_Page_Payment_Select* page) {
    // Stops at the first step that fails, so a page that did not open is not waited on for a tap
    // and a popup as well.
    if (PayOnTheWeb(page).empty() || !TapInPage("#pay")) return false;
    return Paced([&] { return Complete() != nullptr; });
  }
};

// Follows one paid order through its whole path: the order id on the page, the single purchase
// request, the completion popup and the states that close after it.
TEST_F(PaymentSelectChromiumTest, APaidPageChargesOnceAndTheScreenBelowHasTheNewBalance) {
  const int before = Balance();
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  const std::string shown = PayOnTheWeb(page);
  EXPECT_EQ(shown, "주문번호: " + page->OrderId()) << "the page of the order asked for";
  ASSERT_TRUE(TapInPage("#pay"));
  ASSERT_TRUE(Paced([&] { return Complete() != nullptr; }));
  EXPECT_EQ(Popup(), nullptr) << "the page closes";
  ASSERT_EQ(RequestsTo("/api/purchase").size(), 1u);
  // The order charged must be the one the page showed and the user paid.
  EXPECT_EQ(RequestsTo("/api/purchase")[0].Field("orderId"), page->OrderId());
  UI::UI_Popup_Shop_Payment_Complete* done = Complete();
  EXPECT_EQ(done->textCharged->text, TxtMgr::Get("Count_Normal", kPackageCoins));
  EXPECT_EQ(done->textPrice->text, TxtMgr::Get("Balance_PriceAmount", kPackagePrice));
  // The balances are written with thousands separators: from 1000 coins the popup shows "1,000"
  // before and "1,115" after.
  EXPECT_EQ(done->textPrev->text, platform::text::Format("{0:N0}", {before}));
  EXPECT_EQ(done->textResult->text, platform::text::Format("{0:N0}", {before + kPackageCoins}));
  EXPECT_EQ(Balance(), before + kPackageCoins);
  // Confirming runs onPuchase, which closes the shop once payment is gone, and that leads back to
  // StateMain.
  ASSERT_EQ(host().Tap(&done->btnConfirm->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateMain")) << "payment and the coin shop close over what asked for coins";
  EXPECT_EQ(world().ObservableCoin().Value(), before + kPackageCoins);
}

// Three ways of not paying must end alike: one purchasefail request, no purchase request, the
// cancel popup and an unchanged balance.
TEST_F(PaymentSelectChromiumTest, ACancelledOrRefusedPageOrTheBackKeyCancelsTheOrder) {
  struct Case {
    const char* name;
    const char* link;  // null: the back key over the page
  };
  for (const Case& c : {Case{"cancel", "#cancel"}, Case{"refused by the card", "#fail"}, Case{"back key", nullptr}}) {
    SCOPED_TRACE(c.name);
    const int before = Balance();
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(PayOnTheWeb(page).empty());
    if (c.link) {
      ASSERT_TRUE(TapInPage(c.link));
    } else {
      // The key goes to the app, not to the page, so here the app itself must take the closed page
      // for a cancelled order.
      host().PressBack();
    }
    ASSERT_TRUE(Paced([&] { return FindText(TxtMgr::Get("Alert_Cancel_Order")) != nullptr; }));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(RequestsTo("/api/purchasefail").size(), 1u);
    EXPECT_TRUE(RequestsTo("/api/purchase").empty());
    EXPECT_EQ(Complete(), nullptr);
    EXPECT_EQ(Balance(), before);
    EXPECT_NE(Current<StatePaymentSelect>(), nullptr) << "the user may choose again";
    // The payment state stays open after a cancelled order, so the case is cleared away by hand
    // before the next one opens the shop again.
    TearDown();
  }
}

// Only the page itself may report a result; a frame inside it that posts a success must neither
// charge nor cancel the order.
TEST_F(PaymentSelectChromiumTest, AResultPostedFromAFrameOfThePageIsNotHeard) {
  const int before = Balance();
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(PayOnTheWeb(page).empty());
  // A frame inside the page claims the payment went through.
  const std::string bridge(platform::kWebViewBridgeFunction);
  // The text passes through C++, a JavaScript string and the frame's own script, hence the layers
  // of backslashes. What the frame finally posts is {"result":{"err":0,"msg":""}}, a success.
  View()->EvaluateJS(
      "var f=document.createElement('iframe');f.srcdoc=\"<script>try{" + bridge +
      "('{\\\"result\\\":{\\\"err\\\":0,\\\"msg\\\":\\\"\\\"}}')}catch(e){}</script>\";document.body.appendChild(f);");
  // Without this wait the checks below could pass merely because the post had not arrived yet.
  EXPECT_TRUE(Paced([&] { return host().log().Contains("was ignored"); }, 5)) << "the frame's post reached the app";
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo("/api/purchase").empty());
  EXPECT_TRUE(RequestsTo("/api/purchasefail").empty());
  ASSERT_NE(Popup(), nullptr) << "the page is still the user's";
  // The ignored post must not have used up the order: a real payment on the same page still goes
  // through, once.
  ASSERT_TRUE(TapInPage("#pay"));
  ASSERT_TRUE(Paced([&] { return Complete() != nullptr; }));
  EXPECT_EQ(RequestsTo("/api/purchase").size(), 1u);
  EXPECT_EQ(Balance(), before + kPackageCoins);
}

// The mail needs both values at 1. The second case changes only minor and the third only
// parental_chk, so each is shown to prevent the mail by itself.
TEST_F(PaymentSelectChromiumTest, AMinorsPaidOrderMailsTheRepresentativeWhoConsented) {
  struct Case {
    int minor;
    int parental_chk;
    bool mails;
  };
  for (const Case& c : {Case{1, 1, true}, Case{2, 1, false}, Case{1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.minor) + "," + std::to_string(c.parental_chk));
    // Set before the page opens, so the whole purchase runs with the case's values.
    world().User()->minor = c.minor;
    world().User()->parental_chk = c.parental_chk;
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PaidOnThePage(page));
    // The mail is a request besides the purchase. Counting before the wire is quiet could miss it,
    // or pass a case that should send none too early.
    ASSERT_TRUE(WaitForQuietWire("the purchase's requests"));
    const auto mails = RequestsTo("/api/send-mail");
    ASSERT_EQ(mails.size(), c.mails ? 1u : 0u);
    if (c.mails) {
      EXPECT_EQ(mails[0].Field("type"), "1");
    }
    // Closes payment and the shop, so the next case starts from StateMain.
    ASSERT_EQ(host().Tap(&Complete()->btnConfirm->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The backend carries out the first purchase request but its reply is lost. The repeat must carry
// the same order id, by which the backend can tell it from a new purchase.
TEST_F(PaymentSelectChromiumTest, APurchaseWhoseReplyIsLostIsChargedOnce) {
  const int before = Balance();
  backend::Fault applied;
  applied.kind = backend::Fault::Applied;
  // Only the first request is hit, so the repeat gets its answer.
  applied.times = 1;
  server().SetFault("/api/purchase", applied);
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PaidOnThePage(page)) << "the request layer sends it again and the backend answers the repeat";
  const auto purchases = RequestsTo("/api/purchase");
  ASSERT_EQ(purchases.size(), 2u);
  EXPECT_EQ(purchases[0].Field("orderId"), purchases[1].Field("orderId")) << "the same order both times";
  // Two requests reach the backend, yet the balance grows by 115 and not by 230.
  EXPECT_EQ(Balance(), before + kPackageCoins) << "charged once";
  EXPECT_EQ(Complete()->textCharged->text, TxtMgr::Get("Count_Normal", kPackageCoins));
  // The client must take the balance from the repeat's answer, having missed the first.
  EXPECT_EQ(world().Coin(), before + kPackageCoins);
}

}  // namespace
