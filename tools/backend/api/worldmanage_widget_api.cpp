#include "backend/api/worldmanage_widget_api.h"

#include <algorithm>
#include <sstream>

#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/worldmanage_support.h"

namespace backend {
namespace {

using api::Json;
using namespace worldmanage;

constexpr int kPackageType = 24;  // eItemType Widget_Package
constexpr int kInUse = 1;         // BuyItemStructure status
constexpr int kSampleAttendees = 3;

// The items sold for worlds: widgets, themes and a package of both.
constexpr WorldManageWidgetApi::WorldItem kWorldItems[] = {
    {601, "봄날 위젯 패키지", 300, kPackageType, 0,
     R"({"key":2000601,"discount":20,"original_coin":375,"msg":"봄 한정"})"},
    {602, "별빛 테마", 120, 23, 0, R"({"key":1000002,"discount":0,"original_coin":120,"msg":""})"},
    {603, "메모지 위젯", 50, 21, 0, R"({"key":1000303,"discount":0,"original_coin":50,"msg":""})"},
    {604, "응원 위젯", 0, 20, 30, R"({"key":1000401,"discount":0,"original_coin":0,"msg":"광고 보상"})"},
};

Json PageJson(int key, const std::string& bgImgUrl, const std::string& positionInfo) {
  Json page;
  page["world_bg_key"] = key;
  page["bg_img_url"] = bgImgUrl;
  page["position_info"] = positionInfo;
  return page;
}

// "24,20,21": decimal kinds joined by commas without blanks; nothing when malformed.
std::optional<std::vector<int>> ItemTypes(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<int> types;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    types.push_back(std::stoi(part));
  }
  if (text.back() == ',') return std::nullopt;
  return types;
}

}  // namespace

WorldManageWidgetApi::WorldManageWidgetApi(AccountStore& accounts, ItemStore& items, const Deployment& deployment)
    : accounts_(accounts), items_(items), deployment_(deployment) {}

const WorldManageWidgetApi::WorldItem* WorldManageWidgetApi::FindItem(int itemKey) {
  for (const WorldItem& item : kWorldItems) {
    if (item.itemKey == itemKey) return &item;
  }
  return nullptr;
}

void WorldManageWidgetApi::Register(RouteTable& routes) {
  auto signedIn = [this](Reply (WorldManageWidgetApi::*method)(const RecordedRequest&, const Account&)) {
    return api::SignedIn(accounts_, [this, method](const RecordedRequest& request, const Account& account,
                                                   const std::string&) { return (this->*method)(request, account); });
  };
  routes.Add("POST", "/api/worldbgpage/list", signedIn(&WorldManageWidgetApi::PageList));
  routes.Add("POST", "/api/worldbgpage/add", signedIn(&WorldManageWidgetApi::PageAdd));
  routes.Add("POST", "/api/worldbgpage/destory", signedIn(&WorldManageWidgetApi::PageRemove));
  routes.Add("POST", "/api/worldbgpage/positionupdate", signedIn(&WorldManageWidgetApi::PagePosition));
  routes.Add("POST", "/api/worldbgpage/sortupdate", signedIn(&WorldManageWidgetApi::PageSort));
  routes.Add("POST", "/api/worldbgpage/showynupdate", signedIn(&WorldManageWidgetApi::PageShow));
  routes.Add("POST", "/api/worldbgpage/bgimageupdate", signedIn(&WorldManageWidgetApi::PageBgImage));
  routes.Add("POST", "/api/worldbgpage/bgcommonupdate", signedIn(&WorldManageWidgetApi::PageCommonBg));
  routes.Add("POST", "/api/worldwidget/attend", signedIn(&WorldManageWidgetApi::Attend));
  routes.Add("POST", "/api/worldwidget/attendchk",
             api::SignedIn(accounts_, [this](const RecordedRequest& request, const Account& account,
                                             const std::string&) { return CheckAttend(request, &account); }));
  routes.Add("POST", "/api/worldwidget/attendcount",
             [this](const RecordedRequest& request) { return CheckAttend(request, nullptr); });
  routes.Add("POST", "/api/worldwidget/attenduserlist", signedIn(&WorldManageWidgetApi::AttendUserList));
  routes.Add("POST", "/api/worldwidget/visitor",
             api::SignedIn(accounts_, [this](const RecordedRequest& request, const Account& account,
                                             const std::string&) { return Visit(request, &account); }));
  routes.Add("POST", "/api/worldwidget/nauthvisitor",
             [this](const RecordedRequest& request) { return Visit(request, nullptr); });
  routes.Add("POST", "/api/worldwidget/visitorcount",
             [this](const RecordedRequest& request) { return VisitorCount(request); });
  routes.Add("POST", "/api/world/item/buy", signedIn(&WorldManageWidgetApi::BuyItem));
  routes.Add("POST", "/api/world/item/buylist", signedIn(&WorldManageWidgetApi::BuyItemList));
  routes.Add("POST", "/api/world/item/buylist/package", signedIn(&WorldManageWidgetApi::BuyItemListInPackage));
}

