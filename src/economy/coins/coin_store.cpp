/*
 * Carries a coin purchase from order to settled receipt, and carries unsettled receipts over to
 * later runs. Pay gets an order id from the backend and then starts the store's purchase;
 * ProcessPurchase writes the receipt to an encrypted file, and Report sends it for verification.
 * Settle confirms the purchase with the store and drops the receipt only on a final answer. SetUp
 * and ResumeAfterSignIn start the store and send kept receipts again. paying_ marks a purchase the
 * user is waiting for, and decides whether a report may show popups.
 */
#include "economy/coins/coin_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/client_settings.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/ui_popup_shop_payment_complete.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/billing/atomic_file.h"
#include "platform/crypto/aes_cipher.h"
#include "platform/device/attribution.h"
#include "platform/device/device.h"
#include "platform/device/key_store.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"

namespace {

using platform::crypto::AesCipher;

}  // namespace

CoinStore::CoinStore(platform::Runtime&) {}

// The store was given a raw pointer to this listener, so it has to drop it before the object goes.
CoinStore::~CoinStore() { store_->ForgetListener(this); }

CoinStore& CoinStore::Instance() { return platform::Runtime::Instance().Part<CoinStore>(); }

// Parsing runs without exceptions, so malformed JSON gives an empty id, as does a missing or
// non-text entry. A value of "coin_{0}" with key 7 becomes "coin_7"; only the first "{0}" is
// replaced.
std::string CoinStore::ProductIdOf(const std::string& itemID, int32_t key) {
  const nlohmann::json content = nlohmann::json::parse(itemID, nullptr, false);
  if (!content.is_object()) return {};
  auto found = content.find("itemid_aos");
  if (found == content.end() || !found->is_string()) return {};
  std::string product = found->get<std::string>();
  if (const size_t at = product.find("{0}"); at != std::string::npos) product.replace(at, 3, std::to_string(key));
  return product;
}

std::filesystem::path CoinStore::Folder() const { return platform::Runtime::Instance().persistentDataPath(); }

std::vector<CoinStore::Receipt> CoinStore::KeptReceipts() const {
  std::vector<Receipt> kept;
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return kept;
  std::error_code ec;
  // No file simply means nothing was kept, so this returns without logging an error.
  if (!std::filesystem::exists(folder / kReceiptFile, ec)) return kept;
  std::ifstream in(folder / kReceiptFile, std::ios::binary);
  const std::string sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::FileKeyStore keys(folder);
  // Find is used here, not FindOrCreate: a newly made key could not open a file sealed with an
  // earlier one.
  const std::optional<std::string> key = keys.Find(kReceiptKey);
  platform::Result<std::string> text = key ? AesCipher::Open(*key, sealed) : platform::Fail("no key");
  // A missing key or a failed decryption gives a null value and bad JSON a discarded one. Neither
  // is an array, so all three reach the same error branch.
  const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!list.is_array()) {
    // Nothing is read from a damaged file; the store still holds what it did not hear confirmed.
    Debug::LogError("CoinStore: the kept receipts cannot be read");
    return kept;
  }
  for (const nlohmann::json& e : list) {
    if (!e.is_object()) continue;
    Receipt r;
    r.os = e.value("os", kOs);
    r.orderId = e.value("orderId", std::string());
    r.productId = e.value("productId", std::string());
    r.token = e.value("token", std::string());
    r.userKey = e.value("userKey", 0);
    // Receipts are matched, confirmed and forgotten by token, so an entry without one is of no
    // use.
    if (!r.token.empty()) kept.push_back(std::move(r));
  }
  return kept;
}

// Replaces the whole list each time. If sealing fails it returns before the write, and the earlier
// file stays as it was.
void CoinStore::WriteReceipts(const std::vector<Receipt>& receipts) const {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return;
  nlohmann::json list = nlohmann::json::array();
  for (const Receipt& r : receipts)
    list.push_back(
        {{"os", r.os}, {"orderId", r.orderId}, {"productId", r.productId}, {"token", r.token}, {"userKey", r.userKey}});
  platform::FileKeyStore keys(folder);
  std::string why;
  const std::optional<std::string> key = keys.FindOrCreate(kReceiptKey, &why);
  platform::Result<std::string> sealed = key ? AesCipher::Seal(*key, list.dump()) : platform::Fail(why);
  if (!sealed) {
    Debug::LogError("CoinStore: the receipts cannot be sealed (" + sealed.error() + ")");
    return;
  }
  if (platform::Result<void> written = platform::WriteFileAtomically(folder / kReceiptFile, *sealed); !written)
    Debug::LogError("CoinStore: " + written.error());
}

