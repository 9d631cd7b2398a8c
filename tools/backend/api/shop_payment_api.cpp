// The coin orders of ShopApi: issued by "getorderid", paid on the web payment page, settled once by "purchase"
// (a credit) or "purchasefail" (a cancel).
#include <algorithm>
#include <optional>

#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_api.h"
#include "backend/api/shop_support.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using shop::BadField;
using shop::Fail;

constexpr std::string_view kHtml = "text/html; charset=utf-8";
// What the payment page reports for a cancel, and for a payment the card company refused.
constexpr int kPageCancelled = -1;
constexpr int kPageRefused = 40;

std::optional<api::Json> CoinProduct(int coinKey) {
  for (const api::Json& product : shop::SampleList("coinlist", "coinList")) {
    if (product.value("coin_key", 0) == coinKey) return product;
  }
  return std::nullopt;
}

// The store stand-in's purchase tokens: "ldstore:" then the product id, ":" and the purchase's own part.
constexpr std::string_view kStoreTokenMark = "ldstore:";
constexpr std::string_view kProductPrefix = "lumendeck.coin.";
constexpr int kPayCancelled = 3;
constexpr int kPayComplete = 4;

// The package a store product id names ("lumendeck.coin.3"); 0 for none.
int PackageOfProduct(std::string_view product) {
  if (!product.starts_with(kProductPrefix)) return 0;
  product.remove_prefix(kProductPrefix.size());
  if (product.empty() || product.size() > 6 || product.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  return std::stoi(std::string(product));
}

std::string QueryValue(const RecordedRequest& request, std::string_view name) {
  for (const auto& [key, value] : UrlEncodedForm::Parse(request.query))
    if (key == name) return value;
  return {};
}

}  // namespace

void ShopApi::RegisterPayment(RouteTable& table) {
  table.Add("GET", "/toss", [this](const RecordedRequest& request) { return PaymentPage(request); });
  table.Add("GET", "/toss/result", [this](const RecordedRequest& request) { return PaymentResult(request); });
}

