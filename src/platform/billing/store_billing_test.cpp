// The machine's store: what each chosen outcome tells the listener, which purchases it keeps held in its file,
// and that a held purchase comes again at the next set-up, also on a store made afresh on the same folder.
#include "platform/billing/store_billing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace {

using platform::LocalStoreBilling;
using platform::StoreListener;
using platform::StorePurchase;
using Outcome = LocalStoreBilling::Outcome;

constexpr const char* kProduct = "lumendeck.coin.3";

// Writes each call down as a line of text, so a test can compare what was heard and in which
// order. The default answer Pending leaves a purchase in the store's file until the test confirms
// it.
class Journal final : public StoreListener {
 public:
  void OnInitialized() override { heard.push_back("ready"); }
  void OnInitializeFailed(const std::string&) override { heard.push_back("no store"); }
  Processing ProcessPurchase(const StorePurchase& purchase) override {
    heard.push_back("bought " + purchase.productId);
    purchases.push_back(purchase);
    return answer;
  }
  void OnPurchaseFailed(const std::string& product, const std::string& reason) override {
    heard.push_back("failed " + product + " " + reason);
  }
  std::vector<std::string> heard;
  std::vector<StorePurchase> purchases;
  Processing answer = Processing::Pending;
};

class StoreBillingTest : public testing::Test {
 protected:
  // The process id and a random number keep parallel runs out of each other's folder. Only the
  // name is made here; the folder itself is not created.
  StoreBillingTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("lumendeck_store_" + std::to_string(::getpid()) + "_" + std::to_string(random()))) {}
  ~StoreBillingTest() override { std::filesystem::remove_all(folder_); }

  // Initialize only posts its work, so the Tick is needed before the journal hears anything or a
  // purchase is accepted.
  void SetUpStore(LocalStoreBilling& store, Journal& journal) {
    store.Initialize({kProduct}, &journal);
    runtime_.Tick();
  }

  platform::Runtime runtime_{std::make_unique<platform::ManualClock>()};
  std::filesystem::path folder_;
};

