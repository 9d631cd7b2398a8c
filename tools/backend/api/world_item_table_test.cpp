// The world items: what the shop lists and sells for a world, over the shop and world item routes.
#include "backend/api/world_item_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/shop_api.h"
#include "backend/api/worldmanage_api.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kWorld[] = "1201";
// The same account buys for both worlds, so a difference between them comes from the world key
// alone.
constexpr char kOtherWorld[] = "1202";
constexpr int kSpringPackage = 601;  // 300 coins: neon text 7010, round frame 7018, pastel theme 7211
constexpr int kNightSkyBg = 7103;    // 50 coins

// Requests go straight to the route table in this process, without a server or port. Both APIs
// work on the same stores, so a purchase made through one can be seen through the other.
class WorldItemRoutes : public ::testing::Test {
 protected:
  WorldItemRoutes() : world_(accounts_, worlds_, items_, deployment_), shop_(accounts_, worlds_, items_, deployment_) {
    deployment_.snsauth = "world-item-test-verify-0123456789abcdef";
    deployment_.baseUrl = "http://127.0.0.1:1";
    world_.Register(routes_);
    shop_.Register(routes_);
  }

  // Returns the token that the requests of this account carry; coins is its starting balance.
  std::string SignIn(const std::string& nickname, int coins) {
    Account account;
    account.nickname = nickname;
    account.coins = coins;
    return accounts_.Seed(account);
  }

  Json Post(const std::string& path, FormFields fields, const std::string& token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    request.authorization = "Bearer " + token;
    request.fields = std::move(fields);
    return Json::parse(routes_.Dispatch(request).body, nullptr, false);
  }
  // A reply that is no object gives -1. An object must hold a result object, as the const lookup
  // has no fallback for a missing key.
  static int Err(const Json& body) { return body.is_object() ? body["result"].value("err", -1) : -1; }

  Json Buy(int itemKey, const std::string& worldKey, const std::string& token) {
    return Post("world/item/buy", {{"item_key", std::to_string(itemKey)}, {"world_key", worldKey}}, token);
  }
  std::vector<int> Bought(const std::string& worldKey, const std::string& token) {
    std::vector<int> keys;
    // Names all five item types, so that singles and packages are both asked for.
    Json list = Post("world/item/buylist", {{"item_type", "24,20,21,22,23"}, {"world_key", worldKey}}, token);
    // A reply object without an itemList reads as an empty list, because the lookup then adds a
    // null, which has nothing to loop over.
    for (const Json& item : list["itemList"]) keys.push_back(item["item_key"].get<int>());
    return keys;
  }
  // The catalogue keys a bought package's entry names, in order.
  std::vector<int> PackageKeys(int itemKey, const std::string& worldKey, const std::string& token) {
    std::vector<int> keys;
    Json list =
        Post("world/item/buylist/package", {{"item_key", std::to_string(itemKey)}, {"world_key", worldKey}}, token);
    // The property of an entry is JSON inside a string and is parsed on its own; its key is a
    // catalogue row id, not an item key.
    for (const Json& entry : list["itemList"])
      keys.push_back(Json::parse(entry["property"].get<std::string>())["key"].get<int>());
    return keys;
  }

  // Declared before the APIs that are built from them: members are constructed in this order and
  // destroyed in reverse, so the stores outlive both APIs.
  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  Deployment deployment_;
  WorldManageApi world_;
  ShopApi shop_;
  RouteTable routes_;
};

// The singles are the catalogue's paid rows: the editor buys a row by its item key at its price.
TEST(WorldItemTable, SinglesAreTheCataloguesPaidRows) {
  // The expected values are literals, so a changed catalogue row fails here. Row 18 is paid by ad
  // and so has a price of 0, and the background 2000003 counts as a widget.
  struct Case {
    int itemKey;
    int tableKey;
    int coin;
    int itemType;
    const char* name;
  } cases[] = {
      {7010, 10, 30, worlditems::kWidgetType, "네온 텍스트"},
      {7018, 18, 0, worlditems::kAdWidgetType, "둥근 액자"},
      {7103, 2000003, 50, worlditems::kWidgetType, "밤하늘 배경"},
      {7211, 1000011, 100, worlditems::kThemeType, "파스텔 테마"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemKey);
    const worlditems::Item* item = worlditems::Find(c.itemKey);
    // Has to stop the test, as the pointer is dereferenced right below.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->tableKey, c.tableKey);
    EXPECT_EQ(item->coin, c.coin);
    EXPECT_EQ(item->itemType, c.itemType);
    EXPECT_EQ(item->name, c.name);
  }
  // A free row is sold by nobody.
  EXPECT_EQ(worlditems::Find(0), nullptr);
}

