#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/item_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// A world home's background pages, its attendance and visitor widgets and the items bought for
// the world. The pages live in the world store: a sample world starts with the sample pages (but
// for the few that show a home without records), a world made by a user with none. Only the
// world's owner changes its pages; anyone, guests too, reads them. A world starts with the sample
// attendees on first use.
class WorldManageWidgetApi {
 public:
  WorldManageWidgetApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  static constexpr size_t kMaxPages = 10;

  // Sample worlds whose homes have no page records, so that they show the default page.
  static constexpr int kWorldsWithoutPages[] = {102, 103};
  // The pages a sample world starts with.
  static std::vector<WorldStore::HomePage> SamplePages();

 private:
  using PageChange = Reply (*)(WorldStore::State& state, int worldKey, const RecordedRequest& request);

  struct World {
    std::string commonProperty;
    std::string attendDay;             // the day the attendance below counts
    std::vector<api::Json> attendees;  // members who attended that day, latest first
    std::set<int> attendedUsers;
    int allVisits = 0;
    std::string visitDay;
    std::set<std::string> visitorsToday;  // "u:<user key>" or "d:<device>"
    std::vector<api::Json> purchases;     // BuyItemStructure records
  };

  Reply PageList(const RecordedRequest& request);
  Reply PageAdd(const RecordedRequest& request, const Account& account);
  Reply PageRemove(const RecordedRequest& request, const Account& account);
  Reply PagePosition(const RecordedRequest& request, const Account& account);
  Reply PageSort(const RecordedRequest& request, const Account& account);
  Reply PageShow(const RecordedRequest& request, const Account& account);
  Reply PageBgImage(const RecordedRequest& request, const Account& account);
  Reply PageCommonBg(const RecordedRequest& request, const Account& account);
  Reply Attend(const RecordedRequest& request, const Account& account);
  Reply CheckAttend(const RecordedRequest& request, const Account* account);
  Reply AttendUserList(const RecordedRequest& request, const Account& account);
  Reply Visit(const RecordedRequest& request, const Account* account);
  Reply VisitorCount(const RecordedRequest& request);
  Reply BuyItem(const RecordedRequest& request, const Account& account);
  Reply BuyItemList(const RecordedRequest& request, const Account& account);
  Reply BuyItemListInPackage(const RecordedRequest& request, const Account& account);

  // The item keys bought for the world, with those its bought packages hold. Call locked.
  static std::set<int> OwnedLocked(const World& world);
  // The world of a key, made on first use. Call locked.
  World& WorldLocked(int worldKey);
  // Moves the day on: yesterday's attendance and visitors no longer count. Call locked.
  static void RollDay(World& world);
  // The world's pages, seeded on first sight; null for a deleted world. Call with the store locked.
  static std::vector<WorldStore::HomePage>* PagesLocked(WorldStore::State& state, int worldKey);
  // Runs a change of the pages of the request's world for its owner: a missing key is a bad field,
  // a deleted world answers "no world" and another user's world "not the owner".
  Reply ChangePages(const RecordedRequest& request, const Account& account, PageChange change);
  // The refusal of a page change: "no world" for a deleted world, "not the owner" for another
  // user's; nothing for the owner. Call with the store locked.
  static std::optional<Reply> RefusedLocked(WorldStore::State& state, int worldKey, const Account& account);

  AccountStore& accounts_;
  WorldStore& worldStore_;
  ItemStore& items_;
  const Deployment& deployment_;

  std::mutex mutex_;
  std::map<int, World> worlds_;
  int nextBuyKey_ = 91001;
};

}  // namespace backend
