#include "backend/api/shop_api.h"

#include <algorithm>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/search_samples.h"
#include "backend/api/shop_support.h"
#include "backend/api/world_item_table.h"
#include "backend/api/world_list_json.h"

namespace backend {
namespace {

using shop::BadField;
using shop::Fail;

// An item of the shop. Options (parent != 0) are what "item/sublist" lists under their item; an
// item without options is its own only option.
struct CatalogItem {
  int key;
  int category;
  int parent;
  const char* name;
  int coin;
  int period;  // days of use; 0 for good
  const char* image;
  const char* colour;
  int itemType;
  const char* property;
  int energy;  // energy an energy option gives
};

constexpr int kThemeItem = 1;
constexpr int kWidgetItem = 2;
constexpr int kEnergyItem = 3;
constexpr int kAdRemovalItem = 5;

constexpr CatalogItem kCatalog[] = {
    {2101, 21, 0, "밤하늘 테마", 30, 0, "shop/theme/night_sky.png", "1b2440", kThemeItem,
     R"({"key":501,"discount":0,"original_coin":30,"msg":""})", 0},
    {2102, 21, 0, "벚꽃 테마", 24, 0, "shop/theme/cherry.png", "f7c6d9", kThemeItem,
     R"({"key":502,"discount":20,"original_coin":30,"msg":"봄맞이 할인"})", 0},
    {2201, 22, 0, "출석부 위젯", 50, 0, "shop/widget/attend.png", "ffd166", kWidgetItem,
     R"({"key":601,"discount":0,"original_coin":50,"msg":""})", 0},
    {2202, 22, 0, "투표 위젯", 40, 0, "shop/widget/vote.png", "06d6a0", kWidgetItem,
     R"({"key":602,"discount":0,"original_coin":40,"msg":""})", 0},
    {3101, 31, 0, "에너지", 10, 0, "shop/energy/energy.png", "4cc9f0", kEnergyItem,
     R"({"key":0,"discount":0,"original_coin":10,"msg":"AI 이미지와 글쓰기 도우미에 쓰여요"})", 0},
    {3111, 31, 3101, "에너지 10개", 10, 0, "shop/energy/energy_10.png", "4cc9f0", kEnergyItem,
     R"({"key":701,"energy":10})", 10},
    {3112, 31, 3101, "에너지 30개", 27, 0, "shop/energy/energy_30.png", "4cc9f0", kEnergyItem,
     R"({"key":702,"energy":30})", 30},
    {4101, 41, 0, "광고 제거 (7일)", 0, 7, "shop/reward/no_ads.png", "adb5bd", kAdRemovalItem,
     R"({"key":0,"discount":0,"original_coin":0,"msg":"광고 3편을 보면 받을 수 있어요"})", 0},
};

const CatalogItem* FindItem(int key) {
  for (const CatalogItem& item : kCatalog) {
    if (item.key == key) return &item;
  }
  return nullptr;
}

bool HasOptions(int key) {
  return std::any_of(std::begin(kCatalog), std::end(kCatalog), [key](const CatalogItem& i) { return i.parent == key; });
}

api::Json ItemJson(const CatalogItem& item, bool asOption) {
  api::Json j;
  j["item_key"] = item.key;
  j["item_nm"] = item.name;
  j["coin"] = item.coin;
  if (asOption) j["period"] = item.period;
  j["thumbnail_url"] = std::string(item.image, std::string_view(item.image).size() - 4) + "_s.png";
  j["img_url"] = item.image;
  j["colour"] = item.colour;
  if (!asOption) j["item_type"] = item.itemType;
  j["property"] = item.property;
  return j;
}

struct SampleBook {
  int key;
  const char* title;
  const char* nick;
  int lv;
  const char* name;
  const char* intro;
  int readCnt;
  int favoriteCnt;
};

constexpr SampleBook kBooks[] = {
    {501, "달빛 서고", "달빛작가", 12, "달빛 서고의 비밀", "밤에만 열리는 서고에서 벌어지는 이야기", 1520, 210},
    {502, "별의 바다", "별헤는밤", 8, "별의 바다를 건너", "잃어버린 별을 찾아 떠나는 항해", 980, 133},
    {503, "달빛 서고", "달빛작가", 12, "달빛 아래 두 번째 계약", "서고지기와 마법사의 계약", 640, 77},
    {504, "검은 숲", "숲지기", 5, "검은 숲의 마녀", "숲에 들어간 사람은 돌아오지 않았다", 2210, 402},
};

struct SampleAuthor {
  const char* nick;
  const char* profile;
  int lv;
};

constexpr SampleAuthor kAuthors[] = {
    {"달빛작가", "profile/moonlight.png", 12},
    {"달빛소나타", "profile/sonata.png", 3},
    {"별헤는밤", "profile/starry.png", 8},
    {"숲지기", "profile/forest.png", 5},
};

}  // namespace

ShopApi::ShopApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items, const Deployment& deployment)
    : accounts_(accounts), worlds_(worlds), items_(items), deployment_(deployment) {
  SeedWorlds();
  SeedSampleWriter();
}

void ShopApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  // Searches and the shop's lists are public: a guest reads them as a user who owns nothing.
  const std::pair<const char*, Handler> guestRoutes[] = {
      {"searchbooklist", &ShopApi::SearchBookList},
      {"searchnicknm", &ShopApi::SearchNickName},
      {"searchtag", &ShopApi::SearchTag},
      {"searchtag_V1", &ShopApi::SearchTagV1},
      {"searchworld", &ShopApi::SearchWorld},
      {"worldtagrecommendlist", &ShopApi::WorldTagRecommendList},
      {"coinlist", &ShopApi::CoinList},
      {"item/categorylist", &ShopApi::CategoryList},
      {"item/mainlist", &ShopApi::ItemMainList},
      {"item/sublist", &ShopApi::ItemSubList},
      {"updatebworldlist", &ShopApi::UpdatedWorldList},
      {"worldtagsearch", &ShopApi::WorldTagSearch},
      {"worldtaglist", &ShopApi::WorldTagList},
      {"mainworldtagget", &ShopApi::MainWorldTag},
  };
  for (const auto& [path, method] : guestRoutes) routes.GuestToo(path, method);
  const std::pair<const char*, Handler> signedInRoutes[] = {
      {"getorderid", &ShopApi::OrderId},
      {"purchase", &ShopApi::Purchase},
      {"purchasefail", &ShopApi::PurchaseFail},
      {"verifyreceipt", &ShopApi::VerifyReceipt},
      {"item/buy", &ShopApi::ItemBuy},
      {"getcoinchargehistory", &ShopApi::CoinChargeHistory},
      {"getcoinchargeusehistory", &ShopApi::CoinUseHistory},
      {"getenergyusehistory ", &ShopApi::EnergyUseHistory},
      {"send-mail", &ShopApi::SendParentMail},
      {"ads/watchcount", &ShopApi::AdsWatchCount},
      {"ads/watch", &ShopApi::AdsWatch},
      {"worldadd", &ShopApi::WorldAdd},
      {"worldadd_V1", &ShopApi::WorldAddV1},
      {"worldlistadd", &ShopApi::WorldListAdd},
      {"worldlistadd_V1", &ShopApi::WorldListAdd},
      {"worldopen", &ShopApi::WorldOpen},
      {"worldtitlecheck", &ShopApi::WorldTitleCheck},
      {"writerinsert", &ShopApi::WriterInsert},
      {"jpwriterinsert", &ShopApi::JpWriterInsert},
      {"banklist", &ShopApi::BankList},
      {"sales/writerwithdraw", &ShopApi::WriterWithdraw},
      {"sales/monthlyIncome_V1", &ShopApi::MonthlyIncome},
      {"sales/monthlyIncomeList_V1", &ShopApi::MonthlyIncomeList},
      {"sales/withdrawrequestList", &ShopApi::WithdrawRequestList},
      {"sales/withdrawrequest", &ShopApi::WithdrawRequest},
      {"writerebankaccountedit", &ShopApi::BankAccountEdit},
      {"writeremailedit", &ShopApi::WriterEmailEdit},
      {"writerinfo", &ShopApi::WriterInfo},
  };
  for (const auto& [path, method] : signedInRoutes) routes.SignedIn(path, method);
  RegisterPayment(table);

  // The world lists have a guest form; the signed-in form also shows the viewer's own worlds.
  routes.SignedIn("worldauthlist", &ShopApi::WorldList);
  routes.Open("worldlist", &ShopApi::WorldList);
  routes.SignedIn("worldauthlist_random", &ShopApi::WorldListRandom);
  routes.Open("worldlist_random", &ShopApi::WorldListRandom);
  // Other users' profiles show their worlds to guests too; a valid token adds the viewer's own
  // hidden worlds.
  routes.AnyCaller("worldlist_user_key", &ShopApi::WorldListUserKey);
}

// ---- search -------------------------------------------------------------------------------------

