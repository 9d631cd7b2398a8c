#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// One purchase as the store reports it: the product, the purchase token, and the whole receipt text.
struct StorePurchase {
  std::string productId;
  std::string token;
  std::string receipt;
};

// Hears the store. Every call comes on the main thread, a frame after what caused it.
class StoreListener {
 public:
  enum class Processing { Complete, Pending };
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& error) = 0;
  // Complete consumes the purchase at once; Pending keeps it held until ConfirmPendingPurchase.
  virtual Processing ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The device store's billing for consumable products.
class StoreBilling {
 public:
  virtual ~StoreBilling() = default;
  // Sets the store up for these products; the listener hears the outcome, then every purchase the store still
  // holds unconfirmed. A later set-up replaces the listener.
  virtual void Initialize(std::vector<std::string> productIds, StoreListener* listener) = 0;
  // False, with nothing started, when the store is not set up or the product is not one of its products.
  virtual bool InitiatePurchase(const std::string& productId) = 0;
  // The purchase is consumed; the store forgets it.
  virtual void ConfirmPendingPurchase(const std::string& token) = 0;
  // The listener goes (its owner is gone): nothing more is told to it.
  virtual void ForgetListener(StoreListener* listener) = 0;
};

// The store of this machine. What each purchase does is chosen beforehand (tests, the driver); with nothing
// chosen a purchase is bought. Purchases the app has not confirmed are kept in a file of the data folder and
// reported again at the next set-up, the next run's included.
class LocalStoreBilling final : public StoreBilling {
 public:
  static constexpr const char* kFileName = "store_purchases.json";
  enum class Outcome {
    Bought,            // charged and reported
    Cancelled,         // the user closed the dialog
    Pending,           // reported as failed now; the charge comes through later, at the next set-up
    Failed,            // the store refused it
    AlreadyOwned,      // a purchase of the product is held unconfirmed: that one is reported again
    LostAfterPayment,  // charged, but the app hears a failure; held for the next set-up
  };
  // Words for the outcomes ("bought", "cancelled", "pending", "failed", "owned", "lost"); false for others.
  static bool OutcomeOf(const std::string& word, Outcome& outcome);

  explicit LocalStoreBilling(std::filesystem::path folder = {});

  void Initialize(std::vector<std::string> productIds, StoreListener* listener) override;
  bool InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& token) override;
  void ForgetListener(StoreListener* listener) override;

  // The outcome of the next purchase; several queue up in order.
  void SetNextOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
  // The next set-up fails.
  void FailNextSetUp() { failSetUp_ = true; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  // Purchases held unconfirmed, as the file has them.
  std::vector<StorePurchase> Held() const;
  int ChargesMade() const { return charges_; }

 private:
  void Hold(const StorePurchase& purchase);
  void Drop(const std::string& token);
  void WriteHeld(const std::vector<StorePurchase>& held) const;
  void Deliver(const StorePurchase& purchase);
  std::filesystem::path File() const;

  std::filesystem::path folder_;
  std::vector<std::string> products_;
  StoreListener* listener_ = nullptr;
  bool ready_ = false;
  bool failSetUp_ = false;
  std::deque<Outcome> outcomes_;
  int charges_ = 0;
};

}  // namespace platform
