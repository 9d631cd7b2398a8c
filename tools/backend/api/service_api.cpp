/*
 * Answers the customer service, item, device token and notification routes from per-user state
 * held in memory. Register ties each path to a handler; a handler checks the request's fields
 * first, then takes mutex_, reads or changes the user's State entry and replies in JSON.
 * UserLocked creates and seeds that entry, and ItemsLocked adds later shop purchases to it, so
 * both need the lock held. UnspentSupportItem and SpendSupportItem let other code check and then
 * consume a held item, using the same spent set that BuyItemList filters by. The my-page routes
 * are delegated to mypage_, which registers on the same table.
 */
#include "backend/api/service_api.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"

namespace backend {
namespace {

// Values of an item's "status". A shop purchase enters the list with 0, UseItem moves it to kInUse
// on first use, and an item at kExpired can no longer be applied.
constexpr int kExpired = 99;
constexpr int kInUse = 1;
// The two item kinds that UnspentSupportItem accepts; an item of another kind cannot be given to a
// writer.
constexpr int kHeart = 3;
constexpr int kFmaticon = 4;
constexpr int kWidgetPackage = 24;  // the item kind whose contents "item/buylist/package" lists
constexpr size_t kMaxCountryCodeBytes = 8;
constexpr size_t kMaxDeviceTokenBytes = 4096;

// Start of a success reply that carries data: handlers add their own fields beside the "result"
// block. Replies without data use service::Ok instead.
api::Json ResultBody() {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  return body;
}

using api::IntOf;

// Checks form only, not whether the country exists: "kr" and "zh-TW" pass, while an empty code,
// one with digits or one of nine letters does not. The characters are read as unsigned because
// isalpha is undefined for negative values.
bool IsCountryCode(const std::string& code) {
  if (code.empty() || code.size() > kMaxCountryCodeBytes) return false;
  for (unsigned char c : code) {
    if (!std::isalpha(c) && c != '-' && c != '_') return false;
  }
  return true;
}

}  // namespace

// What each user has bought, which devices receive pushes, the notifications waiting and the
// notification switches; seeded from the sample replies the first time a user comes by.
struct ServiceApi::State {
  struct User {
    std::vector<api::Json> items;
    std::set<std::string> deviceTokens;
    std::vector<api::Json> notifications;
    std::map<int, int> notiStatus;                // nfcategory_key -> status, where the user switched one
    std::set<std::pair<int, int>> subscriptions;  // (type, target_key)
    std::set<int> spent;                          // support items given to a writer: gone from the list
  };
  // A map keeps its nodes in place, so a User reference survives the arrival of other users. It
  // may still be used only while mutex_ is held.
  std::map<int, User> users;

