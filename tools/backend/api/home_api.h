#pragma once

#include <mutex>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/api/home_support_api.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/comment_store.h"

namespace backend {

// The home feed: a home tab's modules and each module's list, a writer's books, the story
// recommendation; the main screen's fixed lists, genre and tag lists, the user's books in
// writing and the live chat. Supports, reports and missions are served by HomeSupportApi.
class HomeApi {
 public:
  HomeApi(AccountStore& accounts, BookStore& books, CommentStore& comments, const Deployment& deployment);
  void Register(RouteTable& routes);

  // Supports spend the items the shop's side keeps.
  HomeSupportApi& Support() { return support_; }

  // Longest live chat entry, in UTF-16 units: what the client's input takes.
  static constexpr size_t kMaxLiveUnits = 400;

 private:
  // Home tab and modules.
  Reply HomeTab(const RecordedRequest& request);
  Reply HomeTabList(const RecordedRequest& request);
  Reply BookReadCountSort(const RecordedRequest& request);
  Reply SurveyList(const RecordedRequest& request);

  // Main lists.
  Reply MainWorldList(const RecordedRequest& request);
  Reply UpdateBookList(const RecordedRequest& request);
  Reply BooksByMainType(const RecordedRequest& request);
  Reply MainTagList(const RecordedRequest& request);
  Reply MainTagWorldList(const RecordedRequest& request);
  Reply MyBookWritingList(const RecordedRequest& request, const Account& account);

  // Live chat.
  Reply LiveList(const RecordedRequest& request);
  Reply LiveStore(const RecordedRequest& request, const Account& account);
  Reply LiveReport(const RecordedRequest& request);
  void SeedLiveLocked();

  AccountStore& accounts_;
  BookStore& books_;
  const Deployment& deployment_;
  HomeSupportApi support_;

  std::mutex liveMutex_;
  bool liveSeeded_ = false;
  std::vector<api::Json> live_;  // oldest first
  int nextLiveKey_ = 6001;
};

}  // namespace backend
