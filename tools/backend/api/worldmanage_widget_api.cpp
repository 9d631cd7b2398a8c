/*
 * Answers requests about a world's home pages, its daily attendance and visitors, and the items
 * bought for it. Pages live in worldStore_ and change under that store's lock, after a check that
 * the user may lay out the world. Attendance, visits and purchases live in worlds_ under mutex_,
 * and their handlers reach them through WorldLocked, which makes the entry on first use and starts
 * a new day when the date has changed. Fields are checked before locking, and the callbacks rely
 * on that. A purchase also takes coins through accounts_ and records paid ones in items_.
 */
#include "backend/api/worldmanage_widget_api.h"

#include <algorithm>
#include <sstream>

#include "backend/api/api_routes.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/world_item_table.h"
#include "backend/api/worldmanage_support.h"

namespace backend {
namespace {

using api::Json;
using namespace worldmanage;

constexpr int kInUse = 1;  // BuyItemStructure status

// Shared by PageList and PageAdd, so a new page is answered in the same shape as a listed one.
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
    // Four digits at most keep std::stoi within range. The empty check catches a doubled comma, as
    // in "24,,20".
    if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    types.push_back(std::stoi(part));
  }
  // std::getline yields no empty part after a final comma, so without this "24," would be read as
  // the single kind 24.
  if (text.back() == ',') return std::nullopt;
  return types;
}

}  // namespace

WorldManageWidgetApi::WorldManageWidgetApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items,
                                           const Deployment& deployment)
    : accounts_(accounts), worldStore_(worlds), items_(items), deployment_(deployment) {}

void WorldManageWidgetApi::Register(RouteTable& table) {
  // Handlers that take an account by pointer serve both kinds of route and get null for a guest;
  // those that take a reference are registered for signed-in users.
  api::ApiRoutes routes(table, accounts_, *this);
  // Guests see a world's home too.
  routes.Open("worldbgpage/list", &WorldManageWidgetApi::PageList);
  routes.SignedIn("worldbgpage/add", &WorldManageWidgetApi::PageAdd);
  routes.SignedIn("worldbgpage/destory", &WorldManageWidgetApi::PageRemove);
  routes.SignedIn("worldbgpage/positionupdate", &WorldManageWidgetApi::PagePosition);
  routes.SignedIn("worldbgpage/sortupdate", &WorldManageWidgetApi::PageSort);
  routes.SignedIn("worldbgpage/showynupdate", &WorldManageWidgetApi::PageShow);
  routes.SignedIn("worldbgpage/bgimageupdate", &WorldManageWidgetApi::PageBgImage);
  routes.SignedIn("worldbgpage/bgcommonupdate", &WorldManageWidgetApi::PageCommonBg);
  routes.SignedIn("worldwidget/attend", &WorldManageWidgetApi::Attend);
  routes.SignedIn("worldwidget/attendchk", &WorldManageWidgetApi::CheckAttend);
  routes.Open("worldwidget/attendcount", &WorldManageWidgetApi::CheckAttend);
  routes.SignedIn("worldwidget/attenduserlist", &WorldManageWidgetApi::AttendUserList);
  routes.SignedIn("worldwidget/visitor", &WorldManageWidgetApi::Visit);
  routes.Open("worldwidget/nauthvisitor", &WorldManageWidgetApi::Visit);
  routes.Open("worldwidget/visitorcount", &WorldManageWidgetApi::VisitorCount);
  routes.SignedIn("world/item/buy", &WorldManageWidgetApi::BuyItem);
  routes.SignedIn("world/item/buylist", &WorldManageWidgetApi::BuyItemList);
  routes.SignedIn("world/item/buylist/package", &WorldManageWidgetApi::BuyItemListInPackage);
}

// Call with mutex_ held, and use the reference only while it is. The day is checked on each access
// instead of by a timer, so a caller never sees yesterday's attendance.
WorldManageWidgetApi::World& WorldManageWidgetApi::WorldLocked(int worldKey) {
  auto [it, made] = worlds_.try_emplace(worldKey);
  World& world = it->second;
  // Only a new entry takes the sample's visit total. Doing this on each call would wipe out the
  // visits counted since.
  if (made) {
    Json visitors = FixtureStore::Shared().Reply("worldwidget/visitorcount");
    world.allVisits = visitors.value("allcnt", 0);
  }
  RollDay(world);
  return world;
}

// Attendance and visits each keep their own day, and each starts afresh when its day differs from
// today. The visit total and the purchases carry over from day to day.
void WorldManageWidgetApi::RollDay(World& world) {
  const std::string today = TodayText();
  if (world.attendDay != today) {
    world.attendDay = today;
    world.attendedUsers.clear();
    world.attendees.clear();
    // The sample members are always early.
    for (Json member : SampleData("worldwidget/attenduserlist", "attenduser")) {
      // The key is read before the row is moved away. attendedUsers answers whether someone has
      // attended and attendees keeps the order, so a user must enter both.
      world.attendedUsers.insert(member.value("user_key", 0));
      world.attendees.push_back(std::move(member));
    }
  }
  if (world.visitDay != today) {
    world.visitDay = today;
    world.visitorsToday.clear();
  }
}