  // The caller must hold mutex_. try_emplace reports whether the entry is new, so the samples are
  // loaded once and a user's later changes are not overwritten on the next visit.
  User& UserLocked(int userKey) {
    auto [it, added] = users.try_emplace(userKey);
    if (added) {
      it->second.items = service::SampleItems("item/buylist", "itemList");
      it->second.notifications = service::SampleItems("getnoti", "notif");
    }
    return it->second;
  }
};

// The stores and the deployment are kept by reference and must outlive this object. The world and
// book stores are only passed on to mypage_.
ServiceApi::ServiceApi(AccountStore& accounts, ItemStore& items, WorldStore& worlds, BookStore& books,
                       const Deployment& deployment)
    : accounts_(accounts),
      items_(items),
      deployment_(deployment),
      state_(std::make_unique<State>()),
      mypage_(accounts, worlds, books) {}

// Defined here, where State is complete: the header only declares it, and unique_ptr cannot delete
// an incomplete type.
ServiceApi::~ServiceApi() = default;

// Merges purchases on each call, so one made after the user's first visit still shows up. The
// returned reference points into State and holds only under mutex_. A later call may append and
// move the elements, so keep no pointer to an item across calls.
std::vector<api::Json>& ServiceApi::ItemsLocked(int userKey) {
  std::vector<api::Json>& items = state_->UserLocked(userKey).items;
  for (const ItemStore::Bought& b : items_.Of(userKey)) {
    const bool listed = std::any_of(items.begin(), items.end(),
                                    [&](const api::Json& item) { return IntOf(item, "itembuy_key") == b.itemBuyKey; });
    // An item already listed is left alone. Its copy here may have been started or applied by
    // UseItem, and adding it again would both duplicate it and bring back the unused state.
    if (listed) continue;
    // A purchase starts unused and unapplied with empty dates; UseItem fills in start_dt and
    // end_dt when it is first applied.
    items.push_back({{"itembuy_key", b.itemBuyKey},
                     {"item_key", b.itemKey},
                     {"colour", b.colour},
                     {"book_nm", ""},
                     {"thumbnail_url", b.image},
                     {"coin", b.coin},
                     {"item_nm", b.name},
                     {"item_type", b.itemType},
                     {"status", 0},
                     {"equip_type", 0},
                     {"period", b.period},
                     {"start_dt", ""},
                     {"end_dt", ""},
                     {"create_dt", b.createDt},
                     {"property", b.property}});
  }
  return items;
}

void ServiceApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("cs/inquiryList", &ServiceApi::InquiryList);
  // The questions and answers are the same for everyone, guests included.
  routes.GuestToo("cs/faqList", &ServiceApi::FaqList);
  routes.SignedIn("item/buylist", &ServiceApi::BuyItemList);
  routes.SignedIn("item/buylist/package", &ServiceApi::BuyItemListInPackage);
  routes.SignedIn("item/use", &ServiceApi::UseItem);
  routes.SignedIn("item/unuse", &ServiceApi::UnuseItem);
  routes.SignedIn("devicetoken", &ServiceApi::SetDeviceToken);
  routes.SignedIn("removedevicetoken", &ServiceApi::RemoveDeviceToken);
  routes.SignedIn("newnoti", &ServiceApi::NewNoti);
  // A guest has no notifications: an empty list, not the sign-in loss the app would answer by starting over.
  routes.GuestToo("getnoti", &ServiceApi::GetNoti);
  routes.SignedIn("getnotisetting", &ServiceApi::GetNotiSetting);
  routes.SignedIn("setnotisetting", &ServiceApi::SetNotiSetting);
  // One handler serves both the on and the off path; the lambda fixes the status it writes, 1 here
  // and 0 for the other.
  routes.SignedIn("onnotisetting",
                  [this](const RecordedRequest& r, const Account& a) { return SwitchNotiSettings(r, a, 1); });
  routes.SignedIn("offnotisetting",
                  [this](const RecordedRequest& r, const Account& a) { return SwitchNotiSettings(r, a, 0); });
  routes.Open("getnotisettingwithoutlogin", &ServiceApi::NotiSettingWithoutLogin);
  routes.SignedIn("notisubscribe",
                  [this](const RecordedRequest& r, const Account& a) { return Subscribe(r, a, true); });
  routes.SignedIn("notiunsubscribe",
                  [this](const RecordedRequest& r, const Account& a) { return Subscribe(r, a, false); });
  mypage_.Register(table);
}

// Paging and country code are both required, but the code is only checked and does not select
// notices. The samples are the same for each user, so no lock is taken. A page past the end gives
// an empty list, not an error.
Reply ServiceApi::InquiryList(const RecordedRequest& request, const Account&) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page || !IsCountryCode(api::TextField(request, "countrycode"))) return service::BadField();
  api::Json body = ResultBody();
  body["notice"] = service::PagedList(service::SampleItems("cs/inquiryList", "notice"), *page);
  return api::JsonReply(body);
}

Reply ServiceApi::FaqList(const RecordedRequest& request, const Account&) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page || !IsCountryCode(api::TextField(request, "countrycode"))) return service::BadField();
  api::Json body = ResultBody();
  body["faq"] = service::PagedList(service::SampleItems("cs/faqList", "faq"), *page);
  return api::JsonReply(body);
}