namespace {

// The search text and the page, all three sent as text.
struct SearchAsk {
  std::string text;
  shop::PageAsk page;
};

std::optional<SearchAsk> SearchOf(const RecordedRequest& request) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::string text = api::TextField(request, "search");
  if (!page || !api::IsValidUtf8(text)) return std::nullopt;
  return SearchAsk{text, *page};
}

// A one-character word is refused with its own code, which the search screen tells apart.
Reply TooShort() { return Fail(search::kWordTooShort, "검색어를 두 글자 이상 입력해 주세요."); }

void Append(std::vector<api::Json>& found, std::vector<api::Json> more) {
  found.insert(found.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

Reply ShopApi::SearchBookList(const RecordedRequest& request, const Account&) {
  std::optional<SearchAsk> ask = SearchOf(request);
  if (!ask) return BadField();
  if (search::IsTooShort(ask->text)) return TooShort();
  std::vector<api::Json> found;
  for (const SampleBook& b : kBooks) {
    if (ask->text.empty() || !(shop::Contains(b.name, ask->text) || shop::Contains(b.title, ask->text))) continue;
    api::Json j;
    j["book_key"] = b.key;
    j["title"] = b.title;
    j["nick_nm"] = b.nick;
    j["lv"] = b.lv;
    j["book_nm"] = b.name;
    j["book_one_intro"] = b.intro;
    j["book_summary"] = std::string(b.intro) + ". 매주 금요일 연재.";
    j["illust_img_url"] = "book/cover/" + std::to_string(b.key) + ".png";
    j["book_status"] = 1;
    j["read_cnt"] = b.readCnt;
    j["favorite_cnt"] = b.favoriteCnt;
    j["link_url"] = "";
    j["original_type"] = 0;
    j["user_block_type"] = 0;
    j["adult_type"] = 0;
    found.push_back(std::move(j));
  }
  Append(found, search::Books(ask->text));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["booklist"] = shop::Paged(found, ask->page);
  return api::JsonReply(body);
}

Reply ShopApi::SearchNickName(const RecordedRequest& request, const Account&) {
  std::optional<SearchAsk> ask = SearchOf(request);
  if (!ask) return BadField();
  if (search::IsTooShort(ask->text)) return TooShort();
  std::vector<api::Json> found;
  auto add = [&](const std::string& nick, const std::string& profile, int lv) {
    api::Json j;
    j["nick_nm"] = nick;
    j["profile_url"] = profile;
    j["user_block_type"] = 0;
    j["lv"] = lv;
    found.push_back(std::move(j));
  };
  bool exactListed = false;
  for (const SampleAuthor& a : kAuthors) {
    if (ask->text.empty() || !shop::Contains(a.nick, ask->text)) continue;
    exactListed = exactListed || ask->text == a.nick;
    add(a.nick, a.profile, a.lv);
  }
  // Users who signed up here are found by their whole nickname.
  if (!ask->text.empty() && !exactListed) {
    if (std::optional<Account> user = accounts_.FindByNickname(ask->text))
      add(user->nickname, user->profileUrl, user->level);
  }
  Append(found, search::Writers(ask->text));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["user"] = shop::Paged(found, ask->page);
  return api::JsonReply(body);
}

Reply ShopApi::SearchTag(const RecordedRequest& request, const Account&) {
  // The older tag search carries nothing but its result.
  if (!SearchOf(request)) return BadField();
  return shop::Ok();
}

Reply ShopApi::SearchTagV1(const RecordedRequest& request, const Account&) {
  std::optional<SearchAsk> ask = SearchOf(request);
  if (!ask) return BadField();
  if (search::IsTooShort(ask->text)) return TooShort();
  std::vector<api::Json> found;
  for (const api::Json& tag : shop::SampleList("worldtaglist", "tag_list")) {
    const std::string name = tag.value("tag_nm", "");
    if (ask->text.empty() || !shop::Contains(name, ask->text)) continue;
    found.push_back({{"tag", name}, {"c_world_tag_key", tag.value("c_world_tag_key", 0)}});
  }
  Append(found, search::Tags(ask->text));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["tag"] = shop::Paged(found, ask->page);
  return api::JsonReply(body);
}

Reply ShopApi::SearchWorld(const RecordedRequest& request, const Account& account) {
  std::optional<SearchAsk> ask = SearchOf(request);
  if (!ask) return BadField();
  if (search::IsTooShort(ask->text)) return TooShort();
  std::vector<api::Json> found;
  worlds_.Locked([&](WorldStore::State& s) {
    for (auto it = s.worlds.rbegin(); it != s.worlds.rend(); ++it) {
      if (ask->text.empty() || !shop::Contains(it->title, ask->text)) continue;
      if (!it->open && it->ownerKey != account.userKey) continue;
      found.push_back(api::WorldListJson(*it));
    }
  });
  Append(found, search::Worlds(ask->text));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["title"] = shop::Paged(found, ask->page);
  return api::JsonReply(body);
}

Reply ShopApi::WorldTagRecommendList(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("worldtagrecommendlist"));
}

// ---- coins and payment --------------------------------------------------------------------------

// Orders, their payment page and their settlement: shop_payment_api.cpp.
Reply ShopApi::CoinList(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("coinlist"));
}