// ---- background pages -------------------------------------------------------------------------

std::vector<WorldStore::HomePage> WorldManageWidgetApi::SamplePages() {
  std::vector<WorldStore::HomePage> pages;
  for (const Json& sample : SampleData("worldbgpage/list", "worldgbpage")) {
    // Pages are handed over with key 0, as in PageAdd, which reads the key back from the stored
    // page. The last value is the show flag, so sample pages start out shown.
    pages.push_back({0, sample.value("bg_img_url", ""), sample.value("position_info", ""), 1});
  }
  return pages;
}

// Call inside worldStore_.Locked. Gives null for a removed world and otherwise its pages, which
// are seeded on first access. The removal check comes first so that a removed world is not seeded
// again.
std::vector<WorldStore::HomePage>* WorldManageWidgetApi::PagesLocked(WorldStore::State& state, int worldKey) {
  if (state.Removed(worldKey)) return nullptr;
  if (std::vector<WorldStore::HomePage>* pages = state.PagesOf(worldKey)) return pages;
  // Worlds held in the store and those listed in kWorldsWithoutPages start empty; other keys start
  // with the sample pages.
  const bool withoutPages =
      state.Find(worldKey) || std::find(std::begin(kWorldsWithoutPages), std::end(kWorldsWithoutPages), worldKey) !=
                                  std::end(kWorldsWithoutPages);
  return &state.SeedPages(worldKey, withoutPages ? std::vector<WorldStore::HomePage>{} : SamplePages());
}

// Runs the check and the change under one lock, so no other request can alter the world between
// them. The change is called only once the check has found or seeded the pages, which is why the
// callbacks use PagesOf without a null check.
Reply WorldManageWidgetApi::ChangePages(const RecordedRequest& request, const Account& account, PageChange change) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  return worldStore_.Locked([&](WorldStore::State& state) {
    if (std::optional<Reply> refused = RefusedLocked(state, *worldKey, account)) return *refused;
    return change(state, *worldKey, request);
  });
}

std::optional<Reply> WorldManageWidgetApi::RefusedLocked(WorldStore::State& state, int worldKey,
                                                         const Account& account) {
  // A missing world is reported before a missing right. The call also seeds the pages on first
  // access, so it is needed even where the user is known to be the owner.
  if (!PagesLocked(state, worldKey)) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (!state.MayLayOut(worldKey, account.userKey)) return Fail(kNotOwner, "세계관 주인만 꾸밀 수 있습니다.");
  return std::nullopt;
}

Reply WorldManageWidgetApi::PageList(const RecordedRequest& request) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  // The pages are turned into JSON under the lock, and paging works on that copy afterwards. An
  // absent list means that there is no such world, while an empty one is a world without pages.
  std::optional<std::vector<Json>> pages = worldStore_.Locked([&](WorldStore::State& state) {
    std::optional<std::vector<Json>> list;
    if (std::vector<WorldStore::HomePage>* stored = PagesLocked(state, *worldKey)) {
      list.emplace();
      for (const WorldStore::HomePage& p : *stored) list->push_back(PageJson(p.worldBgKey, p.bgImgUrl, p.positionInfo));
    }
    return list;
  });
  if (!pages) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worldgbpage"] = PagedList(*pages, request);
  return api::JsonReply(body);
}

Reply WorldManageWidgetApi::PageAdd(const RecordedRequest& request, const Account& account) {
  // The flag must be present and 0 or 1. The callback reads the field again and dereferences it
  // without a check, so this has to come first.
  std::optional<int> show = api::IntField(request, "show_yn");
  if (!show || (*show != 0 && *show != 1) || !api::IsValidUtf8(api::TextField(request, "position_info"))) {
    return BadField();
  }
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    // The size is compared before adding, so a world that already has kMaxPages pages gets no
    // further one.
    if (state.PagesOf(worldKey)->size() >= kMaxPages) return Fail(kTooManyPages, "페이지를 더 만들 수 없습니다.");
    const WorldStore::HomePage& page = state.AddPage(
        worldKey, {0, api::TextField(r, "img_url"), api::TextField(r, "position_info"), *api::IntField(r, "show_yn")});
    Json body;
    body["result"] = api::Result(result::kOk);
    body["world_gbpage"] = PageJson(page.worldBgKey, page.bgImgUrl, page.positionInfo);
    return api::JsonReply(body);
  });
}

