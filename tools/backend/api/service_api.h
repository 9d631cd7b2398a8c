#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/api/service_mypage_api.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/comment_store.h"
#include "backend/stores/item_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// Customer service (notices, questions), the writer's payout record, bought items and their use,
// device push tokens, notifications and their settings; and, through ServiceMypageApi, my page.
class ServiceApi {
 public:
  ServiceApi(AccountStore& accounts, ItemStore& items, WorldStore& worlds, BookStore& books,
             const Deployment& deployment);
  ~ServiceApi();
  void Register(RouteTable& routes);

 private:
  struct State;
  // The user's items: the samples, then what the shop sold since. Under mutex_.
  std::vector<api::Json>& ItemsLocked(int userKey);
  Reply InquiryList(const RecordedRequest& request, const Account& account);
  Reply FaqList(const RecordedRequest& request, const Account& account);
  Reply BuyItemList(const RecordedRequest& request, const Account& account);
  Reply BuyItemListInPackage(const RecordedRequest& request, const Account& account);
  Reply UseItem(const RecordedRequest& request, const Account& account);
  Reply UnuseItem(const RecordedRequest& request, const Account& account);
  Reply SetDeviceToken(const RecordedRequest& request, const Account& account);
  Reply RemoveDeviceToken(const RecordedRequest& request, const Account& account);
  Reply NewNoti(const RecordedRequest& request, const Account& account);
  Reply GetNoti(const RecordedRequest& request, const Account* account);
  Reply GetNotiSetting(const RecordedRequest& request, const Account& account);
  Reply SetNotiSetting(const RecordedRequest& request, const Account& account);
  Reply SwitchNotiSettings(const RecordedRequest& request, const Account& account, int status);
  Reply Subscribe(const RecordedRequest& request, const Account& account, bool subscribe);

 public:
  // Subscriptions go into the boards' store too, so that the boards show them.
  void KeepSubscriptionsIn(CommentStore& boards) { boards_ = &boards; }
  // Where the chapter viewer finds a reader's bookmark.
  ServiceMypageApi& Mypage() { return mypage_; }
  // A heart or emoticon the user holds and has not spent; nothing for anything else.
  std::optional<api::Json> UnspentSupportItem(int userKey, int itemBuyKey);
  // Spends it: it leaves the user's list. False when it was not theirs to spend, or is spent already.
  bool SpendSupportItem(int userKey, int itemBuyKey);

 private:
  CommentStore* boards_ = nullptr;
  Reply NotiSettingWithoutLogin(const RecordedRequest& request);

  AccountStore& accounts_;
  ItemStore& items_;
  const Deployment& deployment_;
  std::mutex mutex_;
  std::unique_ptr<State> state_;  // guarded by mutex_
  ServiceMypageApi mypage_;
};

}  // namespace backend