// item_type is a comma-separated list of kinds: "3,4" returns hearts and emoticons together. Text
// that does not parse is refused as a bad field.
Reply ServiceApi::BuyItemList(const RecordedRequest& request, const Account& account) {
  std::optional<std::vector<int>> kinds = service::CommaNumbers(api::TextField(request, "item_type"), 0);
  if (!kinds) return service::BadField();
  const std::set<int> wanted(kinds->begin(), kinds->end());
  api::Json body = ResultBody();
  body["itemList"] = api::Json::array();
  std::lock_guard lock(mutex_);
  const std::set<int>& spent = state_->UserLocked(account.userKey).spent;
  for (const api::Json& item : ItemsLocked(account.userKey)) {
    // Spent items are filtered out here instead of being erased from the list, because ItemsLocked
    // would find an erased purchase missing and append it again from the item store.
    if (wanted.count(IntOf(item, "item_type")) && !spent.count(IntOf(item, "itembuy_key")))
      body["itemList"].push_back(item);
  }
  return api::JsonReply(body);
}

// Returns a copy, so the caller can read it after the lock is gone. Nothing is reserved: another
// request may spend the item in between, so the result of SpendSupportItem decides whether the
// gift goes through.
std::optional<api::Json> ServiceApi::UnspentSupportItem(int userKey, int itemBuyKey) {
  std::lock_guard lock(mutex_);
  if (state_->UserLocked(userKey).spent.count(itemBuyKey)) return std::nullopt;
  for (const api::Json& item : ItemsLocked(userKey)) {
    if (IntOf(item, "itembuy_key") != itemBuyKey) continue;
    const int kind = IntOf(item, "item_type");
    // Only an unstarted heart or emoticon qualifies. Keys identify one purchase, so a mismatch
    // ends the search.
    if ((kind != kHeart && kind != kFmaticon) || IntOf(item, "status") != 0) return std::nullopt;
    return item;
  }
  return std::nullopt;
}

bool ServiceApi::SpendSupportItem(int userKey, int itemBuyKey) {
  std::lock_guard lock(mutex_);
  const bool held = std::any_of(ItemsLocked(userKey).begin(), ItemsLocked(userKey).end(),
                                [&](const api::Json& item) { return IntOf(item, "itembuy_key") == itemBuyKey; });
  // The ownership test comes first so that a foreign key never enters the set. insert reports
  // false for a key already there, so of two simultaneous requests for one item only one gets
  // true. Kind and status are not tested here; UnspentSupportItem does that.
  return held && state_->UserLocked(userKey).spent.insert(itemBuyKey).second;
}

// Takes item_key, the key of the product, where UseItem takes itembuy_key, the key of one
// purchase. The user must hold a package with that key, but the contents come from one fixture
// whichever package it is.
Reply ServiceApi::BuyItemListInPackage(const RecordedRequest& request, const Account& account) {
  std::optional<int> itemKey = api::IntField(request, "item_key");
  if (!itemKey || *itemKey <= 0) return service::BadField();
  bool owned = false;
  {
    // The lock covers only the ownership scan; the reply is built after it is released.
    std::lock_guard lock(mutex_);
    for (const api::Json& item : ItemsLocked(account.userKey)) {
      owned = owned || (IntOf(item, "item_key") == *itemKey && IntOf(item, "item_type") == kWidgetPackage);
    }
  }
  if (!owned) return api::ResultReply(service::kNoSuchItem, "보유하지 않은 패키지입니다.");
  return api::JsonReply(FixtureStore::Shared().Reply("item/buylist/package"));
}