Reply WorldManageWidgetApi::PageRemove(const RecordedRequest& request, const Account& account) {
  if (!KeyField(request, "world_bg_key")) return BadField();
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    if (!state.RemovePage(worldKey, *KeyField(r, "world_bg_key")))
      return Fail(kNotExist, "존재하지 않는 페이지입니다.");
    return Ok();
  });
}

Reply WorldManageWidgetApi::PagePosition(const RecordedRequest& request, const Account& account) {
  if (!KeyField(request, "world_bg_key") || !api::IsValidUtf8(api::TextField(request, "position_info"))) {
    return BadField();
  }
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    // The pointer leads into the stored pages, so the assignment below changes the page in place
    // and must happen inside the callback.
    WorldStore::HomePage* page = state.FindPage(worldKey, *KeyField(r, "world_bg_key"));
    if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
    page->positionInfo = api::TextField(r, "position_info");
    return Ok();
  });
}

// The new order is a JSON array of page keys, or of objects that carry `world_bg_key`; pages it
// leaves out keep their order after the named ones.
Reply WorldManageWidgetApi::PageSort(const RecordedRequest& request, const Account& account) {
  // With exceptions turned off, malformed text comes back as a discarded value and is answered as
  // a bad field.
  Json order = Json::parse(api::TextField(request, "sortudpate"), nullptr, false);
  if (order.is_discarded() || !order.is_array()) return BadField();
  for (const Json& entry : order) {
    const bool named = entry.is_number_integer() || (entry.is_object() && entry.contains("world_bg_key") &&
                                                     entry["world_bg_key"].is_number_integer());
    if (!named) return BadField();
  }
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    // Works on a copy, so an unknown key leaves the stored order as it was. With pages 1, 2, 3 and
    // the order [3,1], sorted takes 3 and 1, rest keeps 2, and the result is 3, 1, 2.
    std::vector<WorldStore::HomePage> rest = *state.PagesOf(worldKey);
    std::vector<WorldStore::HomePage> sorted;
    for (const Json& entry : Json::parse(api::TextField(r, "sortudpate"))) {
      const int key = entry.is_number_integer() ? entry.get<int>() : entry["world_bg_key"].get<int>();
      auto it = std::find_if(rest.begin(), rest.end(), [key](const auto& p) { return p.worldBgKey == key; });
      // A key named twice also ends here, because its first mention took the page out of rest:
      // [3,3] is refused.
      if (it == rest.end()) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
      sorted.push_back(std::move(*it));
      rest.erase(it);
    }
    for (WorldStore::HomePage& page : rest) sorted.push_back(std::move(page));
    *state.PagesOf(worldKey) = std::move(sorted);
    return Ok();
  });
}

Reply WorldManageWidgetApi::PageShow(const RecordedRequest& request, const Account& account) {
  std::optional<int> show = api::IntField(request, "show_yn");
  if (!KeyField(request, "world_bg_key") || !show || (*show != 0 && *show != 1)) return BadField();
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    WorldStore::HomePage* page = state.FindPage(worldKey, *KeyField(r, "world_bg_key"));
    if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
    page->showYn = *api::IntField(r, "show_yn");
    return Ok();
  });
}

Reply WorldManageWidgetApi::PageBgImage(const RecordedRequest& request, const Account& account) {
  if (!KeyField(request, "world_bg_key")) return BadField();
  return ChangePages(request, account, [](WorldStore::State& state, int worldKey, const RecordedRequest& r) {
    WorldStore::HomePage* page = state.FindPage(worldKey, *KeyField(r, "world_bg_key"));
    if (!page) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
    page->bgImgUrl = api::TextField(r, "bg_img_url");
    return Ok();
  });
}

Reply WorldManageWidgetApi::PageCommonBg(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string property = api::TextField(request, "property");
  // The settings are stored as text, so they must prove to be a JSON object before they are taken.
  if (!worldKey || !IsJsonObjectText(property)) return BadField();
  // The home record reads back the last settings taken.
  return worldStore_.Locked([&](WorldStore::State& state) {
    if (std::optional<Reply> refused = RefusedLocked(state, *worldKey, account)) return *refused;
    state.SetHomeProperty(*worldKey, std::move(property));
    return Ok();
  });
}

// ---- attendance and visitors ------------------------------------------------------------------

Reply WorldManageWidgetApi::Attend(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  // The insert both tests and records the attendance. Under the lock, two requests from one user
  // at the same moment still count once.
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
  // New attendees go to the front, which puts the latest first and leaves the sample members at
  // the end.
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
  // A guest has no account and reads 0 here, but gets the same total, sample members included.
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
  // A guest is told apart by device alone, so without one there is nothing to count the visit by.
  if (!account && device.empty()) return BadField();
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  // The prefixes keep users and devices apart: user 12 becomes "u:12" and a device named "12"
  // becomes "d:12".
  const std::string visitor = account ? "u:" + std::to_string(account->userKey) : "d:" + device;
  if (!world.visitorsToday.insert(visitor).second) return Fail(kAlreadyDone, "오늘 이미 방문했습니다.");
  // Reached only for the first visit of the day, so the total and today's set grow together.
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
  // Today's number starts at 0 on a new day, while the total continues from the sample's value.
  body["todaycnt"] = static_cast<int>(world.visitorsToday.size());
  return api::JsonReply(body);
}