// ---- item shop ----------------------------------------------------------------------------------

Reply ShopApi::CategoryList(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("item/categorylist"));
}

Reply ShopApi::ItemMainList(const RecordedRequest& request, const Account&) {
  std::optional<int> category = api::IntField(request, "item_category_key");
  if (!category || *category <= 0) return BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = api::Json::array();
  // The widget packages are world items: they are sold for one world at a time.
  if (*category == worlditems::kPackageCategory) {
    for (const worlditems::Item& item : worlditems::All()) {
      if (item.itemType == worlditems::kPackageType) body["itemList"].push_back(worlditems::ShopItemJson(item));
    }
    return api::JsonReply(body);
  }
  for (const CatalogItem& item : kCatalog) {
    if (item.category == *category && item.parent == 0) body["itemList"].push_back(ItemJson(item, false));
  }
  return api::JsonReply(body);
}

Reply ShopApi::ItemSubList(const RecordedRequest& request, const Account&) {
  std::optional<int> key = api::IntField(request, "item_key");
  if (!key) return BadField();
  if (const worlditems::Item* package = worlditems::Find(*key);
      package && package->itemType == worlditems::kPackageType) {
    api::Json contents;
    contents["result"] = api::Result(result::kOk);
    contents["itemList"] = api::Json::array();
    for (const worlditems::Item* inside : worlditems::ContentsOf(*package))
      contents["itemList"].push_back(worlditems::SubItemJson(*inside));
    return api::JsonReply(contents);
  }
  const CatalogItem* item = FindItem(*key);
  if (!item || item->parent != 0) return Fail(shop::kNotExist, "없는 아이템입니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = api::Json::array();
  for (const CatalogItem& option : kCatalog) {
    if (option.parent == *key) body["itemList"].push_back(ItemJson(option, true));
  }
  if (body["itemList"].empty()) body["itemList"].push_back(ItemJson(*item, true));
  return api::JsonReply(body);
}

Reply ShopApi::ItemBuy(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = api::IntField(request, "item_key");
  if (!key) return BadField();
  const CatalogItem* item = FindItem(*key);
  // An item with options is bought through one of them.
  if (!item || HasOptions(item->key)) return Fail(shop::kNotExist, "없는 아이템입니다.");
  const bool consumable = item->energy > 0;
  std::lock_guard lock(mutex_);
  if (!consumable && items_.Owns(account.userKey, item->key)) {
    return Fail(shop::kPurchasedAlready, "이미 구매한 아이템입니다.");
  }
  if (item->itemType == kAdRemovalItem && adViews_[{account.userKey, item->key, 0}] < kAdsForReward) {
    return Fail(shop::kAdsNotWatched, "광고를 모두 시청해야 받을 수 있습니다.");
  }
  int coins = 0, energy = 0;
  bool enough = true;
  accounts_.Update(account.userKey, [&](Account& a) {
    if (a.coins < item->coin) {
      enough = false;
    } else {
      a.coins -= item->coin;
      a.energy += item->energy;
    }
    coins = a.coins;
    energy = a.energy;
  });
  if (!enough) return Fail(shop::kNotEnoughCoin, "코인이 부족합니다.");
  if (!consumable) {
    items_.Add(account.userKey, {0, item->key, item->name, item->itemType, item->coin, item->period, item->image,
                                 item->colour, item->property, shop::NowText()});
  }
  const std::string content = api::Json{{"type", item->itemType}, {"content", item->name}}.dump();
  if (item->coin > 0)
    items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, content, item->coin, 0});
  if (consumable) {
    items_.RecordUse(account.userKey, {shop::NowText(), kEnergyChargeType, item->name, item->coin, item->energy});
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["coin"] = coins;
  body["energy"] = energy;
  return api::JsonReply(body);
}

// ---- coin and energy history --------------------------------------------------------------------

