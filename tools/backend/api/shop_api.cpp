/*
 * Answers the routes for searching, for browsing and buying in the shop, for coin and energy
 * histories and for rewarded ads, using built-in tables, sample replies and the stores it is
 * given. The constructor fills in sample data, and Register ties the paths to their handlers. A
 * handler checks its fields first, then reads or changes state, and replies with JSON that carries
 * a result code. Charges and ad views are shared between requests, so the handlers here touch them
 * under mutex_. AdsWatch has to count enough views before ItemBuy gives out an item earned by ads,
 * and the histories later show what ItemBuy recorded.
 */
#include "backend/api/shop_api.h"

#include <algorithm>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/search_samples.h"
#include "backend/api/service_support.h"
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
  // Options go one level deep: "item/sublist" refuses the key of an option, so options of an
  // option could not be listed.
  int parent;
  const char* name;
  int coin;
  int period;  // days of use; 0 for good
  // Has to end in a suffix of four characters such as ".png", because ItemJson cuts that many off
  // to form the thumbnail's path.
  const char* image;
  const char* colour;
  int itemType;
  // JSON kept as text; it is sent as a string, not as a nested object.
  const char* property;
  int energy;  // energy an energy option gives
};

// Kinds of item, as the client numbers them.
constexpr int kNormalItem = 0;
constexpr int kCommentItem = 1;
constexpr int kHeartItem = 3;
constexpr int kEmoticonItem = 4;
// Shared by the colours earned by ads and the ad removal, so AdsFor has to tell them apart by key.
constexpr int kAdFreeItem = 5;
// Photo card designs: earned by an ad, or bought with coins.
constexpr int kPhotocardAdsItem = 17;
constexpr int kPhotocardPaidItem = 18;

// The shop's categories: comment colours, the support items under their two sub-categories, energy.
constexpr int kCommentCategory = 1;
constexpr int kHeartCategory = 3;
constexpr int kEmoticonCategory = 4;
constexpr int kEnergyCategory = 13;
constexpr int kAdRemovalCategory = 41;
// The photo card maker sells its designs itself; no shop tab lists their category.
constexpr int kPhotocardCategory = 42;
// One ad unlocks an ad design of the photo card maker.
constexpr int kAdsForPhotocard = 1;