// Walks from the package category to each package and on to its items, comparing what the routes
// send with the item table.
TEST_F(WorldItemRoutes, ThePackageCategoryListsPackagesWhoseItemsCarryCatalogueKeys) {
  const std::string token = SignIn("패키지구경", 0);
  Json list = Post("item/mainlist", {{"item_category_key", "22"}}, token);
  ASSERT_EQ(Err(list), 0);
  // One entry for each package in the table; adding a package there means raising this number.
  ASSERT_EQ(list["itemList"].size(), 5u);
  for (const Json& package : list["itemList"]) {
    SCOPED_TRACE(package.dump());
    EXPECT_EQ(package["item_type"], worlditems::kPackageType);
    Json contents = Post("item/sublist", {{"item_key", std::to_string(package["item_key"].get<int>())}}, token);
    ASSERT_EQ(Err(contents), 0);
    // Loading drops package rows that match no single without an error, so a package that lost all
    // its items would show up here.
    ASSERT_FALSE(contents["itemList"].empty());
    for (const Json& inside : contents["itemList"]) {
      const worlditems::Item* single = worlditems::Find(inside["item_key"].get<int>());
      ASSERT_NE(single, nullptr);
      EXPECT_EQ(Json::parse(inside["property"].get<std::string>())["key"], single->tableKey);
    }
  }
}

// A purchase is the world's: its list and its package contents follow it, a package unlocks its items there and
// nothing is sold twice; coins are checked before anything is kept.
TEST_F(WorldItemRoutes, PurchasesFollowTheWorldAndCheckCoins) {
  // 400 coins cover the single for 50 and then the package for 300, which leaves 350 and 50.
  const std::string token = SignIn("월드쇼핑", 400);
  // The steps build on each other and must stay in this order. Item 7211 costs 100 with 50 coins
  // left and is still refused with 78, not 72, so ownership is checked before coins. Package 603
  // holds just the neon text, which package 601 has already unlocked; at 25 coins it could be paid
  // for, so its refusal is about ownership too.
  struct Step {
    const char* name;
    int itemKey;
    const char* world;
    int err;
    int coinsAfter;
  } steps[] = {
      {"a single", kNightSkyBg, kWorld, 0, 350},
      {"the same single", kNightSkyBg, kWorld, 78, 350},
      {"a package", kSpringPackage, kWorld, 0, 50},
      {"a single the package holds", 7211, kWorld, 78, 50},
      {"a package holding only bought items", 603, kWorld, 78, 50},
      {"too few coins for another world", kSpringPackage, kOtherWorld, 72, 50},
      {"no such item", 999, kWorld, 1, 50},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Json reply = Buy(s.itemKey, s.world, token);
    EXPECT_EQ(Err(reply), s.err);
    // Read from the store and not from the reply, so that a refused purchase that still took coins
    // is noticed.
    EXPECT_EQ(accounts_.FindByNickname("월드쇼핑")->coins, s.coinsAfter);
    if (s.err == 0) {
      EXPECT_EQ(reply["coin"], s.coinsAfter);
    }
  }
  // The package is listed under its own key; the items it unlocked do not appear as purchases.
  EXPECT_EQ(Bought(kWorld, token), (std::vector<int>{kNightSkyBg, kSpringPackage}));
  EXPECT_TRUE(Bought(kOtherWorld, token).empty());
  // Catalogue row ids in the shop's order, although the package itself keeps item keys.
  EXPECT_EQ(PackageKeys(kSpringPackage, kWorld, token), (std::vector<int>{10, 18, 1000011}));
  EXPECT_TRUE(PackageKeys(kSpringPackage, kOtherWorld, token).empty()) << "not bought there";
}

}  // namespace
}  // namespace backend