// All refusals come before the first change, so a refused request leaves the items as they were.
// book_key must be present and not negative, and 0 is accepted; it is checked but not stored.
Reply ServiceApi::UseItem(const RecordedRequest& request, const Account& account) {
  std::optional<int> itembuyKey = api::IntField(request, "itembuy_key");
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!itembuyKey || *itembuyKey <= 0 || !bookKey || *bookKey < 0) return service::BadField();
  std::lock_guard lock(mutex_);
  std::vector<api::Json>& items = ItemsLocked(account.userKey);
  // Points into the user's vector. It stays valid because nothing is appended before the method
  // ends and the lock is held throughout.
  api::Json* chosen = nullptr;
  for (api::Json& item : items) {
    if (IntOf(item, "itembuy_key") == *itembuyKey) chosen = &item;
  }
  if (!chosen) return api::ResultReply(service::kNoSuchItem, "보유하지 않은 아이템입니다.");
  if (IntOf(*chosen, "status") == kExpired)
    return api::ResultReply(service::kItemExpired, "기간이 만료된 아이템입니다.");
  // Has to run before the loop below, which clears equip_type on all items of this kind, the
  // chosen one included.
  if (IntOf(*chosen, "equip_type") == 1) return api::ResultReply(service::kItemInUse, "이미 사용 중인 아이템입니다.");
  // One applied item per kind: applying this one takes off the one applied before.
  const int kind = IntOf(*chosen, "item_type");
  for (api::Json& item : items) {
    if (IntOf(item, "item_type") == kind) item["equip_type"] = 0;
  }
  // The period starts at first use only. A 30-day item that is taken off and applied again keeps
  // its first start_dt and end_dt, so the days run on meanwhile. A period of 0 or less leaves
  // end_dt empty.
  if (IntOf(*chosen, "status") != kInUse) {
    const int period = IntOf(*chosen, "period");
    (*chosen)["status"] = kInUse;
    (*chosen)["start_dt"] = service::NowText();
    (*chosen)["end_dt"] = period > 0 ? service::DaysFromNowText(period) : std::string();
  }
  (*chosen)["equip_type"] = 1;
  api::Json body = ResultBody();
  body["itembuy_key"] = *itembuyKey;
  return api::JsonReply(body);
}

// The counterpart of UseItem clears equip_type alone. Status and dates stay, so a started period
// is neither paused nor reset.
Reply ServiceApi::UnuseItem(const RecordedRequest& request, const Account& account) {
  std::optional<int> itembuyKey = api::IntField(request, "itembuy_key");
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!itembuyKey || *itembuyKey <= 0 || !bookKey || *bookKey < 0) return service::BadField();
  std::lock_guard lock(mutex_);
  for (api::Json& item : ItemsLocked(account.userKey)) {
    if (IntOf(item, "itembuy_key") != *itembuyKey) continue;
    if (IntOf(item, "equip_type") != 1) {
      return api::ResultReply(service::kItemNotApplied, "적용 중인 아이템이 아닙니다.");
    }
    item["equip_type"] = 0;
    api::Json body = ResultBody();
    body["itembuy_key"] = *itembuyKey;
    return api::JsonReply(body);
  }
  return api::ResultReply(service::kNoSuchItem, "보유하지 않은 아이템입니다.");
}

// Tokens form a set per user, so sending the same one again changes nothing, and one user may have
// several devices. The limit is in bytes: 4096 is accepted, 4097 refused.
Reply ServiceApi::SetDeviceToken(const RecordedRequest& request, const Account& account) {
  std::string token = api::TextField(request, "device_token");
  if (token.empty() || token.size() > kMaxDeviceTokenBytes || !api::IsValidUtf8(token)) return service::BadField();
  std::lock_guard lock(mutex_);
  state_->UserLocked(account.userKey).deviceTokens.insert(std::move(token));
  return service::Ok();
}

Reply ServiceApi::RemoveDeviceToken(const RecordedRequest& request, const Account& account) {
  std::string token = api::TextField(request, "device_token");
  if (token.empty() || token.size() > kMaxDeviceTokenBytes) return service::BadField();
  std::lock_guard lock(mutex_);
  // Removing a token that was never set is still done: sign-out must not stop on it.
  state_->UserLocked(account.userKey).deviceTokens.erase(token);
  return service::Ok();
}

// Only looks: send_type 0 means unread, and it stays so until GetNoti shows the list. Asking
// repeatedly gives the same answer.
Reply ServiceApi::NewNoti(const RecordedRequest&, const Account& account) {
  bool unread = false;
  {
    std::lock_guard lock(mutex_);
    for (const api::Json& n : state_->UserLocked(account.userKey).notifications)
      unread = unread || IntOf(n, "send_type") == 0;
  }
  api::Json body = ResultBody();
  body["new_notif"] = unread;
  return api::JsonReply(body);
}

