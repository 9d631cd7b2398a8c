// Payment selection's web route over real HTTP, the payment page's report given by a scripted web view: the
// order, the page's address, the outcomes of the page and of "purchase", the completion popup and the balance,
// the minors' mail, the route choice, and the privacy page.
#include "economy/coins/state_payment_select.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/app_config.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/coins/ui_page_payment_select.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "platform/device/analytics.h"
#include "platform/webview/scripted_web_view.h"
#include "services/agents/firebase_agent.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StatePaymentSelect;
using UI::UI_Page_Payment_Select;

// PageReports registers its JSON under this text, so it has to stay in step with the script that
// reads the page's result.
constexpr const char* kPageScript = "querySelector('pre')";
constexpr const char* kPaid = R"({"result":{"err":0,"msg":""}})";
constexpr const char* kCancelled = R"({"result":{"err":-1,"msg":""}})";
// Fails at the HTTP level with status 404, although the body is still a well-formed result. The
// order test sets it beside a plain err 1 reply, because only this one brings up a popup.
backend::Fault FailedStatus() {
  backend::Fault fault;
  fault.status = 404;
  fault.body = R"({"result":{"err":404,"msg":"없는 경로"}})";
  return fault;
}

// A positive err with a message, where kCancelled has -1 and no text. Both are expected to end in
// the same cancel popup.
constexpr const char* kRefused = R"({"result":{"err":40,"msg":"카드사에서 결제를 승인하지 않았습니다."}})";

class StatePaymentSelectTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    world().SetWebViewFactory(factory_);
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    auto config = std::make_shared<AppConfig>();
    // Read once during SetUp, so a derived fixture has to choose useToss_ in its constructor. A
    // change made in a test body would come after the config has been built.
    config->version_check.use_toss = useToss_;
    gm().SetConfig(config);
  }
  // Unwinds to the main screen and lets a few frames pass, so that the screens are gone before the
  // fixture itself is destroyed.
  void TearDown() override {
    gm().PopAllStateAsync();
    WaitForState("StateMain");
    host().RunFrames(5);
  }

  // The coin shop, then payment for its fourth package (115 coins for 11,000 won).
  UI_Page_Payment_Select* OpenPayment() {
    auto shop = std::make_shared<ShopCoinsStateParam>();
    shop->tweenDir = UI::ETweenDirection::Right_Left;
    // The shop's own list request has to be over before payment is pushed; otherwise it could
    // still arrive after the requests are forgotten below and upset a test's counts.
    if (!Open("StateShopCoins", shop) || !WaitForQuietWire("the coin list")) return nullptr;
    host().RunFor(0.5);
    auto param = std::make_shared<PaymentSelectStateParam>();
    param->key = 4;
    param->count = 115;
    param->price = 11000;
    param->itemID = R"({"itemid_aos":"lumendeck.coin.{0}"})";
    GameState::StateShopCoins* coins = Current<GameState::StateShopCoins>();
    param->senderState = coins->weak_from_this();
    // Stands in for what the shop hands over on a package tap: a completed purchase closes the
    // shop too, which is why the paid test ends in StateMain and not in the shop.
    param->onPuchase = [coins] { coins->OnClickBack(); };
    gm().PushStateAsync("StatePaymentSelect", param, nullptr);
    if (!WaitForState("StatePaymentSelect")) return nullptr;
    host().RunFor(0.5);
    // Drops the requests made while opening, so that tests count only what the payment page sends.
    // The looping tests need this as well, since each round expects exactly one request again.
    ForgetRequests();
    return Current<StatePaymentSelect>()->uiPayment();
  }
  // Chooses the web route and presses pay; the payment page then shows.
  bool PayOnTheWeb(UI_Page_Payment_Select* page) {
    // Without this the route can still be None, and then pressing pay sends nothing. The wait
    // needs both the popup and a web view; in a loop Last() would still give the previous round's
    // view, so call FreshPages first.
    page->togToss->SetIsOn(true);
    page->OnClickPayButton();
    return RunUntil([&] { return Popup() != nullptr && factory_->Last() != nullptr; }, "the payment page");
  }
  // The page reports, as its result element would.
  void PageReports(const std::string& json) {
    // The answer is scripted first, then the wait lets the request it causes (purchase or
    // purchasefail) finish, and the extra frames let the resulting popup appear before the test
    // looks.
    factory_->AnswerScripts(kPageScript, {json});
    WaitForQuietWire("the page's result");
    host().RunFrames(5);
  }
  // The loops look for popups by their text, so one left over from an earlier case would make the
  // next case find a message it never caused.
  void ClosePopups() {
    gm().DestroyUI<UI::UI_Popup_Common_AB>();
    gm().DestroyUI<UI::UI_Popup_Common_B>();
    host().RunFrames(2);
  }
  // Web views whose pages have reported nothing yet.
  void FreshPages() {
    // Replacing the whole factory drops both the last web view and the scripted answer. With the
    // old one, PayOnTheWeb could return before the new view exists.
    factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
    world().SetWebViewFactory(factory_);
  }
  // A popup that is loaded but inactive counts as closed, so null covers both a hidden popup and
  // one that was never loaded.
  UI::UI_Popup_Webview* Popup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Webview>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  UI::UI_Popup_Shop_Payment_Complete* Complete() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Shop_Payment_Complete>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  static platform::LocalAnalytics& analytics() {
    // The cast is to a reference, so any other analytics implementation throws std::bad_cast here
    // instead of yielding null.
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }
  // Keeps the order of logging and leaves out events with other prefixes, so tests can compare the
  // whole sequence exactly.
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : analytics().events)
      if (e.name.starts_with("shop_coin")) names.push_back(e.name);
    return names;
  }

  std::shared_ptr<platform::ScriptedWebViewFactory> factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
  bool useToss_ = true;
};

