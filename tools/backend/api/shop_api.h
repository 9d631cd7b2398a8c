#pragma once

#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backend/pages/web_page_templates.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/item_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// Search, coin products and payment, the item shop, coin and energy history, rewarded ads, the
// world lists with world creation and tags, and writer registration with income and payouts.
// Everything the client shows again is kept in memory: purchases, ad views and payout requests
// here, the worlds and the bought items in the stores the other route groups read too. Guests read
// the world lists, the searches and the shop's lists; every other route needs a signed-in user.
class ShopApi {
 public:
  ShopApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  // Ads to watch before the ad-removal reward may be taken, and before a comment colour is given for ads.
  static constexpr int kAdRemovalKey = 4101;
  static constexpr int kAdsForReward = 3;
  static constexpr int kAdsForColour = 5;
  // The smallest and the largest payout a writer may ask for in one request.
  static constexpr int kMinimumWithdraw = 15000;
  static constexpr int kMaximumWithdraw = 2000000;
  // `charge_type` of an energy charge in the history.
  static constexpr int kEnergyChargeType = ItemStore::kEnergyCharge;
  // The sample writer's contact e-mail: a registration with it is refused as taken.
  static constexpr const char* kSampleWriterEmail = "byeolbit@lumen.kr";

 private:
  using Handler = Reply (ShopApi::*)(const RecordedRequest&, const Account&);

  // One line of the coin-use, energy-use or energy-charge history.
  using UseEntry = ItemStore::Use;
  struct ChargeEntry {
    int key = 0;
    std::string createDt;
    int coin = 0;
    int price = 0;
    std::string title;
  };
  // An order from "getorderid": paid on the payment page, then settled once, by its credit or its cancel.
  struct Order {
    int userKey = 0;
    int coinKey = 0;
    bool paid = false;
    bool settled = false;
    int chargeKey = 0;  // the credit that settled it; 0 when it was cancelled or is open
  };
  using World = WorldStore::World;
  struct WithdrawEntry {
    int price = 0;
    std::string createDt;
    // Paid out of income older than the two months listed: it no longer lowers the balance.
    bool settled = false;
  };
  struct Writer {
    std::string email;
    int bankKey = 0;
    std::string accountNo;
    std::string holder;
    int personalInfo = 0;
    std::string birth;
    int gender = 0;
    std::vector<WithdrawEntry> withdrawals;  // newest first
  };

  // Search, coin payment, item shop, history and ads (shop_api.cpp).
  Reply SearchBookList(const RecordedRequest& request, const Account& account);
  Reply SearchNickName(const RecordedRequest& request, const Account& account);
  Reply SearchTag(const RecordedRequest& request, const Account& account);
  Reply SearchTagV1(const RecordedRequest& request, const Account& account);
  Reply SearchWorld(const RecordedRequest& request, const Account& account);
  Reply WorldTagRecommendList(const RecordedRequest& request, const Account& account);
  Reply CoinList(const RecordedRequest& request, const Account& account);
  Reply OrderId(const RecordedRequest& request, const Account& account);
  Reply Purchase(const RecordedRequest& request, const Account& account);
  Reply PurchaseFail(const RecordedRequest& request, const Account& account);
  Reply VerifyReceipt(const RecordedRequest& request, const Account& account);
  // The payment page and what its links answer (shop_payment_api.cpp).
  void RegisterPayment(RouteTable& table);
  Reply PaymentPage(const RecordedRequest& request);
  Reply PaymentResult(const RecordedRequest& request);
  // Settles the order by crediting its package to its buyer; under mutex_. The charge it made.
  ChargeEntry CreditLocked(Order& order, const nlohmann::ordered_json& product);
  Reply CategoryList(const RecordedRequest& request, const Account& account);
  Reply ItemMainList(const RecordedRequest& request, const Account& account);
  Reply ItemSubList(const RecordedRequest& request, const Account& account);
  Reply ItemBuy(const RecordedRequest& request, const Account& account);
  Reply CoinChargeHistory(const RecordedRequest& request, const Account& account);
  Reply CoinUseHistory(const RecordedRequest& request, const Account& account);
  Reply EnergyUseHistory(const RecordedRequest& request, const Account& account);
  Reply SendParentMail(const RecordedRequest& request, const Account& account);
  Reply AdsWatchCount(const RecordedRequest& request, const Account& account);
  Reply AdsWatch(const RecordedRequest& request, const Account& account);

