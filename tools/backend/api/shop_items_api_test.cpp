// The item shop's routes over HTTP: the catalogue by category, purchases and their answers, the ad reward given
// once after its ads, and the histories every purchase writes.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/api/shop_api.h"
#include "backend/api/shop_support.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
constexpr char kBuyer[] = "댓글꾸미는이";
constexpr int kBuyerCoins = 300;
constexpr int kAdFree = 1105;
constexpr int kAdFreeColour = 1151;

class ShopItemsApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account buyer;
    buyer.nickname = kBuyer;
    buyer.coins = kBuyerCoins;
    token_ = backend_->SeedAccount(buyer);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    client_.reset();
    backend_->Stop();
  }
  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    return Json::parse(result->body, nullptr, false);
  }
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  Json Buy(int itemKey) { return Post("item/buy", {{"item_key", std::to_string(itemKey)}}, token_); }
  std::vector<int> Types(const std::string& categories) {
    std::vector<int> types;
    const Json list = Post("item/mainlist", {{"item_category_key", categories}}, "");
    EXPECT_EQ(Err(list), result::kOk) << list.dump();
    for (const Json& item : list["itemList"]) types.push_back(item.value("item_type", -1));
    return types;
  }
  int HistoryTotal(const std::string& path, const FormFields& fields) {
    return Post(path, fields, token_)["historyList"].value("total", -1);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string token_;
};

TEST_F(ShopItemsApiTest, CategoriesListTheItemsOfTheirKinds) {
  const Json categories = Post("item/categorylist", {}, "")["categoryList"];
  ASSERT_GE(categories.size(), 3u);
  EXPECT_EQ(categories[0].value("item_category_key", 0), 1);
  EXPECT_EQ(categories[1]["sub_category_list"].size(), 2u);
  EXPECT_EQ(categories[2].value("category_nm", ""), "에너지");
  EXPECT_EQ(categories[2].value("item_category_key", 0), 13);

  struct Case {
    const char* categories;
    std::set<int> types;
  };
  const Case cases[] = {
      {"1", {1, 5}}, {"3", {3}}, {"4", {4}}, {"3,4", {3, 4}}, {"13", {0}},
  };
  for (const Case& c : cases) {
    const std::vector<int> types = Types(c.categories);
    EXPECT_FALSE(types.empty()) << c.categories;
    EXPECT_EQ(std::set<int>(types.begin(), types.end()), c.types) << c.categories;
  }
  EXPECT_EQ(Err(Post("item/mainlist", {{"item_category_key", "3,x"}}, "")), result::kBadField);
}

TEST_F(ShopItemsApiTest, EnergyPacksCarryTheirDiscounts) {
  const Json energy = Post("item/mainlist", {{"item_category_key", "13"}}, "")["itemList"];
  ASSERT_EQ(energy.size(), 1u);
  const Json packs = Post("item/sublist", {{"item_key", std::to_string(energy[0].value("item_key", 0))}}, "");
  ASSERT_GE(packs["itemList"].size(), 2u);
  for (const Json& pack : packs["itemList"]) {
    const Json property = Json::parse(pack.value("property", ""), nullptr, false);
    ASSERT_TRUE(property.is_object()) << pack.dump();
    EXPECT_TRUE(property.contains("discount")) << pack.dump();
  }
}

TEST_F(ShopItemsApiTest, PurchasesAnswerByWhatTheyMeet) {
  struct Case {
    const char* what;
    int itemKey;
    int err;
  };
  const Case cases[] = {
      {"a colour option", 1111, result::kOk},
      {"the same colour while held", 1111, shop::kPurchasedAlready},
      {"a colour by its item, not an option", 1101, shop::kNotExist},
      {"a heart", 3101, result::kOk},
      {"the same heart again", 3101, result::kOk},
      {"more coins than are left", 3103, shop::kNotEnoughCoin},
      {"the ad colour before its ads", kAdFreeColour, shop::kAdsNotWatched},
      {"no such item", 999999, shop::kNotExist},
  };
  for (const Case& c : cases) EXPECT_EQ(Err(Buy(c.itemKey)), c.err) << c.what;
  EXPECT_EQ(backend_->FindAccount(kBuyer)->coins, kBuyerCoins - 100 - 50 - 50);
}

TEST_F(ShopItemsApiTest, TheAdColourIsGivenOnceAfterItsAds) {
  const FormFields ask{{"item_key", std::to_string(kAdFree)}, {"world_key", "0"}};
  for (int i = 0; i < ShopApi::kAdsForColour; ++i) ASSERT_EQ(Err(Post("ads/watch", ask, token_)), result::kOk);
  EXPECT_EQ(Post("ads/watchcount", ask, token_).value("status", -1), 0);
  EXPECT_EQ(Err(Buy(kAdFreeColour)), result::kOk);
  EXPECT_EQ(Post("ads/watchcount", ask, token_).value("status", -1), 1);
  EXPECT_EQ(Err(Buy(1152)), shop::kPurchasedAlready);
  EXPECT_EQ(backend_->FindAccount(kBuyer)->coins, kBuyerCoins);
}