// Keys must be unique, since FindItem returns the first match, and the lists follow the order of
// the rows. An item with options repeats the price of its first option: the main list shows that
// price, but ItemBuy sells only the options.
constexpr CatalogItem kCatalog[] = {
    // Comment colours, each sold for a period; the longer periods cost less a day.
    {1101, kCommentCategory, 0, "하늘빛", 100, 30, "shop/comment/sky.png", "a0d8ef", kCommentItem, "{}", 0},
    {1111, kCommentCategory, 1101, "하늘빛", 100, 30, "shop/comment/sky.png", "a0d8ef", kCommentItem, "{}", 0},
    {1112, kCommentCategory, 1101, "하늘빛", 200, 90, "shop/comment/sky.png", "a0d8ef", kCommentItem, "{}", 0},
    {1102, kCommentCategory, 0, "벚꽃빛", 30, 7, "shop/comment/cherry.png", "f7c6d9", kCommentItem, "{}", 0},
    {1121, kCommentCategory, 1102, "벚꽃빛", 30, 7, "shop/comment/cherry.png", "f7c6d9", kCommentItem, "{}", 0},
    {1122, kCommentCategory, 1102, "벚꽃빛", 100, 30, "shop/comment/cherry.png", "f7c6d9", kCommentItem, "{}", 0},
    {1103, kCommentCategory, 0, "새싹빛", 100, 30, "shop/comment/sprout.png", "c5e1a5", kCommentItem, "{}", 0},
    {1131, kCommentCategory, 1103, "새싹빛", 100, 30, "shop/comment/sprout.png", "c5e1a5", kCommentItem, "{}", 0},
    // The colour earned by watching ads: one of its colours, for a day, once.
    {1105, kCommentCategory, 0, "광고 보고 받는 댓글 색", 0, 1, "shop/comment/free.png", "ffffff", kAdFreeItem,
     R"({"msg":"광고를 모두 보면 받을 수 있어요"})", 0},
    {1151, kCommentCategory, 1105, "보랏빛", 0, 1, "shop/comment/violet.png", "b39ddb", kAdFreeItem, "{}", 0},
    {1152, kCommentCategory, 1105, "민트빛", 0, 1, "shop/comment/mint.png", "a7ffeb", kAdFreeItem, "{}", 0},
    {1153, kCommentCategory, 1105, "햇살빛", 0, 1, "shop/comment/sunny.png", "fff59d", kAdFreeItem, "{}", 0},
    // Support items, given to writers on the support screen.
    {3101, kHeartCategory, 0, "하트 5개", 50, 0, "shop/support/heart_5.png", "", kHeartItem, "{}", 0},
    {3102, kHeartCategory, 0, "하트 30개", 300, 0, "shop/support/heart_30.png", "", kHeartItem, "{}", 0},
    {3103, kHeartCategory, 0, "하트 100개", 1000, 0, "shop/support/heart_100.png", "", kHeartItem, "{}", 0},
    {4201, kEmoticonCategory, 0, "힘내요 이모티콘", 30, 0, "shop/support/cheer.png", "", kEmoticonItem,
     R"({"desc":"오늘도 힘내세요!"})", 0},
    {4202, kEmoticonCategory, 0, "박수 이모티콘", 30, 0, "shop/support/clap.png", "", kEmoticonItem,
     R"({"desc":"다음 화도 기다릴게요 👏"})", 0},
    {4203, kEmoticonCategory, 0, "꽃다발 이모티콘", 50, 0, "shop/support/flowers.png", "", kEmoticonItem, "{}", 0},
    // The ad removal the world screens offer for watched ads; no shop tab lists its category.
    {4101, kAdRemovalCategory, 0, "광고 제거 (7일)", 0, 7, "shop/reward/no_ads.png", "adb5bd", kAdFreeItem,
     R"({"key":0,"discount":0,"original_coin":0,"msg":"광고 3편을 보면 받을 수 있어요"})", 0},
    // Energy: the energy item's options are its packs.
    {1301, kEnergyCategory, 0, "에너지", 10, 0, "shop/energy/energy.png", "4cc9f0", kNormalItem, "{}", 0},
    {1311, kEnergyCategory, 1301, "에너지 10개", 10, 0, "shop/energy/energy_10.png", "4cc9f0", kNormalItem,
     R"({"discount":0})", 10},
    {1312, kEnergyCategory, 1301, "에너지 30개", 27, 0, "shop/energy/energy_30.png", "4cc9f0", kNormalItem,
     R"({"discount":10})", 30},
    {1313, kEnergyCategory, 1301, "에너지 100개", 85, 0, "shop/energy/energy_100.png", "4cc9f0", kNormalItem,
     R"({"discount":15})", 100},
    // The photo card designs that are not free, as the photo card table names them.
    {5002, kPhotocardCategory, 0, "포토카드 디자인 - 여름 바다 편지", 0, 0, "item/photocard_summer_sea.png", "",
     kPhotocardAdsItem, "{}", 0},
    {5003, kPhotocardCategory, 0, "포토카드 디자인 - 낙엽 위의 고양이", 30, 0, "item/photocard_autumn_cat.png", "",
     kPhotocardPaidItem, "{}", 0},
    {5004, kPhotocardCategory, 0, "포토카드 디자인 - 첫눈 오는 골목", 50, 0, "item/photocard_first_snow.png", "",
     kPhotocardPaidItem, "{}", 0},
    {5005, kPhotocardCategory, 0, "포토카드 디자인 - 별빛 서재", 80, 0, "item/photocard_star_library.png", "",
     kPhotocardPaidItem, "{}", 0},
};

// The pointer leads into the constant table, so it stays valid after the call; null means that no
// row has the key.
const CatalogItem* FindItem(int key) {
  for (const CatalogItem& item : kCatalog) {
    if (item.key == key) return &item;
  }
  return nullptr;
}

// Whether the item is given for watched ads rather than sold.
bool EarnedByAds(const CatalogItem& item) { return item.itemType == kAdFreeItem || item.itemType == kPhotocardAdsItem; }