Reply ShopApi::OrderId(const RecordedRequest& request, const Account& account) {
  std::optional<int> coinKey = api::IntField(request, "coin_key");
  if (!coinKey) return BadField();
  if (!CoinProduct(*coinKey)) return Fail(shop::kNotExist, "없는 상품입니다.");
  std::string id;
  {
    std::lock_guard lock(mutex_);
    id = "LD" + std::to_string(account.userKey) + "-" + std::to_string(nextOrder_++);
    orders_[id] = Order{account.userKey, *coinKey};
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["orderId"] = id;
  return api::JsonReply(body);
}

ShopApi::ChargeEntry ShopApi::CreditLocked(Order& order, const api::Json& product) {
  ChargeEntry charge{nextChargeKey_++, shop::NowText(), product.value("cnt", 0), product.value("price", 0),
                     product.value("title", "")};
  order.settled = true;
  order.chargeKey = charge.key;
  charges_[order.userKey].insert(charges_[order.userKey].begin(), charge);
  accounts_.Update(order.userKey, [&](Account& a) { a.coins += charge.coin; });
  return charge;
}

Reply ShopApi::Purchase(const RecordedRequest& request, const Account& account) {
  const std::string id = api::TextField(request, "orderId");
  ChargeEntry charge;
  {
    std::lock_guard lock(mutex_);
    auto order = orders_.find(id);
    if (order == orders_.end() || order->second.userKey != account.userKey || !order->second.paid) {
      return Fail(shop::kBadOrder, "유효하지 않은 주문입니다.");
    }
    if (order->second.settled) {
      // A repeat of a credited order (its answer was lost) answers that credit again; a cancelled one is refused.
      auto& charges = charges_[account.userKey];
      auto made = std::find_if(charges.begin(), charges.end(),
                               [&](const ChargeEntry& c) { return c.key == order->second.chargeKey; });
      if (order->second.chargeKey == 0 || made == charges.end())
        return Fail(shop::kBadOrder, "유효하지 않은 주문입니다.");
      charge = *made;
    } else {
      std::optional<api::Json> product = CoinProduct(order->second.coinKey);
      if (!product) return Fail(shop::kNotExist, "없는 상품입니다.");
      charge = CreditLocked(order->second, *product);
    }
  }
  int coins = 0;
  accounts_.Update(account.userKey, [&](Account& a) { coins = a.coins; });
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["coin"] = coins;
  body["coin_charge_key"] = charge.key;
  body["coin_charge_price"] = charge.price;
  return api::JsonReply(body);
}

Reply ShopApi::PurchaseFail(const RecordedRequest& request, const Account& account) {
  const std::string id = api::TextField(request, "orderId");
  std::lock_guard lock(mutex_);
  auto order = orders_.find(id);
  if (order == orders_.end() || order->second.userKey != account.userKey || order->second.settled) {
    return Fail(shop::kBadOrder, "유효하지 않은 주문입니다.");
  }
  order->second.settled = true;
  return api::ResultReply(result::kOk, "주문이 취소되었습니다.");
}

Reply ShopApi::PaymentPage(const RecordedRequest& request) {
  const std::string id = QueryValue(request, "orderId");
  std::optional<Order> order;
  {
    std::lock_guard lock(mutex_);
    if (auto found = orders_.find(id); found != orders_.end()) order = found->second;
  }
  std::optional<api::Json> product = order ? CoinProduct(order->coinKey) : std::nullopt;
  if (!order || !product || order->settled) {
    return Reply{404, pages_.Fill("not_found", {{"message", "결제할 주문을 찾을 수 없습니다."}}), std::string(kHtml)};
  }
  auto link = [&](std::string_view outcome) {
    return "/toss/result?" + UrlEncodedForm::Encode({{"orderId", id}, {"outcome", std::string(outcome)}});
  };
  return Reply{200,
               pages_.Fill("toss", {{"product", product->value("title", "")},
                                    {"price", std::to_string(product->value("price", 0))},
                                    {"order_id", id},
                                    {"pay", link("pay")},
                                    {"cancel", link("cancel")},
                                    {"fail", link("fail")}}),
               std::string(kHtml)};
}

Reply ShopApi::PaymentResult(const RecordedRequest& request) {
  const std::string id = QueryValue(request, "orderId");
  const std::string outcome = QueryValue(request, "outcome");
  auto page = [&](const std::string& message, const api::Json& result) {
    return Reply{200, pages_.Fill("toss_result", {{"message", message}, {"result", result.dump()}}),
                 std::string(kHtml)};
  };
  api::Json reply;
  if (outcome == "cancel") {
    reply["result"] = api::Result(kPageCancelled, "결제를 취소했습니다.");
    return page("결제를 취소했습니다.", reply);
  }
  if (outcome == "fail") {
    reply["result"] = api::Result(kPageRefused, "카드사에서 결제를 승인하지 않았습니다.");
    return page("결제에 실패했습니다.", reply);
  }
  bool paid = false;
  if (outcome == "pay") {
    std::lock_guard lock(mutex_);
    if (auto order = orders_.find(id); order != orders_.end() && !order->second.settled) {
      order->second.paid = true;
      paid = true;
    }
  }
  if (!paid) {
    reply["result"] = api::Result(shop::kBadOrder, "유효하지 않은 주문입니다.");
    return page("결제할 수 없는 주문입니다.", reply);
  }
  reply["result"] = api::Result(result::kOk);
  return page("결제가 완료되었습니다.", reply);
}

Reply ShopApi::VerifyReceipt(const RecordedRequest& request, const Account& account) {
  const std::string id = api::TextField(request, "orderId");
  const std::string itemId = api::TextField(request, "itemId");
  const std::string token = api::TextField(request, "token");
  if (!api::IntField(request, "os")) return BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  auto balance = [&] {
    int coins = 0;
    accounts_.Update(account.userKey, [&](Account& a) { coins = a.coins; });
    return coins;
  };
  std::lock_guard lock(mutex_);
  auto order = orders_.find(id);
  const bool ours = order != orders_.end() && order->second.userKey == account.userKey;
  if (token.empty()) {
    // The store purchase ended without a charge: its order closes.
    if (ours && !order->second.settled) order->second.settled = true;
    body["payStatus"] = kPayCancelled;
    body["coin"] = balance();
    return api::JsonReply(body);
  }
  const int package = PackageOfProduct(itemId);
  std::optional<api::Json> product = package ? CoinProduct(package) : std::nullopt;
  if (!token.starts_with(kStoreTokenMark) || token.find(itemId, kStoreTokenMark.size()) != kStoreTokenMark.size() ||
      !product || (ours && order->second.coinKey != package)) {
    return Fail(shop::kBadReceipt, "영수증을 확인할 수 없습니다.");
  }
  if (auto credited = receipts_.find(token); credited != receipts_.end()) {
    // Reported again (its answer was lost, or the app restarted): the credit it made, not another.
    body["payStatus"] = kPayComplete;
    body["coin"] = balance();
    body["coin_charge_price"] = credited->second.price;
    return api::JsonReply(body);
  }
  // A purchase the store held from an earlier run may come without its order, or after the order closed.
  Order credit{account.userKey, package};
  ChargeEntry charge = CreditLocked(ours && !order->second.settled ? order->second : credit, *product);
  if (ours) order->second.settled = true;
  receipts_[token] = charge;
  body["payStatus"] = kPayComplete;
  body["coin"] = balance();
  body["coin_charge_price"] = charge.price;
  return api::JsonReply(body);
}

}  // namespace backend