// The photo card maker's designs: the ad design is won after one ad, the others are bought at their prices; both
// kinds are listed under their own item type as the maker asks for them, and neither is had twice.
TEST_F(ShopItemsApiTest, PhotoCardDesignsAreWonByAnAdOrBoughtAndListedUnderTheirTypes) {
  auto listed = [&](const char* type) {
    std::set<int> keys;
    const Json list = Post("item/buylist", {{"item_type", type}}, token_);
    for (const Json& item : list["itemList"]) keys.insert(item.value("item_key", 0));
    return keys;
  };
  const std::set<int> adsBefore = listed("17"), paidBefore = listed("18");
  const FormFields ask{{"item_key", "5002"}, {"world_key", "0"}};
  EXPECT_EQ(Post("ads/watchcount", ask, token_).value("ad_count", -1), 1);
  struct Case {
    const char* what;
    int itemKey;
    int err;
  };
  const Case before[] = {
      {"the ad design before its ad", 5002, shop::kAdsNotWatched},
      {"a design at 50 coins", 5004, result::kOk},
      {"the same design again", 5004, shop::kPurchasedAlready},
      {"a design at 80 coins", 5005, result::kOk},
  };
  for (const Case& c : before) EXPECT_EQ(Err(Buy(c.itemKey)), c.err) << c.what;
  ASSERT_EQ(Err(Post("ads/watch", ask, token_)), result::kOk);
  EXPECT_EQ(Err(Buy(5002)), result::kOk);
  EXPECT_EQ(Err(Buy(5002)), shop::kPurchasedAlready);
  EXPECT_EQ(backend_->FindAccount(kBuyer)->coins, kBuyerCoins - 50 - 80);

  std::set<int> ads = adsBefore, paid = paidBefore;
  ads.insert(5002);
  paid.insert({5004, 5005});
  EXPECT_EQ(listed("17"), ads);
  EXPECT_EQ(listed("18"), paid);
  // Too few coins leaves the design unsold.
  Account poor;
  poor.nickname = "동전없는이";
  poor.coins = 40;
  const std::string poorToken = backend_->SeedAccount(poor);
  EXPECT_EQ(Err(Post("item/buy", {{"item_key", "5004"}}, poorToken)), shop::kNotEnoughCoin);
  EXPECT_EQ(backend_->FindAccount("동전없는이")->coins, 40);
}

TEST_F(ShopItemsApiTest, EveryPurchaseIsInTheHistories) {
  // The coin-use history is asked without a charge type, as the client asks it.
  const FormFields coinUses{{"page", "1"}, {"paginate", "50"}};
  const FormFields energyCharges{{"page", "1"}, {"paginate", "30"}, {"charge_type", "41"}};
  const int usesBefore = HistoryTotal("getcoinchargeusehistory", coinUses);
  const int chargesBefore = HistoryTotal("getcoinchargeusehistory", energyCharges);
  ASSERT_EQ(Err(Buy(3101)), result::kOk);
  ASSERT_EQ(Err(Buy(1311)), result::kOk);
  EXPECT_EQ(HistoryTotal("getcoinchargeusehistory", coinUses), usesBefore + 2);
  EXPECT_EQ(HistoryTotal("getcoinchargeusehistory", energyCharges), chargesBefore + 1);
}

TEST_F(ShopItemsApiTest, TheSampleWritersHistoriesRunPastOnePage) {
  const Json login =
      Post("login2", {{"snstype", "2"}, {"snsid", "naver-sample-user"}, {"ctype", "0"}, {"snsauth", kVerifyKey}}, "");
  token_ = login.value("access_token", "");
  ASSERT_FALSE(token_.empty()) << login.dump();
  EXPECT_GT(HistoryTotal("getcoinchargehistory", {{"page", "1"}, {"paginate", "50"}}), 50);
  EXPECT_GT(HistoryTotal("getcoinchargeusehistory", {{"page", "1"}, {"paginate", "50"}}), 50);
  EXPECT_GT(HistoryTotal("getcoinchargeusehistory", {{"page", "1"}, {"paginate", "30"}, {"charge_type", "41"}}), 30);
  EXPECT_GT(HistoryTotal("getenergyusehistory ", {{"page", "1"}, {"paginate", "30"}}), 30);
  EXPECT_GT(backend_->FindAccount(AccountStore::kSampleWriterNickname)->coins, 0);
}

}  // namespace
}  // namespace backend