// Ads to watch before the reward item is given.
int AdsFor(int rewardKey) {
  // Asked before the item type, because the ad removal has the same type as the colours but a
  // count of its own.
  if (rewardKey == ShopApi::kAdRemovalKey) return ShopApi::kAdsForReward;
  const CatalogItem* item = FindItem(rewardKey);
  // Whatever is not a photo card design gets the colours' count, even a key that is not in the
  // catalog, so callers have to make sure first that the key is a reward item.
  return item && item->itemType == kPhotocardAdsItem ? kAdsForPhotocard : ShopApi::kAdsForColour;
}

// Whether the user got the ad reward item `family` (or one of its colours) already: it is given once.
bool OwnsReward(const ItemStore& items, int userKey, int family) {
  for (const CatalogItem& item : kCatalog) {
    // For family 1105, owning the colour 1152 is enough, as its parent is 1105; the other colours
    // of the family are then refused as well.
    const bool ofFamily = item.key == family || item.parent == family;
    if (ofFamily && EarnedByAds(item) && items.Owns(userKey, item.key)) return true;
  }
  return false;
}

bool HasOptions(int key) {
  return std::any_of(std::begin(kCatalog), std::end(kCatalog), [key](const CatalogItem& i) { return i.parent == key; });
}

// Both shop lists use this one record. They differ in two fields: an option carries its period, a
// main item its item_type.
api::Json ItemJson(const CatalogItem& item, bool asOption) {
  api::Json j;
  j["item_key"] = item.key;
  j["item_nm"] = item.name;
  j["coin"] = item.coin;
  if (asOption) j["period"] = item.period;
  // The thumbnail sits beside the image: "shop/comment/sky.png" loses its last four characters and
  // becomes "shop/comment/sky_s.png".
  j["thumbnail_url"] = std::string(item.image, std::string_view(item.image).size() - 4) + "_s.png";
  j["img_url"] = item.image;
  j["colour"] = item.colour;
  if (!asOption) j["item_type"] = item.itemType;
  j["property"] = item.property;
  return j;
}

// A search is matched against title and name only; the other fields just fill the reply, and the
// key also forms the path of the cover.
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
  // The histories come last because SeedHistories looks its owners up by nickname and passes over
  // one without an account, so accounts have to exist before it runs.
  SeedWorlds();
  SeedSampleWriter();
  SeedHistories();
}

// Runs from the constructor, before Register has handed out any handler, so charges_ is filled
// without taking mutex_.
void ShopApi::SeedHistories() {
  constexpr int kCharges = 60;
  constexpr int kSpendings = 60;
  constexpr int kEnergyRows = 35;
  constexpr int kWriterCoins = 1000;
  const char* const owners[] = {"루멘독자", AccountStore::kSampleWriterNickname};
  for (const char* nickname : owners) {
    const std::optional<Account> owner = accounts_.FindByNickname(nickname);
    if (!owner) continue;
    const int user = owner->userKey;
    accounts_.Update(user, [](Account& a) {
      // Only a balance of zero is raised; coins the account already has are kept.
      if (a.coins == 0) a.coins = kWriterCoins;
    });
    // Oldest first, so that each list reads newest first; a day apart, going back from last month.
    std::vector<ChargeEntry>& charges = charges_[user];
    // Rows 0 to 27 pass 2 as the month argument, rows 28 to 55 pass 1 and rows 56 to 59 pass 0.
    // The day runs from 1 to 28 each time, so it exists in every month, February included.
    for (int i = 0; i < kCharges; ++i) {
      // Cycles through 100, 200 and 300 coins; at 11 per coin the prices are 1100, 2200 and 3300.
      const int coin = (i % 3 + 1) * 100;
      // Every fifth charge has no title: the client names it by its coins.
      const std::string title = i % 5 == 0 ? "" : "코인 " + std::to_string(coin) + "개";
      // Each later row goes in at the front, which leaves the newest charge first in the list and
      // with the highest key. CoinChargeHistory relies on this, as it does not sort.
      charges.insert(charges.begin(), {nextChargeKey_++, shop::MonthDayText(2 - i / 28, i % 28 + 1, "10:00:00"), coin,
                                       coin * 11, title});
    }
    for (int i = 0; i < kSpendings; ++i) {
      const std::string date = shop::MonthDayText(2 - i / 28, i % 28 + 1, "12:30:00");
      // Rows 3, 7, 11 and so on carry a plain text and cost 0 coins, the others a JSON text and
      // 100 coins, so the history holds both forms of content.
      const std::string content =
          i % 4 == 3 ? std::string("hair_front") : api::Json{{"type", "4"}, {"content", "하늘빛"}}.dump();
      items_.RecordUse(user, {date, ItemStore::kSpending, content, i % 4 == 3 ? 0 : 100, 0});
    }
    for (int i = 0; i < kEnergyRows; ++i) {
      const std::string date = shop::MonthDayText(2 - i / 28, i % 28 + 1, "15:00:00");
      // The two rows of a day land in different lists: the charge shows among the coin uses and
      // under the energy charge type, the spending of 2 energy only in EnergyUseHistory.
      items_.RecordUse(user, {date, kEnergyChargeType, "에너지 10개", 10, 10});
      items_.RecordUse(user, {date, ItemStore::kSpending, "AI 이미지 만들기", 0, -2});
    }
  }
}

