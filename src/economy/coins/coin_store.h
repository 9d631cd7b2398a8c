#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/billing/store_billing.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

class IGame;
class IGameUI;
class IGameApplication;
class IWorldUser;
struct VerifyReceipt_Ack;

namespace platform {
class Runtime;
}

// The store route of coin purchases, for the life of the app, so that a purchase that ends after its page went
// is still reported. Each store purchase is written down (sealed, beside the session record's key) before the
// store is answered, and reported to the backend with "verifyreceipt"; only an answer that settles it (a
// refusal, a cancelled order, a completed charge) confirms it to the store and drops its receipt. A receipt
// still kept, or a purchase the store still holds, goes again at the next set-up, and the backend credits each
// purchase once.
class CoinStore final : public platform::StoreListener {
 public:
  static constexpr const char* kReceiptFile = "coin_receipts.sealed";
  static constexpr const char* kReceiptKey = "coin_receipts";
  static constexpr int32_t kOs = 1;
  static constexpr int32_t kPayCancelled = 3;
  static constexpr int32_t kPayComplete = 4;

  // A receipt of one store purchase, kept until its report is settled.
  struct Receipt {
    int32_t os = kOs;
    std::string orderId;
    std::string productId;
    std::string token;
    int32_t userKey = 0;
  };

  explicit CoinStore(platform::Runtime& runtime);
  ~CoinStore() override;
  static CoinStore& Instance();

  // The store this route buys through; the machine's own one unless a test sets another.
  platform::StoreBilling& store() { return *store_; }
  platform::LocalStoreBilling& localStore() { return local_; }

  // The product id of a package: its description's "itemid_aos" with the key put in at {0}; empty when the
  // description is no JSON object of texts with that entry.
  static std::string ProductIdOf(const std::string& itemID, int32_t key);

  // Sets the store up for the page's package, on the host the page belongs to.
  void SetUp(IGame& host, const std::string& productId);
  // After a sign-in: the store is set up so that it reports the purchases it still holds, and the receipts
  // kept for this buyer go again, silently. Nothing changes while a purchase is under way.
  void ResumeAfterSignIn(IGame& host);
  // The route of the pay button: an order, then the store's purchase under the loading cover. onDone runs after
  // the completion popup is confirmed (bound to the page, so it is nothing once the page is gone).
  void Pay(int32_t key, int32_t count, int32_t price, std::function<void()> onDone);
  bool IsPaying() const { return paying_; }

  // The receipts kept, oldest first; a damaged file reads as none.
  std::vector<Receipt> KeptReceipts() const;

  // "shop_coin_click" or "shop_coin_buy" with their four parameters; the purchase also to the attribution service.
  static void LogCoinEvent(const std::string& name, bool attributed, IWorldUser* user, IGameApplication* app,
                           int32_t count, int32_t price);
  // The popup of a purchase the backend did not confirm, with the way to the operator's contact page.
  static void OpenOrderErrorPopup(IGameUI* ui, IGameApplication* app);

  // StoreListener.
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& error) override;
  Processing ProcessPurchase(const platform::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 private:
  platform::Routine OrderAndBuy(int32_t key);
  platform::Routine Report(Receipt receipt, bool silent);
  void Settle(const Receipt& receipt, const VerifyReceipt_Ack& ack, bool silent);
  void Keep(const Receipt& receipt);
  void Forget(const std::string& token);
  void WriteReceipts(const std::vector<Receipt>& receipts) const;
  std::filesystem::path Folder() const;
  void CoverDown();
  void Attach(IGame& host);
  void ReportKept(IGame& host);

  platform::LocalStoreBilling local_;
  platform::StoreBilling* store_ = &local_;
  IGame* host_ = nullptr;
  IGameUI* ui_ = nullptr;
  IWorldUser* user_ = nullptr;
  IGameApplication* app_ = nullptr;
  std::string productId_;
  std::string orderId_;
  bool ready_ = false;
  bool paying_ = false;
  int32_t count_ = 0;
  int32_t price_ = 0;
  std::function<void()> onDone_;
  // Tokens whose report is out, so that one purchase is reported once at a time.
  std::vector<std::string> reporting_;
  platform::Lifetime lifetime_;
};
