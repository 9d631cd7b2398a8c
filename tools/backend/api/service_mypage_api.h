#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// The signed-in user's page: profile and introduction, own books, recent and favourite books,
// bookmarks, worlds made or asked to join, levels, paid serialisation, and the notice sent to a
// world's members when a chapter uses their world-building entries.
class ServiceMypageApi {
 public:
  ServiceMypageApi(AccountStore& accounts, WorldStore& worlds, BookStore& books);
  ~ServiceMypageApi();
  void Register(RouteTable& routes);

  // The reader's latest bookmark in a chapter, with its position as the viewer's page sent it.
  struct ChapterBookmark {
    int key = 0;
    std::string position;
  };
  std::optional<ChapterBookmark> BookmarkIn(const Account& reader, int chapterKey);

 private:
  struct State;
  // The worlds `userKey` made that `viewerKey` may see, newest first, then the sample ones.
  std::vector<api::Json> WorldsMadeBy(int userKey, int viewerKey, const char* sample);
  Reply MyUserInfo(const RecordedRequest& request, const Account& account);
  Reply MyIntroUpdate(const RecordedRequest& request, const Account& account);
  Reply MyProfileUpdate(const RecordedRequest& request, const Account& account);
  Reply MyBookList(const RecordedRequest& request, const Account& account, const char* kind);
  Reply MyRecentBook(const RecordedRequest& request, const Account& account);
  Reply MyFavoriteBook(const RecordedRequest& request, const Account& account);
  Reply MyBookMarkAdd(const RecordedRequest& request, const Account& account);
  Reply MyBookMarkDelete(const RecordedRequest& request, const Account& account);
  Reply MyBookMarkList(const RecordedRequest& request, const Account& account);
  Reply MyBookMarkBookList(const RecordedRequest& request, const Account& account);
  Reply MyWorldMakeList(const RecordedRequest& request, const Account& account);
  Reply MyWorldMemberList(const RecordedRequest& request, const Account& account);
  Reply MyUserLevel(const RecordedRequest& request, const Account& account);
  Reply MyWorldLevel(const RecordedRequest& request, const Account& account);
  Reply WorldUserLevelList(const RecordedRequest& request, const Account& account);
  Reply MyBookPaidStatus(const RecordedRequest& request, const Account& account);
  Reply MyBookPaid(const RecordedRequest& request, const Account& account);
  Reply WorldMakeListOfUser(const RecordedRequest& request, const Account& account);
  Reply WorldbuildingNoti(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
  WorldStore& worlds_;
  BookStore& books_;
  std::mutex mutex_;
  std::unique_ptr<State> state_;  // guarded by mutex_
};

}  // namespace backend