void CoinStore::Keep(const Receipt& receipt) {
  std::vector<Receipt> kept = KeptReceipts();
  // Any entry with the same token is replaced, so a purchase reported twice is kept once, with the
  // newer details.
  std::erase_if(kept, [&](const Receipt& r) { return r.token == receipt.token; });
  kept.push_back(receipt);
  WriteReceipts(kept);
}

void CoinStore::Forget(const std::string& token) {
  std::vector<Receipt> kept = KeptReceipts();
  const size_t before = kept.size();
  std::erase_if(kept, [&](const Receipt& r) { return r.token == token; });
  // The file is sealed and written again only if an entry was really removed.
  if (kept.size() != before) WriteReceipts(kept);
}

void CoinStore::Attach(IGame& host) {
  host_ = &host;
  // A host that lacks one of these interfaces leaves a null pointer, which is why later uses test
  // ui_ and app_.
  ui_ = dynamic_cast<IGameUI*>(&host);
  app_ = dynamic_cast<IGameApplication*>(&host);
  user_ = host.GetWorld<IWorldUser>();
}

void CoinStore::ReportKept(IGame& host) {
  // Receipts kept from an earlier run whose purchase the store no longer holds go again too.
  const int32_t userKey = user_ && user_->User() ? user_->User()->user_key : 0;
  // Only receipts of the signed-in user are sent; those of another account stay in the file until
  // that account is back. These reports are silent because nobody is waiting for them.
  for (const Receipt& r : KeptReceipts())
    if (r.userKey == userKey) host.SurrogateMono().StartRoutine(Report(r, true));
}

void CoinStore::SetUp(IGame& host, const std::string& productId) {
  Attach(host);
  productId_ = productId;
  // Cleared before Initialize so that an earlier success cannot let a purchase through while the
  // new set-up is still running.
  ready_ = false;
  if (productId.empty()) return;
  store_->Initialize({productId}, this);
  ReportKept(host);
}

void CoinStore::ResumeAfterSignIn(IGame& host) {
  // A new set-up in the middle of a payment would clear ready_ and could swap the user under it.
  if (paying_) return;
  Attach(host);
  ready_ = false;
  std::vector<std::string> products;
  if (!productId_.empty()) products.push_back(productId_);
  // The store is started even with an empty product list, since purchases left from before can
  // still be reported at set-up.
  store_->Initialize(std::move(products), this);
  ReportKept(host);
}

void CoinStore::OnInitialized() { ready_ = true; }

void CoinStore::OnInitializeFailed(const std::string& error) {
  ready_ = false;
  Debug::LogWarning("CoinStore: the store is not available: " + error);
}

void CoinStore::CoverDown() {
  paying_ = false;
  if (ui_) ui_->HideLoadingUI();
}

void CoinStore::Pay(int32_t key, int32_t count, int32_t price, std::function<void()> onDone) {
  if (!host_ || !ui_ || paying_ || ui_->IsLoadingBlockingTouch()) return;
  // Set before the routine starts, so a second tap is turned away while the order is still being
  // asked for.
  paying_ = true;
  count_ = count;
  price_ = price;
  onDone_ = std::move(onDone);
  ui_->ShowLoadingUI(true, true);
  host_->SurrogateMono().StartRoutine(OrderAndBuy(key));
}

platform::Routine CoinStore::OrderAndBuy(int32_t key) {
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqOrderID, key);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The old id is cleared so that a later failure report cannot name an earlier order.
    orderId_.clear();
    CoverDown();
    if (ui_) ui_->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Invalid_Order"));
    co_return;
  }
  // Stored before the purchase starts, because ProcessPurchase copies it into the receipt.
  orderId_ = answer.reply->orderId;
  // Without a product or a store set up there is nothing to buy; the cover comes down.
  if (productId_.empty() || !ready_ || !store_->InitiatePurchase(productId_)) CoverDown();
}

platform::StoreListener::Processing CoinStore::ProcessPurchase(const platform::StorePurchase& purchase) {
  Receipt receipt;
  receipt.productId = purchase.productId;
  receipt.token = purchase.token;
  // A purchase the store reports at its set-up, left from before, belongs to no order of this run.
  receipt.orderId = paying_ ? orderId_ : std::string();
  // A token already on file keeps its first order id. If a receipt was kept with order A and the
  // store reports it again in the next run, the id above is empty, and saving it that way would
  // erase A.
  for (const Receipt& kept : KeptReceipts())
    if (kept.token == purchase.token) receipt.orderId = kept.orderId;
  receipt.userKey = user_ && user_->User() ? user_->User()->user_key : 0;
  // Written down before the store is answered: from here on the purchase cannot be lost.
  Keep(receipt);
  if (host_) host_->SurrogateMono().StartRoutine(Report(receipt, !paying_));
  // Pending leaves the purchase open at the store until Settle confirms it, after the backend has
  // answered.
  return Processing::Pending;
}