  // World lists, creation and tags (shop_world_api.cpp).
  Reply WorldList(const RecordedRequest& request, const Account* account);
  Reply WorldListRandom(const RecordedRequest& request, const Account* account);
  Reply UpdatedWorldList(const RecordedRequest& request, const Account& account);
  Reply WorldAdd(const RecordedRequest& request, const Account& account);
  Reply WorldAddV1(const RecordedRequest& request, const Account& account);
  Reply WorldListAdd(const RecordedRequest& request, const Account& account);
  Reply WorldOpen(const RecordedRequest& request, const Account& account);
  Reply WorldTitleCheck(const RecordedRequest& request, const Account& account);
  Reply WorldTagSearch(const RecordedRequest& request, const Account& account);
  Reply WorldTagList(const RecordedRequest& request, const Account& account);
  Reply MainWorldTag(const RecordedRequest& request, const Account& account);
  Reply WorldListUserKey(const RecordedRequest& request, const Account* account);

  // Writer registration, bank account and income (shop_writer_api.cpp).
  Reply WriterInsert(const RecordedRequest& request, const Account& account);
  Reply JpWriterInsert(const RecordedRequest& request, const Account& account);
  Reply BankList(const RecordedRequest& request, const Account& account);
  Reply WriterWithdraw(const RecordedRequest& request, const Account& account);
  Reply MonthlyIncome(const RecordedRequest& request, const Account& account);
  Reply MonthlyIncomeList(const RecordedRequest& request, const Account& account);
  Reply WithdrawRequestList(const RecordedRequest& request, const Account& account);
  Reply WithdrawRequest(const RecordedRequest& request, const Account& account);
  Reply BankAccountEdit(const RecordedRequest& request, const Account& account);
  Reply WriterEmailEdit(const RecordedRequest& request, const Account& account);
  Reply WriterInfo(const RecordedRequest& request, const Account& account);

  void SeedWorlds();
  // The sample reader and the sample writer have bought coins, items and energy before: more rows than one
  // page of each history holds. The writer is given coins to spend.
  void SeedHistories();
  // The sample writer was a writer from the start: their registration is on record.
  void SeedSampleWriter();
  // A world as its full record.
  static nlohmann::ordered_json WorldHomeJson(const World& world);
  Reply AddWorld(const RecordedRequest& request, const Account& account, bool withTags);
  // Which worlds a list shows: open ones, the viewer's own, and blocked ones only on request.
  bool Listed(const World& world, int viewerKey, int originalType, int blockStatus) const;
  // The writer's income entries of a month (0 this month, 1 the previous one), newest first.
  static std::vector<std::tuple<std::string, std::string, std::string, int>> IncomeOf(int userKey, int month);
  int WithdrawableLocked(int userKey, const Writer& writer) const;

  AccountStore& accounts_;
  WorldStore& worlds_;
  ItemStore& items_;
  const Deployment& deployment_;

  mutable std::mutex mutex_;
  std::map<std::string, Order> orders_;
  WebPageTemplates pages_{WebPageTemplates::DefaultFolder()};
  std::map<std::string, ChargeEntry> receipts_;  // store purchase token -> the credit it made
  int nextOrder_ = 1;
  int nextChargeKey_ = 7001;
  std::map<int, std::vector<ChargeEntry>> charges_;   // newest first
  std::map<std::tuple<int, int, int>, int> adViews_;  // (user, item, world) -> ads watched
  std::map<int, Writer> writers_;
  std::mt19937 random_{20260101};
};

}  // namespace backend