// The order is asked with the package's key, 4 from OpenPayment. The address is waited for, not
// compared at once, because the popup and its view may exist before the address is set.
TEST_F(StatePaymentSelectTest, ThePaymentPageOpensAtTheOrdersAddress) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PayOnTheWeb(page));
  ASSERT_EQ(RequestsTo("/api/getorderid").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/getorderid")[0].Field("coin_key"), "4");
  EXPECT_FALSE(page->OrderId().empty());
  EXPECT_TRUE(RunUntil(
      [&] { return factory_->Last()->url() == server().baseUrl() + "/toss?orderId=" + page->OrderId() + "&device=2"; },
      "the page's address"));
}

// The charged amount is neither the package's 115 coins nor a field of the reply: it is the new
// balance less the old one, 1100 - 100 = 1000. The price shown, 11000, matches coin_charge_price.
TEST_F(StatePaymentSelectTest, APaidOrderShowsWhatItChargedAndTheShopBelowTheNewBalance) {
  world().SetCoin(100);
  server().SetFault(
      "/api/purchase",
      testhost::Replying(R"({"result":{"err":0},"coin":1100,"coin_charge_key":7,"coin_charge_price":11000})"));
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PayOnTheWeb(page));
  PageReports(kPaid);
  EXPECT_EQ(Popup(), nullptr) << "the page closes";
  ASSERT_EQ(RequestsTo("/api/purchase").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/purchase")[0].Field("orderId"), page->OrderId());
  UI::UI_Popup_Shop_Payment_Complete* done = Complete();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->textCharged->text, TxtMgr::Get("Count_Normal", 1000));
  EXPECT_EQ(done->textPrice->text, TxtMgr::Get("Balance_PriceAmount", 11000));
  EXPECT_EQ(done->textPrev->text, "100");
  EXPECT_EQ(done->textResult->text, "1,100");
  EXPECT_EQ(world().Coin(), 1100);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"shop_coin_click", "shop_coin_buy"}));
  // One confirmation leaves both payment and the shop beneath it, so the wait is for StateMain.
  ASSERT_TRUE(host().Tap(&done->btnConfirm->gameObject()) == platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateMain"));
  EXPECT_EQ(Complete(), nullptr);
}

