#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/comment_store.h"

namespace backend {

// Supports given to writers and their answers, the pair experience grant, report reasons and
// reports, pinned comments, block reasons, the terms pages, the sign-up energy event, and the
// mission and achievement lists.
class HomeSupportApi {
 public:
  HomeSupportApi(AccountStore& accounts, CommentStore& comments, const Deployment& deployment);
  void Register(RouteTable& routes);

  // The user's unspent heart or emoticon by its bought key, and its spending; both belong to the items' route
  // group. Without them no item can be spent.
  struct SupportItems {
    std::function<std::optional<api::Json>(int userKey, int itemBuyKey)> unspent;
    std::function<bool(int userKey, int itemBuyKey)> spend;
  };
  void SpendItemsFrom(SupportItems items) { items_ = std::move(items); }

  // Energy the sign-up event gives.
  static constexpr int kEventEnergy = 30;
  // The boards keep at most this many pinned comments.
  static constexpr size_t kMaxPinned = CommentStore::kMaxPinned;

 private:
  // One support: an item given by one user to a writer, with the writer's answer.
  struct Support {
    int key = 0;
    int fromUser = 0;
    std::string fromNickname;
    int toUser = 0;
    std::string toNickname;
    std::string itemName;
    int itemType = 0;
    std::string imgUrl;
    std::string message;
    int coin = 0;
    int writerPrice = 0;
    std::string createDt;
    int emoticon = 0;
    bool answered = false;
    int senderBlockType = 0;  // non-zero: the writer has blocked the sender
  };

  Reply UseSupportItem(const RecordedRequest& request, const Account& account);
  Reply HeartCount(const RecordedRequest& request, const Account& account);
  Reply ReceivedHearts(const RecordedRequest& request, const Account& account);
  Reply SentHearts(const RecordedRequest& request, const Account& account);
  Reply SubmitHeart(const RecordedRequest& request, const Account& account);
  Reply GainAsPair(const RecordedRequest& request, const Account& account);
  // The reasons a report of that type may give; the free-text reason (0) is not among them.
  static std::vector<api::Json> ReasonsOf(int reportType);
  Reply ReportList(const RecordedRequest& request, const Account& account);
  Reply ReportAdd(const RecordedRequest& request, const Account& account);
  Reply FixSort(const RecordedRequest& request, const Account& account);
  Reply BlockDesc(const RecordedRequest& request, const Account& account);
  Reply ViewTerms(const RecordedRequest& request, const Account& account);
  Reply EventCheck(const RecordedRequest& request, const Account& account);
  Reply EventJoin(const RecordedRequest& request, const Account& account);
  Reply MissionList(const RecordedRequest& request, const Account* account);

  // Gives a user the sample supports every account starts with, once.
  void SeedReceivedLocked(const Account& account);
  api::Json HeartOf(const Support& s, bool sent) const;
  std::optional<std::string> NicknameOf(int userKey);

  SupportItems items_;
  AccountStore& accounts_;
  CommentStore& comments_;
  const Deployment& deployment_;

  std::mutex mutex_;
  std::vector<Support> supports_;  // oldest first
  std::set<int> seededUsers_;
  int nextSupportKey_ = 7001;
  std::set<std::tuple<int, int, int>> reports_;  // user, report type, target
  std::set<int> eventJoined_;                    // user keys
};

}  // namespace backend