// Each row gives the full list of lines heard and the number of purchases left in the file.
// Pending and LostAfterPayment are the rows where a failure is heard and yet one purchase stays
// held.
TEST_F(StoreBillingTest, EachOutcomeTellsTheListenerAndKeepsWhatWasCharged) {
  struct Case {
    Outcome outcome;
    std::vector<std::string> heard;
    size_t held;
  } cases[] = {
      {Outcome::Bought, {"ready", "bought lumendeck.coin.3"}, 1},
      {Outcome::Cancelled, {"ready", "failed lumendeck.coin.3 UserCancelled"}, 0},
      {Outcome::Failed, {"ready", "failed lumendeck.coin.3 PurchasingUnavailable"}, 0},
      {Outcome::Pending, {"ready", "failed lumendeck.coin.3 Pending"}, 1},
      {Outcome::LostAfterPayment, {"ready", "failed lumendeck.coin.3 Unknown"}, 1},
      {Outcome::AlreadyOwned, {"ready", "failed lumendeck.coin.3 DuplicateTransaction"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Without this the purchase kept by one row would be delivered again at the next row's set-up
    // and change its journal.
    std::filesystem::remove_all(folder_);
    LocalStoreBilling store(folder_);
    Journal journal;
    SetUpStore(store, journal);
    store.SetNextOutcome(c.outcome);
    ASSERT_TRUE(store.InitiatePurchase(kProduct));
    runtime_.Tick();
    EXPECT_EQ(journal.heard, c.heard);
    EXPECT_EQ(store.Held().size(), c.held);
  }
}

// The inner block ends the first store, so the file is all that passes from it to the second.
TEST_F(StoreBillingTest, AHeldPurchaseComesAgainAtTheNextSetUpUntilConfirmed) {
  {
    LocalStoreBilling store(folder_);
    Journal journal;
    SetUpStore(store, journal);
    store.SetNextOutcome(Outcome::LostAfterPayment);
    ASSERT_TRUE(store.InitiatePurchase(kProduct));
    runtime_.Tick();
    // The charge was made, but the listener heard only a failure; the purchase is in the file
    // alone.
    EXPECT_TRUE(journal.purchases.empty());
  }
  // A new run of the app on the same data folder.
  LocalStoreBilling store(folder_);
  Journal journal;
  SetUpStore(store, journal);
  // Delivered by the set-up itself, before this store was asked to buy anything.
  ASSERT_EQ(journal.purchases.size(), 1u);
  EXPECT_EQ(journal.purchases[0].productId, kProduct);
  EXPECT_FALSE(journal.purchases[0].token.empty());
  // Owned already: the held one is reported again rather than charged twice.
  store.SetNextOutcome(Outcome::AlreadyOwned);
  ASSERT_TRUE(store.InitiatePurchase(kProduct));
  runtime_.Tick();
  // The journal answered Pending the first time, so the purchase was still held and could be
  // reported again.
  ASSERT_EQ(journal.purchases.size(), 2u);
  EXPECT_EQ(journal.purchases[1].token, journal.purchases[0].token);
  // The counter belongs to the store object: the one charge was counted by the first store, and
  // this one only repeated it.
  EXPECT_EQ(store.ChargesMade(), 0);
  store.ConfirmPendingPurchase(journal.purchases[0].token);
  EXPECT_TRUE(store.Held().empty());
  // A fresh journal replaces the first one and hears only that the store is ready, as the
  // confirmed purchase has left the file.
  Journal later;
  SetUpStore(store, later);
  EXPECT_EQ(later.heard, std::vector<std::string>{"ready"});
}

// With Complete as the answer the store drops the purchase right after the delivery, without a
// ConfirmPendingPurchase.
TEST_F(StoreBillingTest, ACompletedPurchaseIsConsumedAtOnce) {
  LocalStoreBilling store(folder_);
  Journal journal;
  journal.answer = StoreListener::Processing::Complete;
  SetUpStore(store, journal);
  ASSERT_TRUE(store.InitiatePurchase(kProduct));
  runtime_.Tick();
  EXPECT_EQ(journal.purchases.size(), 1u);
  EXPECT_TRUE(store.Held().empty());
}

// Goes through the refusals in turn: before any set-up, after a failed one, for a product not in
// the list, and after the listener was forgotten.
TEST_F(StoreBillingTest, NoPurchaseStartsWithoutASetUpOrForAnotherProduct) {
  LocalStoreBilling store(folder_);
  Journal journal;
  EXPECT_FALSE(store.InitiatePurchase(kProduct));
  store.FailNextSetUp();
  SetUpStore(store, journal);
  EXPECT_EQ(journal.heard, std::vector<std::string>{"no store"});
  EXPECT_FALSE(store.InitiatePurchase(kProduct));
  // The failure was used up by the set-up before, so this one succeeds, and the next refusal is
  // due to the product alone.
  SetUpStore(store, journal);
  EXPECT_FALSE(store.InitiatePurchase("lumendeck.coin.9"));
  store.ForgetListener(&journal);
  EXPECT_FALSE(store.InitiatePurchase(kProduct));
}

TEST_F(StoreBillingTest, ADamagedFileHoldsNothingAndIsReplacedWhole) {
  // An ofstream creates no folders, so the folder must be there before the file is written.
  std::filesystem::create_directories(folder_);
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // store reads it. The list is never closed, so the parse fails as a whole and no entry is taken
  // from it.
  std::ofstream(folder_ / LocalStoreBilling::kFileName) << "[{\"token\": 5}, garbage";
  LocalStoreBilling store(folder_);
  Journal journal;
  SetUpStore(store, journal);
  EXPECT_EQ(journal.heard, std::vector<std::string>{"ready"});
  ASSERT_TRUE(store.InitiatePurchase(kProduct));
  runtime_.Tick();
  // Hold read the damaged file as an empty list, added the new purchase and wrote the file anew,
  // which leaves exactly one.
  EXPECT_EQ(store.Held().size(), 1u);
}

TEST_F(StoreBillingTest, OutcomeWordsAreTheDriversWords) {
  struct Case {
    const char* word;
    bool known;
    Outcome outcome;
  } cases[] = {{"bought", true, Outcome::Bought},      {"cancelled", true, Outcome::Cancelled},
               {"pending", true, Outcome::Pending},    {"failed", true, Outcome::Failed},
               {"owned", true, Outcome::AlreadyOwned}, {"lost", true, Outcome::LostAfterPayment},
               {"LOST", false, Outcome::Bought},       {"", false, Outcome::Bought}};
  // "LOST" and the empty word must be refused; for these the outcome is not compared.
  for (const Case& c : cases) {
    Outcome o = Outcome::Bought;
    EXPECT_EQ(LocalStoreBilling::OutcomeOf(c.word, o), c.known) << c.word;
    if (c.known) {
      EXPECT_EQ(o, c.outcome) << c.word;
    }
  }
}

}  // namespace
