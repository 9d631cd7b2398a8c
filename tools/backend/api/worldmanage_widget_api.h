#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/item_store.h"

namespace backend {

// A world home's background pages, its attendance and visitor widgets and the items bought for
// the world. A world starts with the sample pages and attendees on first use.
class WorldManageWidgetApi {
 public:
  WorldManageWidgetApi(AccountStore& accounts, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  static constexpr size_t kMaxPages = 10;

  // One item sold for worlds.
  struct WorldItem {
    int itemKey = 0;
    const char* name = "";
    int coin = 0;
    int itemType = 0;  // eItemType: 20 widget (ads), 21 widget, 22 theme (ads), 23 theme, 24 package
    int period = 0;
    const char* property = "";
  };
  static const WorldItem* FindItem(int itemKey);

 private:
  struct Page {
    int key = 0;
    std::string bgImgUrl;
    std::string positionInfo;
    int showYn = 1;
  };
  struct World {
    std::vector<Page> pages;
    std::string commonProperty;
    std::string attendDay;             // the day the attendance below counts
    std::vector<api::Json> attendees;  // members who attended that day, latest first
    std::set<int> attendedUsers;
    int allVisits = 0;
    std::string visitDay;
    std::set<std::string> visitorsToday;  // "u:<user key>" or "d:<device>"
    std::vector<api::Json> purchases;     // BuyItemStructure records
  };

  Reply PageList(const RecordedRequest& request, const Account& account);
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

  // The world of a key, made on first use. Call locked.
  World& WorldLocked(int worldKey);
  // Moves the day on: yesterday's attendance and visitors no longer count. Call locked.
  static void RollDay(World& world);
  Page* FindPage(World& world, int key);

  AccountStore& accounts_;
  ItemStore& items_;
  const Deployment& deployment_;

  std::mutex mutex_;
  std::map<int, World> worlds_;
  int nextPageKey_ = 8901;
  int nextBuyKey_ = 91001;
};

}  // namespace backend