WorldManageWidgetApi::World& WorldManageWidgetApi::WorldLocked(int worldKey) {
  auto [it, made] = worlds_.try_emplace(worldKey);
  World& world = it->second;
  if (made) {
    for (const Json& sample : SampleData("worldbgpage/list", "worldgbpage")) {
      world.pages.push_back({nextPageKey_++, sample.value("bg_img_url", ""), sample.value("position_info", ""), 1});
    }
    Json visitors = FixtureStore::Shared().Reply("worldwidget/visitorcount");
    world.allVisits = visitors.value("allcnt", 0);
  }
  RollDay(world);
  return world;
}

void WorldManageWidgetApi::RollDay(World& world) {
  const std::string today = TodayText();
  if (world.attendDay != today) {
    world.attendDay = today;
    world.attendedUsers.clear();
    world.attendees.clear();
    // Some members are always early.
    for (Json member : SampleData("worldwidget/attenduserlist", "attenduser")) {
      if (world.attendees.size() >= kSampleAttendees) break;
      world.attendedUsers.insert(member.value("user_key", 0));
      world.attendees.push_back(std::move(member));
    }
  }
  if (world.visitDay != today) {
    world.visitDay = today;
    world.visitorsToday.clear();
  }
}

WorldManageWidgetApi::Page* WorldManageWidgetApi::FindPage(World& world, int key) {
  auto it = std::find_if(world.pages.begin(), world.pages.end(), [key](const Page& p) { return p.key == key; });
  return it == world.pages.end() ? nullptr : &*it;
}

// ---- background pages -------------------------------------------------------------------------