// No frame runs between the press and the check, so the click event must be logged within
// OnClickPayButton itself. The price is sent ungrouped as 11000 plus the currency word, and the
// name is built from the count: 115 gives coin_115.
TEST_F(StatePaymentSelectTest, TheCoinPriceEventCarriesThePriceWithTheCurrencyWord) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  page->togToss->SetIsOn(true);
  page->OnClickPayButton();
  ASSERT_FALSE(analytics().events.empty());
  const auto& click = analytics().events.back();
  ASSERT_EQ(click.name, "shop_coin_click");
  std::vector<std::string> names;
  for (const auto& p : click.parameters) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"user", "coin_name", "coin_price", "fm_from"}));
  EXPECT_EQ(std::get<std::string>(click.parameters[1].value), "coin_115");
  EXPECT_EQ(std::get<std::string>(click.parameters[2].value), "11000" + TxtMgr::Get("Currency"));
}

// A page that reports failure must lead to purchasefail, while a page that reports success leads
// to purchase, whose own refusal (err 7) gives a different popup. In all three cases the balance
// stays at 100 and the payment screen remains open.
TEST_F(StatePaymentSelectTest, WhatThePageAndThePurchaseAnswerDecideWhatTheUserSees) {
  enum class Then { CancelPopup, OrderErrorPopup, Nothing };
  struct Case {
    const char* name;
    std::string page;
    std::optional<backend::Fault> purchase;
    // The one path that must receive exactly one request in this case.
    const char* sent;
    Then then;
  };
  const Case cases[] = {
      {"cancelled", kCancelled, std::nullopt, "/api/purchasefail", Then::CancelPopup},
      {"refused by the card", kRefused, std::nullopt, "/api/purchasefail", Then::CancelPopup},
      {"paid, purchase refused", kPaid, testhost::Replying(R"({"result":{"err":7,"msg":""}})"), "/api/purchase",
       Then::OrderErrorPopup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshPages();
    world().SetCoin(100);
    if (c.purchase) server().SetFault("/api/purchase", *c.purchase);
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PayOnTheWeb(page));
    PageReports(c.page);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(RequestsTo(c.sent).size(), 1u);
    EXPECT_EQ(Complete(), nullptr);
    EXPECT_EQ(world().Coin(), 100);
    // Each popup is checked for presence and for absence, so showing both, or the wrong one, fails
    // the case.
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Cancel_Order")) != nullptr, c.then == Then::CancelPopup);
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Order_Error_Desc")) != nullptr, c.then == Then::OrderErrorPopup);
    EXPECT_TRUE(Current<StatePaymentSelect>() != nullptr) << "the page stays";
    server().ClearFaults();
    ClosePopups();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    host().RunFrames(5);
  }
}