// ---- world items ------------------------------------------------------------------------------

Reply WorldManageWidgetApi::BuyItem(const RecordedRequest& request, const Account& account) {
  std::optional<int> itemKey = KeyField(request, "item_key");
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!itemKey || !worldKey) return BadField();
  const worlditems::Item* item = worlditems::Find(*itemKey);
  if (!item) return Fail(kNotExist, "존재하지 않는 아이템입니다.");
  // Held to the end, through the payment too, so two requests for the same item cannot both find
  // it unowned and both pay.
  std::lock_guard lock(mutex_);
  World& world = WorldLocked(*worldKey);
  // A package bought for the world unlocked its items there too: none of them is sold again, nor a package that
  // holds nothing new.
  const std::set<int> owned = OwnedLocked(world);
  if (owned.count(item->itemKey) != 0) return Fail(kPurchasedAlready, "이미 구매한 아이템입니다.");
  const std::vector<int> unlocks = worlditems::UnlockedBy(*item);
  // A package with items 11 and 12 is refused when the world has both and still sold at full price
  // when it has only 11. std::all_of is true for an empty list, so an item that unlocks nothing is
  // refused too.
  if (std::all_of(unlocks.begin(), unlocks.end(), [&owned](int key) { return owned.count(key) != 0; }))
    return Fail(kPurchasedAlready, "이미 구매한 아이템입니다.");
  // Tells a lack of coins apart from a failed Update, which is answered as unauthorized. With 30
  // coins and a price of 50 the callback returns early and paid stays false; with 80 coins, 30
  // remain. A price equal to the balance leaves 0.
  bool paid = false;
  int coin = 0;
  int energy = 0;
  if (!accounts_.Update(account.userKey, [&](Account& stored) {
        // The balance is checked and reduced on the stored account, not on the one passed in with
        // the request.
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
  // The number is drawn after payment, so a refused purchase uses none up.
  bought["itembuy_key"] = nextBuyKey_++;
  bought["item_key"] = item->itemKey;
  bought["colour"] = "F1F2F6";
  bought["book_nm"] = "";
  bought["thumbnail_url"] = item->thumbnail;
  bought["coin"] = item->coin;
  bought["item_nm"] = item->name;
  bought["item_type"] = item->itemType;
  bought["status"] = kInUse;
  bought["equip_type"] = 0;
  bought["period"] = item->period;
  bought["start_dt"] = NowText();
  bought["end_dt"] = item->period > 0 ? "2099-12-31 23:59:59" : "";
  bought["create_dt"] = NowText();
  bought["property"] = worlditems::PropertyOf(*item);
  world.purchases.push_back(std::move(bought));
  // A free item is added to the world's purchases but leaves no spending record.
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

// Works out ownership anew from the purchases: one bought package 10 holding 11 and 12 gives 10,
// 11 and 12. Purchases whose key is not in the item table are skipped. Call with mutex_ held.
std::set<int> WorldManageWidgetApi::OwnedLocked(const World& world) {
  std::set<int> owned;
  for (const Json& bought : world.purchases) {
    if (const worlditems::Item* item = worlditems::Find(bought.value("item_key", 0))) {
      owned.insert(item->itemKey);
      for (int key : worlditems::UnlockedBy(*item)) owned.insert(key);
    }
  }
  return owned;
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
    // Purchases stay in the order they were bought. Asking for "24,20" gives those of kind 24 or
    // 20, whichever kind is named first.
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
  const worlditems::Item* item = worlditems::Find(*itemKey);
  // An item that is not a package gets the same answer as an unknown key.
  if (!item || item->itemType != worlditems::kPackageType) return Fail(kNotExist, "존재하지 않는 아이템입니다.");
  std::lock_guard lock(mutex_);
  const World& world = WorldLocked(*worldKey);
  const bool bought = std::any_of(world.purchases.begin(), world.purchases.end(),
                                  [item](const Json& b) { return b.value("item_key", 0) == item->itemKey; });
  Json body;
  body["result"] = api::Result(result::kOk);
  body["itemList"] = Json::array();
  // Only a package bought for the world unlocked anything there.
  if (bought) {
    for (const worlditems::Item* inside : worlditems::ContentsOf(*item)) {
      body["itemList"].push_back(Json{{"item_type", inside->itemType}, {"property", worlditems::PropertyOf(*inside)}});
    }
  }
  return api::JsonReply(body);
}

}  // namespace backend
