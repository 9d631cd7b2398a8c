// The store route of payment selection over real HTTP, on the machine's store: each store outcome and each answer
// of "verifyreceipt" against the cover, the popups, what the store still holds, the kept receipts and the
// balance; a purchase lost after payment credited once by the next client on the same data folder; a damaged
// receipt file; two presses under the cover.
#include "economy/coins/coin_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_payment_select.h"
#include "economy/coins/ui_page_payment_select.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using Outcome = platform::LocalStoreBilling::Outcome;
using UI::UI_Page_Payment_Select;

// Path of the report the faults and request counts below are tied to.
constexpr const char* kVerify = "/api/verifyreceipt";
// Has to equal what the backend credits for the package with key 4, since the balance checks add
// it to the balance read before the purchase.
constexpr int kPackageCoins = 115;

// Runs the app with a data folder of its own, so that the sealed receipts and the store's held
// purchases last across a relaunch inside one test and do not reach the next.
class CoinStoreTest : public testhost::FeatureFixture {
 protected:
  // The process id and the test's name keep test processes that run side by side apart. Whatever
  // an earlier process with the same id left is removed before the app boots on the folder.
  CoinStoreTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("lumendeck-coins-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder_);
  }
  ~CoinStoreTest() override {
    // With an error code the removal reports a failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // The same data folder for every client of the test, as a phone keeps it.
  Configure OnThePhone() {
    return Both(WithPreference("Tutorial", 1), [this](testhost::TestHost::Options& o) { o.dataFolder = folder_; });
  }
  // The first boot takes the same options as the later KillAndBoot calls, which is how the second
  // client finds the first one's files.
  void SetUp() override { BootRelaunchable(Who::SampleUser, OnThePhone()); }
  void TearDown() override {
    gm().PopAllStateAsync();
    WaitForState("StateMain");
  }

  // The backend's figure, not the client's, so it shows a credit even when the client has not
  // heard of it.
  int Balance() { return server().FindAccount(kSampleNickname)->coins; }
  // Payment for the fourth package (115 coins) on the store route, the store set up.
  UI_Page_Payment_Select* OpenPayment() {
    // With the web route switched off the page opens on the in-app route, which the table test
    // asserts before it presses pay.
    auto config = std::make_shared<AppConfig>();
    config->version_check.use_toss = false;
    gm().SetConfig(config);
    auto param = std::make_shared<PaymentSelectStateParam>();
    param->key = 4;
    param->count = kPackageCoins;
    param->price = 11000;
    param->itemID = R"({"itemid_aos":"lumendeck.coin.{0}"})";
    if (!Open("StatePaymentSelect", param)) return nullptr;
    host().RunFor(0.5);
    // Setting up the store can send off purchases it still holds. Waiting here keeps such requests
    // from mixing with those of the pay button.
    WaitForQuietWire("the store's set-up");
    return Current<GameState::StatePaymentSelect>()->uiPayment();
  }
  bool CoverUp() { return gm().IsLoadingBlockingTouch(); }
  void ClosePopups() {
    gm().DestroyUI<UI::UI_Popup_Common_AB>();
    gm().DestroyUI<UI::UI_Popup_Common_B>();
    gm().DestroyUI<UI::UI_Popup_Shop_Payment_Complete>();
    host().RunFrames(2);
  }
  platform::LocalStoreBilling& store() { return CoinStore::Instance().localStore(); }

  std::filesystem::path folder_;
};

// With key 3, "lumendeck.coin.{0}" gives "lumendeck.coin.3", and a text without the placeholder
// comes back unchanged. A missing entry, a number in place of a text, plain words and an empty
// description give an empty id.
TEST_F(CoinStoreTest, TheProductIdIsTheDescriptionsEntryWithTheKeyPutIn) {
  struct Case {
    const char* itemID;
    int key;
    const char* product;
  } cases[] = {
      {R"({"itemid_aos":"lumendeck.coin.{0}"})", 3, "lumendeck.coin.3"},
      {R"({"itemid_aos":"lumendeck.coin.fixed"})", 3, "lumendeck.coin.fixed"},
      {R"({"itemid_ios":"x"})", 3, ""},
      {R"({"itemid_aos":5})", 3, ""},
      {"코인 10개", 3, ""},
      {"", 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CoinStore::ProductIdOf(c.itemID, c.key), c.product) << c.itemID;
}

// Goes through the store's outcomes first with the backend's own answer, then with replaced ones.
// Held and receipts are checked separately because they can differ: a purchase lost after payment
// is held by the store while the client has no receipt of it.
TEST_F(CoinStoreTest, WhatTheStoreAndTheBackendAnswerDecidesTheCoverThePopupsAndWhatIsKept) {
  enum class Shown { Complete, Cancelled, OrderError, Nothing };
  struct Case {
    const char* name;
    Outcome outcome;
    std::optional<std::string> verifyReply;  // none: the backend's own answer
    bool verifyFails;
    Shown shown;
    bool credited;
    size_t held;      // purchases the store still holds
    size_t receipts;  // receipts kept
  };
  // A payStatus of 3 is kPayCancelled and settles the purchase, as does a refusal, so nothing
  // stays behind. A payStatus of 1 is neither 3 nor 4, so both the store and the receipt file keep
  // the purchase, as they do when the report fails.
  const Case cases[] = {
      {"bought, charged", Outcome::Bought, std::nullopt, false, Shown::Complete, true, 0, 0},
      {"bought, order cancelled", Outcome::Bought, R"({"result":{"err":0},"payStatus":3})", false, Shown::Cancelled,
       false, 0, 0},
      {"bought, still in progress", Outcome::Bought, R"({"result":{"err":0},"payStatus":1})", false, Shown::Nothing,
       false, 1, 1},
      {"bought, refused", Outcome::Bought, R"({"result":{"err":7,"msg":""}})", false, Shown::OrderError, false, 0, 0},
      {"bought, no answer", Outcome::Bought, std::nullopt, true, Shown::Nothing, false, 1, 1},
      {"cancelled", Outcome::Cancelled, std::nullopt, false, Shown::Nothing, false, 0, 0},
      {"failed", Outcome::Failed, std::nullopt, false, Shown::Nothing, false, 0, 0},
      {"lost after payment", Outcome::LostAfterPayment, std::nullopt, false, Shown::Nothing, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one running app and one folder. Without removing both files, a purchase left
    // by the "still in progress" or "no answer" row would be reported again at the next set-up and
    // upset the counts.
    std::filesystem::remove(platform::Runtime::Instance().persistentDataPath() /
                            platform::LocalStoreBilling::kFileName);
    std::filesystem::remove(platform::Runtime::Instance().persistentDataPath() / CoinStore::kReceiptFile);
    UI_Page_Payment_Select* page = OpenPayment();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurrentPaymentType(), UI_Page_Payment_Select::PaymentType::InApp);
    const int before = Balance();
    if (c.verifyReply) server().SetFault(kVerify, testhost::Replying(*c.verifyReply));
    if (c.verifyFails) {
      backend::Fault missing;
      missing.status = 404;
      missing.body = R"({"result":{"err":404,"msg":""}})";
      server().SetFault(kVerify, missing);
    }
    // From here on only requests caused by the press are counted.
    ForgetRequests();
    store().SetNextOutcome(c.outcome);
    page->OnClickPayButton();
    // No frame has run since the press, so the cover must go up inside the click itself; otherwise
    // a second press could get through.
    EXPECT_TRUE(CoverUp());
    ASSERT_TRUE(WaitForQuietWire("the report"));
    host().RunFrames(5);
    EXPECT_FALSE(CoverUp());
    const auto reports = RequestsTo(kVerify);
    // One report goes out in every row, the cancelled and failed ones included.
    ASSERT_EQ(reports.size(), 1u);
    // Only a purchase handed over by the store has a token. The lost one counts as not charged
    // here because the client sees a failure and reports it with an empty token, though the order
    // id is still sent.
    const bool charged = c.outcome == Outcome::Bought;
    EXPECT_EQ(reports[0].Field("token").value_or("").empty(), !charged);
    EXPECT_EQ(reports[0].Field("itemId"), "lumendeck.coin.4");
    EXPECT_EQ(reports[0].Field("os"), "1");
    EXPECT_FALSE(reports[0].Field("orderId").value_or("").empty());
    // The three popup checks run in each row, so they also prove that the other popups stay away.
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Shop_Payment_Complete>() != nullptr, c.shown == Shown::Complete);
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Cancel_Order")) != nullptr, c.shown == Shown::Cancelled);
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Order_Error_Desc")) != nullptr, c.shown == Shown::OrderError);
    EXPECT_EQ(Balance(), before + (c.credited ? kPackageCoins : 0));
    // The client's own balance has to follow the backend's without a new sign-in.
    if (c.credited) {
      EXPECT_EQ(world().Coin(), Balance());
    }
    EXPECT_EQ(store().Held().size(), c.held);
    EXPECT_EQ(CoinStore::Instance().KeptReceipts().size(), c.receipts);
    // Faults, popups and states would otherwise carry over into the next row, which opens the page
    // again from StateMain.
    server().ClearFaults();
    ClosePopups();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The first client's purchase fails after the store took the payment, so only the store knows of
// it. The relaunch has to find it there, report it and have it confirmed, after which nothing is
// left to send.
TEST_F(CoinStoreTest, APurchaseLostAfterPaymentIsCreditedOnceByTheNextClient) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  const int before = Balance();
  store().SetNextOutcome(Outcome::LostAfterPayment);
  page->OnClickPayButton();
  ASSERT_TRUE(WaitForQuietWire("the failed purchase"));
  EXPECT_EQ(Balance(), before);
  // At the next start, once the buyer is signed in, the store reports what it still holds, with no page
  // opened (the boot waits for it); the backend credits it once.
  KillAndBoot(Who::SampleUser, OnThePhone());
  host().RunFrames(5);
  EXPECT_EQ(Balance(), before + kPackageCoins);
  // The new client's balance must include the coins too, not just the backend's account.
  EXPECT_EQ(gm().GetWorld<IWorldUser>()->ObservableCoin().Value(), before + kPackageCoins);
  EXPECT_TRUE(store().Held().empty());
  EXPECT_TRUE(CoinStore::Instance().KeptReceipts().empty());
  // Nothing goes again later: the payment page sends no report, and a third start credits nothing more.
  ASSERT_NE(OpenPayment(), nullptr);
  host().RunFrames(5);
  EXPECT_TRUE(RequestsTo(kVerify).empty());
  // A third start would show a second credit if the purchase had not been confirmed to the store:
  // the balance would be 230 coins above the first one instead of 115.
  KillAndBoot(Who::SampleUser, OnThePhone());
  host().RunFrames(5);
  EXPECT_EQ(Balance(), before + kPackageCoins);
}

// Stops the client while its report is out, the moment at which the charge is made but its answer
// unknown.
TEST_F(CoinStoreTest, AClientKilledBetweenChargeAndAnswerIsCreditedOnce) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  const int before = Balance();
  backend::Fault applied;
  applied.kind = backend::Fault::Hold;
  server().SetFault(kVerify, applied);
  page->OnClickPayButton();
  ASSERT_TRUE(WaitForRequest(kVerify));
  // The receipt is already kept while the report is unanswered, so a client that dies now still
  // has something to send again.
  EXPECT_EQ(CoinStore::Instance().KeptReceipts().size(), 1u);
  // The hold is lifted during the relaunch, so that the new client's report to the same path gets
  // its answer.
  KillAndBoot(Who::SampleUser, OnThePhone(), [&] {
    server().ReleaseHeld(kVerify);
    server().ClearFaults();
  });
  // The kept receipt goes again at the start, silently; the backend answers the repeat without a second credit.
  host().RunFrames(5);
  EXPECT_EQ(Balance(), before + kPackageCoins);
  EXPECT_FALSE(CoverUp());
  EXPECT_TRUE(CoinStore::Instance().KeptReceipts().empty());
  EXPECT_TRUE(store().Held().empty());
}

// A file that cannot be unsealed must not stop later purchases, so a normal one is made on top of
// it.
TEST_F(CoinStoreTest, ADamagedReceiptFileIsReadAsNone) {
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // KeptReceipts reads it.
  std::ofstream(platform::Runtime::Instance().persistentDataPath() / CoinStore::kReceiptFile) << "not sealed";
  EXPECT_TRUE(CoinStore::Instance().KeptReceipts().empty());
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  const int before = Balance();
  page->OnClickPayButton();
  ASSERT_TRUE(WaitForQuietWire("the report"));
  host().RunFrames(5);
  EXPECT_EQ(Balance(), before + kPackageCoins);
}

TEST_F(CoinStoreTest, ASecondPressUnderTheCoverStartsNothing) {
  UI_Page_Payment_Select* page = OpenPayment();
  ASSERT_NE(page, nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // Holding the order request keeps the purchase at its first step, with the cover up, while the
  // second press comes.
  server().SetFault("/api/getorderid", hold);
  page->OnClickPayButton();
  ASSERT_TRUE(WaitForRequest("/api/getorderid"));
  page->OnClickPayButton();
  // Gives a wrongly accepted second press time to send its own order request before the first is
  // released.
  host().RunFrames(3);
  server().ReleaseHeld("/api/getorderid");
  server().ClearFaults();
  ASSERT_TRUE(WaitForQuietWire("the purchase"));
  host().RunFrames(5);
  // One order, one report and one charge: a second purchase would show at whichever step it got
  // through.
  EXPECT_EQ(RequestsTo("/api/getorderid").size(), 1u);
  EXPECT_EQ(RequestsTo(kVerify).size(), 1u);
  EXPECT_EQ(store().ChargesMade(), 1);
}

}  // namespace