// Both answers leave the order id empty and open no web page. Only the failed request tells the
// user so; a refusal with err 1 passes without this popup.
TEST_F(StatePaymentSelectTest, AFailedOrderShowsItsPopupAndARefusedOneNothing) {
  struct Case {
    const char* name;
    backend::Fault fault;
    bool popup;
  };
  const Case cases[] = {
      {"failed", FailedStatus(), true},
      {"refused", testhost::Replying(R"({"result":{"err":1,"msg":""}})"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault("/api/getorderid", c.fault);
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    page->togToss->SetIsOn(true);
    page->OnClickPayButton();
    ASSERT_TRUE(WaitForQuietWire("the order"));
    host().RunFrames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(page->OrderId().empty());
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Invalid_Order")) != nullptr, c.popup);
    server().ClearFaults();
    ClosePopups();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    host().RunFrames(5);
  }
}

// Consent is required, but the value of minor alone doesn't decide: with parental_chk 1, both 0
// and 1 send the mail and 2 doesn't, while minor 1 without consent sends none.
TEST_F(StatePaymentSelectTest, AMinorsPurchaseWithConsentMailsTheRepresentative) {
  struct Case {
    int minor;
    int parental_chk;
    bool mails;
  } cases[] = {{1, 1, true}, {0, 1, true}, {2, 1, false}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minor) + "," + std::to_string(c.parental_chk));
    FreshPages();
    // Set before the purchase, since the mail decision has to see this case's values and not those
    // of the round before.
    world().User()->minor = c.minor;
    world().User()->parental_chk = c.parental_chk;
    server().SetFault(
        "/api/purchase",
        testhost::Replying(R"({"result":{"err":0},"coin":200,"coin_charge_key":7001,"coin_charge_price":1200})"));
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PayOnTheWeb(page));
    PageReports(kPaid);
    ASSERT_NE(Complete(), nullptr);
    const auto mails = RequestsTo("/api/send-mail");
    ASSERT_EQ(mails.size(), c.mails ? 1u : 0u);
    if (c.mails) {
      EXPECT_EQ(mails[0].Field("type"), "1");
      // The mail names the charge from the purchase reply, 7001, and not the package's key 4.
      EXPECT_EQ(mails[0].Field("key"), "7001");
    }
    ASSERT_TRUE(host().Tap(&Complete()->btnConfirm->gameObject()) == platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateMain"));
    server().ClearFaults();
  }
}

// The tap is logged before the route matters, so the event appears although no request follows.
TEST_F(StatePaymentSelectTest, WithNoRouteChosenPayOnlyLogsItsTap) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentPaymentType(), UI_Page_Payment_Select::PaymentType::None);
  page->OnClickPayButton();
  host().RunFrames(5);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"shop_coin_click"});
  EXPECT_TRUE(PathsInOrder().empty());
}

TEST_F(StatePaymentSelectTest, ASecondPressWhileTheOrderIsOutAsksNothingMore) {
  // Holding the reply keeps the order pending for as long as the test needs. The second press
  // comes only after the first request has reached the server, and the release then lets the page
  // open from that single order.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault("/api/getorderid", hold);
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  page->togToss->SetIsOn(true);
  page->OnClickPayButton();
  ASSERT_TRUE(WaitForRequest("/api/getorderid"));
  page->OnClickPayButton();
  host().RunFrames(5);
  server().ReleaseHeld("/api/getorderid");
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the payment page"));
  EXPECT_EQ(RequestsTo("/api/getorderid").size(), 1u);
}

TEST_F(StatePaymentSelectTest, BackKeyOnThePaymentPageCancelsTheOrder) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PayOnTheWeb(page));
  // No page result is scripted here, so the cancel that follows can come only from the back key.
  host().RunFrames(20);
  host().PressBack();
  ASSERT_TRUE(WaitForQuietWire("the cancel"));
  host().RunFrames(5);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(RequestsTo("/api/purchasefail").size(), 1u);
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Cancel_Order")), nullptr);
  EXPECT_NE(Current<StatePaymentSelect>(), nullptr);
}

// The button must ask for terms_type 2, once, on its way to the web view screen.
TEST_F(StatePaymentSelectTest, ThePrivacyButtonOpensThePersonalInformationPage) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  page->OnClickPrivacy();
  ASSERT_TRUE(WaitForState("StateSettingWebView"));
  ASSERT_EQ(RequestsTo("/api/viewterms").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/viewterms")[0].Field("terms_type"), "2");
}

class StorePaymentOnlyTest : public StatePaymentSelectTest {
 protected:
  // Runs before SetUp, which is when the value is copied into the config.
  StorePaymentOnlyTest() { useToss_ = false; }
};

// Nothing is pressed here: with one route left it is already selected on opening, whereas with the
// web route available the choice starts at None.
TEST_F(StorePaymentOnlyTest, WithoutTheWebRouteTheStoreRouteIsChosenAndTheWebToggleHidden) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->togToss->gameObject().activeSelf());
  EXPECT_EQ(page->CurrentPaymentType(), UI_Page_Payment_Select::PaymentType::InApp);
}

}  // namespace