Reply ShopApi::CoinChargeHistory(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  if (!page) return BadField();
  std::vector<api::Json> entries;
  {
    std::lock_guard lock(mutex_);
    for (const ChargeEntry& c : charges_[account.userKey]) {
      entries.push_back({{"create_dt", c.createDt}, {"coin", c.coin}, {"price", c.price}, {"title", c.title}});
    }
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["historyList"] = shop::Paged(entries, *page);
  return api::JsonReply(body);
}

namespace {

api::Json UseJson(const std::string& createDt, int chargeType, const std::string& content, int coin, int energy) {
  return {
      {"create_dt", createDt}, {"charge_type", chargeType}, {"content", content}, {"coin", coin}, {"energy", energy}};
}

}  // namespace

Reply ShopApi::CoinUseHistory(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::optional<int> chargeType = api::IntField(request, "charge_type");
  if (!page || !chargeType || (*chargeType != 0 && *chargeType != kEnergyChargeType)) return BadField();
  std::vector<api::Json> entries;
  {
    std::lock_guard lock(mutex_);
    for (const UseEntry& u : items_.UsesOf(account.userKey, shop::NowText())) {
      // Without a charge type this is the coin-use history; 41 asks for the energy charges.
      const bool energyCharge = u.chargeType == kEnergyChargeType;
      if (*chargeType == kEnergyChargeType ? !energyCharge : (energyCharge || u.coin == 0)) continue;
      entries.push_back(UseJson(u.createDt, u.chargeType, u.content, u.coin, u.energy));
    }
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["historyList"] = shop::Paged(entries, *page);
  return api::JsonReply(body);
}

Reply ShopApi::EnergyUseHistory(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  if (!page) return BadField();
  std::vector<api::Json> entries;
  {
    std::lock_guard lock(mutex_);
    for (const UseEntry& u : items_.UsesOf(account.userKey, shop::NowText())) {
      if (u.chargeType != kEnergyChargeType && u.energy < 0) {
        entries.push_back(UseJson(u.createDt, u.chargeType, u.content, u.coin, u.energy));
      }
    }
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["historyList"] = shop::Paged(entries, *page);
  return api::JsonReply(body);
}

Reply ShopApi::SendParentMail(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "type");
  std::optional<int> key = api::IntField(request, "key");
  if (!type || !key || *type != 1) return BadField();
  std::lock_guard lock(mutex_);
  const std::vector<ChargeEntry>& charges = charges_[account.userKey];
  if (std::none_of(charges.begin(), charges.end(), [&](const ChargeEntry& c) { return c.key == *key; })) {
    return Fail(shop::kNotExist, "결제 내역이 없습니다.");
  }
  return api::ResultReply(result::kOk, "보호자에게 메일을 보냈습니다.");
}

// ---- rewarded ads -------------------------------------------------------------------------------

namespace {

// The reward item asked about: nullopt when `item_key` is not a number, -1 when it names no
// reward item.
std::optional<int> RewardItemOf(const RecordedRequest& request) {
  std::optional<int> key = api::IntField(request, "item_key");
  if (!key) return std::nullopt;
  const CatalogItem* item = FindItem(*key);
  return item && item->itemType == kAdRemovalItem ? key : std::optional<int>(-1);
}

}  // namespace

Reply ShopApi::AdsWatchCount(const RecordedRequest& request, const Account& account) {
  std::optional<int> item = RewardItemOf(request);
  std::optional<int> world = api::IntField(request, "world_key");
  if (!item || !world || *world < 0) return BadField();
  if (*item < 0) return Fail(shop::kBadAdType, "광고 보상 아이템이 아닙니다.");
  std::lock_guard lock(mutex_);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["status"] = items_.Owns(account.userKey, *item) ? 1 : 0;
  body["view_cnt"] = adViews_[{account.userKey, *item, *world}];
  body["ad_count"] = kAdsForReward;
  return api::JsonReply(body);
}

Reply ShopApi::AdsWatch(const RecordedRequest& request, const Account& account) {
  std::optional<int> item = RewardItemOf(request);
  std::optional<int> world = api::IntField(request, "world_key");
  if (!item || !world || *world < 0) return BadField();
  if (*item < 0) return Fail(shop::kBadAdType, "광고 보상 아이템이 아닙니다.");
  std::lock_guard lock(mutex_);
  int& views = adViews_[{account.userKey, *item, *world}];
  views = std::min(views + 1, kAdsForReward);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["view_cnt"] = views;
  return api::JsonReply(body);
}

}  // namespace backend