void CoinStore::OnPurchaseFailed(const std::string& productId, const std::string&) {
  // The backend hears that the order ended without a charge; the user sees no popup.
  const std::string order = orderId_;
  CoverDown();
  ShopRequests::ReqVerifyReceipt(
      kOs, order, productId, std::string(), [](const VerifyReceipt_Ack&) {}, [](const Http_Ack_Error&) {});
}

// The receipt is taken by value because the routine outlives its caller; ReportKept passes
// elements of a temporary list.
platform::Routine CoinStore::Report(Receipt receipt, bool silent) {
  // The same purchase can come from the kept file and from the store's set-up at once; the second
  // report ends here.
  if (std::find(reporting_.begin(), reporting_.end(), receipt.token) != reporting_.end()) co_return;
  reporting_.push_back(receipt.token);
  // The store's callback returns first.
  co_await platform::NextFrame();
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqVerifyReceipt, receipt.os,
                                                               receipt.orderId, receipt.productId, receipt.token);
  // Removed before the outcome is examined, so a report that got no answer can be tried again.
  std::erase(reporting_, receipt.token);
  if (!answer.ok()) {
    // No answer: the receipt stays, and the store keeps the purchase held, for the next report.
    if (!silent) CoverDown();
    co_return;
  }
  Settle(receipt, *answer.reply, silent);
}

void CoinStore::Settle(const Receipt& receipt, const VerifyReceipt_Ack& ack, bool silent) {
  // An error code is final as well. Only a reply without error whose status is neither cancelled
  // nor complete leaves the receipt for a later report.
  const bool settled = ack.result.err != 0 || ack.payStatus == kPayCancelled || ack.payStatus == kPayComplete;
  if (settled) {
    // Confirmed before it is forgotten: if the app stops between the two, the receipt is still on
    // file and is reported again.
    store_->ConfirmPendingPurchase(receipt.token);
    Forget(receipt.token);
  }
  // Runs before the silent check, so a purchase recovered in the background still updates the
  // coins shown.
  if (ack.result.err == 0 && ack.payStatus == kPayComplete && user_) user_->SetCoin(ack.coin);
  if (silent) return;
  CoverDown();
  if (ack.result.err != 0) {
    OpenOrderErrorPopup(ui_, app_);
    return;
  }
  if (ack.payStatus == kPayCancelled) {
    if (ui_) ui_->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Cancel_Order"));
    return;
  }
  // An undecided payment takes the cover down but opens no popup, and its receipt stays on file.
  if (ack.payStatus != kPayComplete) return;
  LogCoinEvent("shop_coin_buy", true, user_, app_, count_, price_);
  auto* popup = ui_ ? ui_->ShowUI<UI::UI_Popup_Shop_Payment_Complete>() : nullptr;
  if (!popup) return;
  popup->SetData(ack.coin, ack.coin_charge_price);
  std::function<void()> done = std::move(onDone_);
  IGameUI* ui = ui_;
  popup->onClose = [ui, done] {
    ui->DestroyUI<UI::UI_Popup_Shop_Payment_Complete>();
    if (done) done();
  };
}

void CoinStore::LogCoinEvent(const std::string& name, bool attributed, IWorldUser* user, IGameApplication* app,
                             int32_t count, int32_t price) {
  const std::string nick = user ? user->NickNameForTracking() : std::string();
  const std::string inflow = app ? app->InflowRoute() : std::string();
  // A count of 100 gives "coin_100".
  const std::string coinName = platform::text::Format("coin_{0}", count);
  // The price with the currency word, where the original text had lost its characters.
  const std::string coinPrice = std::to_string(price) + TxtMgr::Get("Currency");
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(name, {{"user", nick}, {"coin_name", coinName}, {"coin_price", coinPrice}, {"fm_from", inflow}});
  // The first log always happens; the attribution log gets the same fields only when the caller
  // asks for it.
  if (attributed)
    agent.attribution().LogEvent(
        name, {{"user", nick}, {"coin_name", coinName}, {"coin_price", coinPrice}, {"fm_from", inflow}});
}

void CoinStore::OpenOrderErrorPopup(IGameUI* ui, IGameApplication* app) {
  if (!ui) return;
  ui->HideLoadingUI();
  // Copied into the callback, which runs after this function has returned. With no address set,
  // Yes opens nothing.
  const std::string contact = app ? app->Settings().supportChannelUrl : std::string();
  ui->OpenPopupYesOrNo(TxtMgr::Get("Alert_Order_Error_Title"), TxtMgr::Get("Alert_Order_Error_Desc"),
                       TxtMgr::Get("Setting_KakaoRequest"), TxtMgr::Get("Popup_cancel"), [contact](UI::ePopupResult r) {
                         if (r == UI::ePopupResult::Yes && !contact.empty())
                           platform::Runtime::Instance().device().OpenURL(contact);
                       });
}