Reply WorldManageWidgetApi::PageList(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  std::vector<Json> pages;
  for (const Page& p : world.pages) pages.push_back(PageJson(p.key, p.bgImgUrl, p.positionInfo));
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worldgbpage"] = PagedList(pages, request);
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::PageAdd(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> show = api::IntField(request, "show_yn");
  std::string layout = api::TextField(request, "position_info");
  if (!worldKey || !show || (*show != 0 && *show != 1) || !api::IsValidUtf8(layout)) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  if (world.pages.size() >= kMaxPages) return Fail(kTooManyPages, "페이지를 더 만들 수 없습니다.");
  Page page{nextPageKey_++, api::TextField(request, "img_url"), std::move(layout), *show};
  world.pages.push_back(page);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_gbpage"] = PageJson(page.key, page.bgImgUrl, page.positionInfo);
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::PageRemove(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> pageKey = KeyField(request, "world_bg_key");
  if (!worldKey || !pageKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  auto it = std::find_if(world.pages.begin(), world.pages.end(), [&](const Page& p) { return p.key == *pageKey; });
  if (it == world.pages.end()) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  world.pages.erase(it);
  return Ok();
}

Reply WorldManageWidgetApi::PagePosition(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> pageKey = KeyField(request, "world_bg_key");
  std::string layout = api::TextField(request, "position_info");
  if (!worldKey || !pageKey || !api::IsValidUtf8(layout)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = FindPage(WorldLocked(*worldKey), *pageKey);
  if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  page->positionInfo = std::move(layout);
  return Ok();
}

// The new order is a JSON array of page keys, or of objects that carry `world_bg_key`; pages it
// leaves out keep their order after the named ones.
Reply WorldManageWidgetApi::PageSort(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  Json order = Json::parse(api::TextField(request, "sortudpate"), nullptr, false);
  if (!worldKey || order.is_discarded() || !order.is_array()) return BadField();
  std::vector<int> keys;
  for (const Json& entry : order) {
    if (entry.is_number_integer())
      keys.push_back(entry.get<int>());
    else if (entry.is_object() && entry.contains("world_bg_key") && entry["world_bg_key"].is_number_integer())
      keys.push_back(entry["world_bg_key"].get<int>());
    else
      return BadField();
  }
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  std::vector<Page> sorted;
  for (int key : keys) {
    auto it = std::find_if(world.pages.begin(), world.pages.end(), [key](const Page& p) { return p.key == key; });
    if (it == world.pages.end()) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
    sorted.push_back(*it);
    world.pages.erase(it);
  }
  for (Page& rest : world.pages) sorted.push_back(std::move(rest));
  world.pages = std::move(sorted);
  return Ok();
}

Reply WorldManageWidgetApi::PageShow(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> pageKey = KeyField(request, "world_bg_key");
  std::optional<int> show = api::IntField(request, "show_yn");
  if (!worldKey || !pageKey || !show || (*show != 0 && *show != 1)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = FindPage(WorldLocked(*worldKey), *pageKey);
  if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  page->showYn = *show;
  return Ok();
}

Reply WorldManageWidgetApi::PageBgImage(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> pageKey = KeyField(request, "world_bg_key");
  if (!worldKey || !pageKey) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = FindPage(WorldLocked(*worldKey), *pageKey);
  if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  page->bgImgUrl = api::TextField(request, "bg_img_url");
  return Ok();
}

Reply WorldManageWidgetApi::PageCommonBg(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string property = api::TextField(request, "property");
  if (!worldKey || !IsJsonObjectText(property)) return BadField();
  std::lock_guard lock(mutex_);
  WorldLocked(*worldKey).commonProperty = std::move(property);
  return Ok();
}

// ---- attendance and visitors ------------------------------------------------------------------

Reply WorldManageWidgetApi::Attend(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  if (!world.attendedUsers.insert(account.userKey).second) return Fail(kAlreadyDone, "오늘은 이미 출석했습니다.");
  Json member;
  member["world_user_key"] = 0;
  member["user_key"] = account.userKey;
  member["nick_nm"] = account.nickname;
  member["profile_url"] = account.profileUrl;
  member["role"] = 3;
  member["userlv"] = account.level;
  member["world_user_exp"] = 0;
  member["user_block_type"] = 0;
  world.attendees.insert(world.attendees.begin(), std::move(member));
  return Ok();
}

Reply WorldManageWidgetApi::CheckAttend(const RecordedRequest& request, const Account* account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["attendchk"] = account && world.attendedUsers.count(account->userKey) ? 1 : 0;
  body["attendcnt"] = static_cast<int>(world.attendees.size());
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::AttendUserList(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["attenduser"] = PagedList(world.attendees, request);
  return api::JsonReply(body);
}

// A visit counts once a day per signed-in user or, for a guest, per device.
Reply WorldManageWidgetApi::Visit(const RecordedRequest& request, const Account* account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string device = api::TextField(request, "deviceToken");
  if (!worldKey) return BadField();
  if (api::TextField(request, "snsauth") != deployment_.snsauth) {
    return Fail(result::kBadVerifyKey, "인증되지 않은 앱입니다.");
  }
  if (!account && device.empty()) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  const std::string visitor = account ? "u:" + std::to_string(account->userKey) : "d:" + device;
  if (!world.visitorsToday.insert(visitor).second) return Fail(kAlreadyDone, "오늘 이미 방문했습니다.");
  ++world.allVisits;
  return Ok();
}

Reply WorldManageWidgetApi::VisitorCount(const RecordedRequest& request) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  if (api::TextField(request, "snsauth") != deployment_.snsauth) {
    return Fail(result::kBadVerifyKey, "인증되지 않은 앱입니다.");
  }
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["allcnt"] = world.allVisits;
  body["todaycnt"] = static_cast<int>(world.visitorsToday.size());
  return api::JsonReply(body);
}

// ---- world items ------------------------------------------------------------------------------

Reply WorldManageWidgetApi::BuyItem(const RecordedRequest& request, const Account& account) {
  std::optional<int> itemKey = KeyField(request, "item_key");
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!itemKey || !worldKey) return BadField();
  const WorldItem* item = FindItem(*itemKey);
  if (!item) return Fail(kNotExist, "존재하지 않는 아이템입니다.");
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  for (const Json& bought : world.purchases) {
    if (bought["item_key"] == item->itemKey) return Fail(kPurchasedAlready, "이미 구매한 아이템입니다.");
  }
  bool paid = false;
  int coin = 0;
  int energy = 0;
  if (!accounts_.Update(account.userKey, [&](Account& stored) {
        if (stored.coins < item->coin) return;
        stored.coins -= item->coin;
        paid = true;
        coin = stored.coins;
        energy = stored.energy;
      })) {
    return api::Unauthorized();
  }
  if (!paid) return Fail(kNotEnoughCoin, "코인이 부족합니다.");
  Json bought;
  bought["itembuy_key"] = nextBuyKey_++;
  bought["item_key"] = item->itemKey;
  bought["colour"] = "F1F2F6";
  bought["book_nm"] = "";
  bought["thumbnail_url"] = "item/world/" + std::to_string(item->itemKey) + ".png";
  bought["coin"] = item->coin;
  bought["item_nm"] = item->name;
  bought["item_type"] = item->itemType;
  bought["status"] = kInUse;
  bought["equip_type"] = 0;
  bought["period"] = item->period;
  bought["start_dt"] = NowText();
  bought["end_dt"] = item->period > 0 ? "2099-12-31 23:59:59" : "";
  bought["create_dt"] = NowText();
  bought["property"] = item->property;
  world.purchases.push_back(std::move(bought));
  if (item->coin > 0) {
    items_.RecordUse(account.userKey, {NowText(), ItemStore::kSpending,
                                       Json{{"type", item->itemType}, {"content", item->name}}.dump(), item->coin, 0});
  }
  Json body;
  body["result"] = api::Result(result::kOk);
  body["coin"] = coin;
  body["energy"] = energy;
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::BuyItemList(const RecordedRequest& request, const Account&) {
  std::optional<std::vector<int>> types = ItemTypes(api::TextField(request, "item_type"));
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!types || !worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = Json::array();
  for (const Json& bought : world.purchases) {
    if (std::find(types->begin(), types->end(), bought["item_type"].get<int>()) != types->end()) {
      body["itemList"].push_back(bought);
    }
  }
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::BuyItemListInPackage(const RecordedRequest& request, const Account&) {
  std::optional<int> itemKey = KeyField(request, "item_key");
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!itemKey || !worldKey) return BadField();
  const WorldItem* item = FindItem(*itemKey);
  if (!item || item->itemType != kPackageType) return Fail(kNotExist, "존재하지 않는 아이템입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = Json::array();
  for (const Json& content : SampleData("world/item/buylist/package", "itemList")) body["itemList"].push_back(content);
  return api::JsonReply(body);
}

}  // namespace backend