// The tables pair a path with a member function, and the loops register them by who may call:
// guests too, or signed-in users only. A new route belongs in the table that matches its caller.
// Two paths may share a handler, as "worldlistadd" and "worldlistadd_V1" do.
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
  // The payment routes go to the table directly, not through the ApiRoutes helper used here.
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

// Refuses a page that cannot be read and text that is not UTF-8. Empty text passes, and the
// handlers then match none of their own rows with it.
std::optional<SearchAsk> SearchOf(const RecordedRequest& request) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::string text = api::TextField(request, "search");
  if (!page || !api::IsValidUtf8(text)) return std::nullopt;
  return SearchAsk{text, *page};
}

// A one-character word is refused with its own code, which the search screen tells apart.
Reply TooShort() { return Fail(search::kWordTooShort, "검색어를 두 글자 이상 입력해 주세요."); }

// Takes the second list by value so that its records can be moved out instead of copied.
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
  // Added before the paging, so that pages are cut from both sources as one list, with the rows of
  // the table first.
  Append(found, search::Books(ask->text));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["booklist"] = shop::Paged(found, ask->page);
  return api::JsonReply(body);
}

// Looks in three places: sample authors by part of the nickname, accounts by the whole nickname,
// then the further search samples.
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
  // Keeps a nickname from being listed twice. If the text is exactly a sample author's nickname,
  // that row is already in the list, and an account of the same name is not looked up.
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