Reply ServiceApi::GetNoti(const RecordedRequest&, const Account* account) {
  api::Json body = ResultBody();
  body["notif"] = api::Json::array();
  // Leaves before UserLocked, so a guest's request creates no user entry.
  if (!account) return api::JsonReply(body);
  std::lock_guard lock(mutex_);
  // The list shows what was unread this time; once shown, the entries count as read.
  for (api::Json& n : state_->UserLocked(account->userKey).notifications) {
    // The copy must be taken before the mark is set; otherwise the reply would show each entry as
    // already read.
    body["notif"].push_back(n);
    n["send_type"] = 1;
  }
  return api::JsonReply(body);
}

// Lays the user's own switches over the fixture's defaults in a local copy of the reply. A
// category the user never switched keeps the fixture's status.
Reply ServiceApi::GetNotiSetting(const RecordedRequest&, const Account& account) {
  api::Json body = FixtureStore::Shared().Reply("getnotisetting");
  std::lock_guard lock(mutex_);
  const std::map<int, int>& switched = state_->UserLocked(account.userKey).notiStatus;
  for (api::Json& category : body["setting"]) {
    auto it = switched.find(IntOf(category, "nfcategory_key"));
    if (it != switched.end()) category["status"] = it->second;
  }
  return api::JsonReply(body);
}

namespace {

// Checks against the same sample reply that GetNotiSetting starts from, so a switch that is stored
// has a row to show up in. It touches no user state and needs no lock.
bool IsCategory(int key) {
  for (const api::Json& category : service::SampleItems("getnotisetting", "setting")) {
    if (IntOf(category, "nfcategory_key") == key) return true;
  }
  return false;
}

}  // namespace

Reply ServiceApi::SetNotiSetting(const RecordedRequest& request, const Account& account) {
  std::optional<int> category = api::IntField(request, "category");
  std::optional<int> status = api::IntField(request, "status");
  if (!category || !status || (*status != 0 && *status != 1) || !IsCategory(*category)) return service::BadField();
  std::lock_guard lock(mutex_);
  state_->UserLocked(account.userKey).notiStatus[*category] = *status;
  return service::Ok();
}

// categories is JSON text such as "[1,2]"; an empty array is refused like malformed text.
Reply ServiceApi::SwitchNotiSettings(const RecordedRequest& request, const Account& account, int status) {
  std::optional<std::vector<int>> categories = service::JsonNumbers(api::TextField(request, "categories"));
  if (!categories || categories->empty()) return service::BadField();
  // A separate pass before anything is written: one unknown key refuses the whole request, so no
  // category is left half switched. Repeated keys do no harm.
  for (int key : *categories) {
    if (!IsCategory(key)) return service::BadField();
  }
  std::lock_guard lock(mutex_);
  for (int key : *categories) state_->UserLocked(account.userKey).notiStatus[key] = status;
  return service::Ok();
}

// Returns the plain defaults. No account is consulted, so switches a user has stored do not appear
// here.
Reply ServiceApi::NotiSettingWithoutLogin(const RecordedRequest&) {
  return api::JsonReply(FixtureStore::Shared().Reply("getnotisetting"));
}

// Both directions can be repeated without effect: inserting a pair already present or erasing an
// absent one still answers Ok.
Reply ServiceApi::Subscribe(const RecordedRequest& request, const Account& account, bool subscribe) {
  std::optional<int> type = api::IntField(request, "type");
  std::optional<int> target = api::IntField(request, "target_key");
  if (!type || *type <= 0 || !target || *target <= 0) return service::BadField();
  std::lock_guard lock(mutex_);
  auto& subscriptions = state_->UserLocked(account.userKey).subscriptions;
  if (subscribe)
    subscriptions.insert({*type, *target});
  else
    subscriptions.erase({*type, *target});
  // Done while mutex_ is held, so two opposite requests reach both stores in the same order.
  // boards_ stays null until KeepSubscriptionsIn is called, and then only the local set is kept.
  if (boards_) boards_->SetSubscribed(account.userKey, *type, *target, subscribe);
  return service::Ok();
}

}  // namespace backend
