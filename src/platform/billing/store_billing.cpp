/*
 * Plays a device store on the local machine: purchases not yet confirmed live as a JSON list in
 * one file, and the listener's calls are posted to the Runtime instead of being made inside the
 * call that caused them. Initialize has to come first, and its posted job has to run, before
 * InitiatePurchase accepts anything. The file is the only record of held purchases and is read
 * anew for each change. Each posted job compares listener_ with the listener it was made for, so a
 * replaced or forgotten one hears nothing more.
 */
#include "platform/billing/store_billing.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/billing/atomic_file.h"
#include "platform/crypto/random_id.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

constexpr const char* kTokenMark = "ldstore:";

}  // namespace

// The match is exact and case-sensitive; for an unknown word outcome keeps what it had.
bool LocalStoreBilling::OutcomeOf(const std::string& word, Outcome& outcome) {
  static const std::pair<const char*, Outcome> kWords[] = {
      {"bought", Outcome::Bought}, {"cancelled", Outcome::Cancelled}, {"pending", Outcome::Pending},
      {"failed", Outcome::Failed}, {"owned", Outcome::AlreadyOwned},  {"lost", Outcome::LostAfterPayment},
  };
  for (const auto& [w, o] : kWords) {
    if (word == w) {
      outcome = o;
      return true;
    }
  }
  return false;
}