// The request is still checked, so a bad page or text is refused as in the other searches.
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
  // The tags come from the sample reply of "worldtaglist"; each is cut down to its name and key.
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
  // The records are built inside the callback, while the store's state is at hand, so nothing
  // refers to a world once the callback has returned.
  worlds_.Locked([&](WorldStore::State& s) {
    // Walks the list from its end, so the worlds added last at the back are found first.
    for (auto it = s.worlds.rbegin(); it != s.worlds.rend(); ++it) {
      if (ask->text.empty() || !shop::Contains(it->title, ask->text)) continue;
      // A world that is not open is shown to its owner alone; for everyone else it is left out as
      // if it did not exist.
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
  // The same sample reply for every caller; neither the request nor the account changes it.
  return api::JsonReply(FixtureStore::Shared().Reply("coinlist"));
}

// ---- item shop ----------------------------------------------------------------------------------

Reply ShopApi::CategoryList(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("item/categorylist"));
}

Reply ShopApi::ItemMainList(const RecordedRequest& request, const Account&) {
  // One category, or several joined by commas (the support tab's total asks for both of its own).
  std::optional<std::vector<int>> categories = service::CommaNumbers(api::TextField(request, "item_category_key"), 1);
  // A missing or malformed list is an error, but a well-formed category that no item has just adds
  // nothing to the reply.
  if (!categories || categories->empty()) return BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = api::Json::array();
  // The reply follows the order asked for: "3,4" gives the three heart items, then the three
  // emoticons. A category named twice is listed twice.
  for (int category : *categories) {
    // The widget packages are world items: they are sold for one world at a time.
    if (category == worlditems::kPackageCategory) {
      for (const worlditems::Item& item : worlditems::All()) {
        if (item.itemType == worlditems::kPackageType) body["itemList"].push_back(worlditems::ShopItemJson(item));
      }
      continue;
    }
    for (const CatalogItem& item : kCatalog) {
      // Options are left out here; the client gets them from "item/sublist" with the key of their
      // parent.
      if (item.category == category && item.parent == 0) body["itemList"].push_back(ItemJson(item, false));
    }
  }
  return api::JsonReply(body);
}

Reply ShopApi::ItemSubList(const RecordedRequest& request, const Account&) {
  std::optional<int> key = api::IntField(request, "item_key");
  if (!key) return BadField();
  // World item packages are tried before the catalog, because they live in a table of their own
  // and their sub-list is what the package contains, not a choice of options.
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
  // The key of an option is refused just like an unknown one: 1301 can be listed, 1311 cannot.
  if (!item || item->parent != 0) return Fail(shop::kNotExist, "없는 아이템입니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = api::Json::array();
  for (const CatalogItem& option : kCatalog) {
    if (option.parent == *key) body["itemList"].push_back(ItemJson(option, true));
  }
  // Lets the client treat both kinds of item alike: 1301 lists its packs 1311, 1312 and 1313,
  // while 3101, which has no options, lists itself with its period.
  if (body["itemList"].empty()) body["itemList"].push_back(ItemJson(*item, true));
  return api::JsonReply(body);
}

// Checks come before any change: the item must be on sale, not yet owned unless it is repeatable,
// and its ads watched. Then the coins are taken, and only after that is the item stored and the
// purchase recorded, so a refused purchase leaves no trace in the inventory or the history.
Reply ShopApi::ItemBuy(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = api::IntField(request, "item_key");
  if (!key) return BadField();
  const CatalogItem* item = FindItem(*key);
  // An item with options is bought through one of them.
  if (!item || HasOptions(item->key)) return Fail(shop::kNotExist, "없는 아이템입니다.");
  // A pack is known by the energy it gives, not by its item type. It turns into energy on the
  // account at once, so it is never put among the user's items.
  const bool energyPack = item->energy > 0;
  // Support items are spent on writers, so they are sold again and again; a colour is held for its period.
  const bool repeatable = energyPack || item->itemType == kHeartItem || item->itemType == kEmoticonItem;
  // Ad views are counted for the whole family, so an option leads to its parent: 1152 gives 1105.
  // An item without a parent, such as 5002, is its own family.
  const int family = item->parent != 0 ? item->parent : item->key;
  // Held to the end, from the ownership check to the recording; otherwise two requests at the same
  // time could both find the item not owned and both get it.
  std::lock_guard lock(mutex_);
  // Ordinary items are checked by their own key, so owning 1111 does not stop the purchase of
  // 1112. Items earned by ads are checked by family as well, which limits the user to one of them.
  if (!repeatable && (items_.Owns(account.userKey, item->key) ||
                      (EarnedByAds(*item) && OwnsReward(items_, account.userKey, family)))) {
    return Fail(shop::kPurchasedAlready, "이미 구매한 아이템입니다.");
  }
  // Only views counted under world 0 unlock a purchase here; AdsWatch keeps those of other worlds
  // apart. A user without any views gets a new entry of 0 and is refused.
  if (EarnedByAds(*item) && adViews_[{account.userKey, family, 0}] < AdsFor(family)) {
    return Fail(shop::kAdsNotWatched, "광고를 모두 시청해야 받을 수 있습니다.");
  }
  int coins = 0, energy = 0;
  bool enough = true;
  // The price is compared and taken in one callback, on the same balance. With 100 coins, the pack
  // 1312 costs 27 and leaves 73, with 30 more energy; with 20 coins neither value changes. The
  // results are copied out for the reply.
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
  if (!energyPack) {
    items_.Add(account.userKey, {0, item->key, item->name, item->itemType, item->coin, item->period, item->image,
                                 item->colour, item->property, shop::NowText()});
  }
  if (energyPack) {
    // Recorded under the energy charge type with the energy gained, which is how CoinUseHistory
    // can list packs on their own.
    items_.RecordUse(account.userKey, {shop::NowText(), kEnergyChargeType, item->name, item->coin, item->energy});
  } else {
    // The history names the item itself; an item got by ads is a spending of 0 coins.
    const std::string content = api::Json{{"type", "4"}, {"content", item->name}}.dump();
    items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, content, item->coin, 0});
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // The balances after the purchase, so the client need not ask for them again.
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
    // The lock covers only the copying; paging and building the reply work on the copy. A user
    // without charges gets an empty list, not an error.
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

// Keeps the rows of the coin history and the energy history in the same shape.
api::Json UseJson(const std::string& createDt, int chargeType, const std::string& content, int coin, int energy) {
  return {
      {"create_dt", createDt}, {"charge_type", chargeType}, {"content", content}, {"coin", coin}, {"energy", energy}};
}

}  // namespace

Reply ShopApi::CoinUseHistory(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  // The coin-use history is asked without a charge type; the energy charges with 41.
  std::optional<int> chargeType = request.Field("charge_type") ? api::IntField(request, "charge_type") : 0;
  // A missing charge type was already read as 0, so this refuses one that is sent but is no
  // number, or is neither 0 nor the energy charge type.
  if (!page || !chargeType || (*chargeType != 0 && *chargeType != kEnergyChargeType)) return BadField();
  std::vector<api::Json> entries;
  {
    std::lock_guard lock(mutex_);
    for (const UseEntry& u : items_.UsesOf(account.userKey, shop::NowText())) {
      // Without a charge type this is every spending of coins (energy packs and items got by ads among
      // them); 41 asks for the energy packs alone.
      const bool energyCharge = u.chargeType == kEnergyChargeType;
      // An energy pack for 27 coins passes by its price, and an item got by ads passes with 0
      // coins and 0 energy. A spending of 0 coins and -2 energy fails both tests and is left to
      // EnergyUseHistory.
      const bool coinSpent = u.coin > 0 || (!energyCharge && u.energy >= 0);
      if (*chargeType == kEnergyChargeType ? !energyCharge : !coinSpent) continue;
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
      // Keeps only the rows that take energy away; charges and purchases made with coins alone are
      // passed over.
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

// The key has to belong to one of the caller's own charges. Another user's charge gets the same
// answer as one that does not exist, so the reply does not tell the two apart.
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
  // Only the head of a family is accepted: 1105, 4101 and 5002 are reward items, while the colour
  // 1152 gives -1, because views are counted for 1105 as a whole.
  return item && EarnedByAds(*item) && item->parent == 0 ? key : std::optional<int>(-1);
}

}  // namespace

Reply ShopApi::AdsWatchCount(const RecordedRequest& request, const Account& account) {
  std::optional<int> item = RewardItemOf(request);
  std::optional<int> world = api::IntField(request, "world_key");
  // World 0 is allowed and is the one ItemBuy looks at; negative keys are refused. A field that is
  // no number is a bad field, whereas a number that names no reward item gets its own code on the
  // next line.
  if (!item || !world || *world < 0) return BadField();
  if (*item < 0) return Fail(shop::kBadAdType, "광고 보상 아이템이 아닙니다.");
  std::lock_guard lock(mutex_);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // 1 as soon as the user owns the item or one of its options, whatever the number of views.
  body["status"] = OwnsReward(items_, account.userKey, *item) ? 1 : 0;
  // A count that does not exist yet is created as 0, so asking before the first ad is fine.
  body["view_cnt"] = adViews_[{account.userKey, *item, *world}];
  body["ad_count"] = AdsFor(*item);
  return api::JsonReply(body);
}

Reply ShopApi::AdsWatch(const RecordedRequest& request, const Account& account) {
  std::optional<int> item = RewardItemOf(request);
  std::optional<int> world = api::IntField(request, "world_key");
  if (!item || !world || *world < 0) return BadField();
  if (*item < 0) return Fail(shop::kBadAdType, "광고 보상 아이템이 아닙니다.");
  std::lock_guard lock(mutex_);
  // A reference into the shared counts, so the next line changes the stored value; it may be used
  // only while the lock is held.
  int& views = adViews_[{account.userKey, *item, *world}];
  // Stops at the number needed: 5002 takes one ad, so a second view leaves the count at 1. ItemBuy
  // does not reset the count; what prevents a second reward is its ownership check.
  views = std::min(views + 1, AdsFor(*item));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["view_cnt"] = views;
  return api::JsonReply(body);
}

}  // namespace backend