LocalStoreBilling::LocalStoreBilling(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path LocalStoreBilling::File() const {
  // Worked out on each call, so a SetFolder takes effect at the next read or write. When both
  // folders are empty the path is empty: Held then gives nothing and WriteHeld does nothing.
  const std::filesystem::path folder = folder_.empty() ? Runtime::Instance().persistentDataPath() : folder_;
  return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::vector<StorePurchase> LocalStoreBilling::Held() const {
  std::vector<StorePurchase> held;
  const std::filesystem::path file = File();
  if (file.empty()) return held;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The false turns parse exceptions off: a missing, empty or damaged file gives a discarded
  // value, which is no array, and so counts as nothing held.
  const nlohmann::json list = nlohmann::json::parse(text.str(), nullptr, false);
  if (!list.is_array()) return held;
  for (const nlohmann::json& entry : list) {
    // value() throws on anything but an object, so the type is checked first. An entry without a
    // text token is passed over, since Drop could not find it by token.
    if (!entry.is_object() || !entry.value("token", nlohmann::json()).is_string()) continue;
    held.push_back({entry.value("product", std::string()), entry.value("token", std::string()),
                    entry.value("receipt", std::string())});
  }
  return held;
}

void LocalStoreBilling::WriteHeld(const std::vector<StorePurchase>& held) const {
  const std::filesystem::path file = File();
  if (file.empty()) return;
  // Starting from an explicit array makes an empty list come out as [] rather than null.
  nlohmann::json list = nlohmann::json::array();
  for (const StorePurchase& p : held)
    list.push_back({{"product", p.productId}, {"token", p.token}, {"receipt", p.receipt}});
  if (Result<void> written = WriteFileAtomically(file, list.dump()); !written)
    Debug::LogError("LocalStoreBilling: " + written.error());
}

void LocalStoreBilling::Hold(const StorePurchase& purchase) {
  std::vector<StorePurchase> held = Held();
  held.push_back(purchase);
  WriteHeld(held);
}

// An unknown token removes nothing, and the same list is written back.
void LocalStoreBilling::Drop(const std::string& token) {
  std::vector<StorePurchase> held = Held();
  std::erase_if(held, [&](const StorePurchase& p) { return p.token == token; });
  WriteHeld(held);
}

void LocalStoreBilling::Initialize(std::vector<std::string> productIds, StoreListener* listener) {
  products_ = std::move(productIds);
  listener_ = listener;
  ready_ = false;
  // The flag is copied and cleared here, so it fails exactly this set-up and the one after it
  // works again.
  const bool fail = failSetUp_;
  failSetUp_ = false;
  Runtime::Instance().Post([this, listener, fail] {
    if (listener_ != listener || !listener) return;
    if (fail) {
      listener->OnInitializeFailed("the store is not available");
      return;
    }
    // Set before the call, so the listener may already start a purchase from within OnInitialized.
    ready_ = true;
    listener->OnInitialized();
    // What an earlier purchase left held comes again, whichever product it was.
    for (const StorePurchase& purchase : Held()) {
      // The listener may have been forgotten or replaced while it handled the previous purchase.
      // The loop runs over a copy of the list, so a Drop inside Deliver does not disturb it.
      if (listener_ != listener) return;
      Deliver(purchase);
    }
  });
}

void LocalStoreBilling::Deliver(const StorePurchase& purchase) {
  if (!listener_) return;
  if (listener_->ProcessPurchase(purchase) == StoreListener::Processing::Complete) Drop(purchase.token);
}

bool LocalStoreBilling::InitiatePurchase(const std::string& productId) {
  // Checked before the outcome queue is touched: a refused call uses up no chosen outcome.
  if (!ready_ || !listener_ || std::find(products_.begin(), products_.end(), productId) == products_.end())
    return false;
  Outcome outcome = Outcome::Bought;
  if (!outcomes_.empty()) {
    outcome = outcomes_.front();
    outcomes_.pop_front();
  }
  StoreListener* listener = listener_;
  // Writes the purchase to the file before any report is posted, so it is still held if the app
  // ends before the listener hears of it.
  auto charge = [&] {
    ++charges_;
    const std::string token = std::string(kTokenMark) + productId + ":" + crypto::NewRandomId();
    StorePurchase purchase{productId, token,
                           nlohmann::json{{"Store", "LocalStore"},
                                          {"TransactionID", token},
                                          {"Payload", {{"purchaseToken", token}, {"productId", productId}}}}
                               .dump()};
    Hold(purchase);
    return purchase;
  };
  // Copies everything it needs, because the posted job runs after InitiatePurchase has returned.
  auto fail = [this, listener, productId](std::string reason) {
    Runtime::Instance().Post([this, listener, productId, reason] {
      if (listener_ == listener && listener) listener->OnPurchaseFailed(productId, reason);
    });
  };
  switch (outcome) {
    case Outcome::Bought: {
      StorePurchase purchase = charge();
      Runtime::Instance().Post([this, listener, purchase] {
        if (listener_ == listener) Deliver(purchase);
      });
      break;
    }
    case Outcome::Cancelled:
      fail("UserCancelled");
      break;
    case Outcome::Failed:
      fail("PurchasingUnavailable");
      break;
    case Outcome::Pending:
    case Outcome::LostAfterPayment:
      // Both cases charge and hold the purchase, then report a failure; they differ only in the
      // reason. The purchase reaches ProcessPurchase at the next set-up.
      charge();
      fail(outcome == Outcome::Pending ? "Pending" : "Unknown");
      break;
    case Outcome::AlreadyOwned: {
      std::vector<StorePurchase> held = Held();
      auto owned =
          std::find_if(held.begin(), held.end(), [&](const StorePurchase& p) { return p.productId == productId; });
      // With nothing held for the product there is nothing to report again, so the listener hears
      // a failure instead.
      if (owned == held.end()) {
        fail("DuplicateTransaction");
        break;
      }
      StorePurchase purchase = *owned;
      Runtime::Instance().Post([this, listener, purchase] {
        if (listener_ == listener) Deliver(purchase);
      });
      break;
    }
  }
  // True says only that the purchase started; a failing outcome returns it too and reports through
  // the listener.
  return true;
}

void LocalStoreBilling::ConfirmPendingPurchase(const std::string& token) { Drop(token); }

void LocalStoreBilling::ForgetListener(StoreListener* listener) {
  // Another listener's farewell is ignored, so an old owner that goes late does not cut off the
  // one that replaced it.
  if (listener_ == listener) {
    listener_ = nullptr;
    ready_ = false;
  }
}

}  // namespace platform
