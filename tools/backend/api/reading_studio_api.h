#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"
#include "backend/stores/account.h"
#include "backend/stores/account_store.h"

namespace backend {

// The "studio/" routes: world-building entries linked to books and chapters, story stages and
// planned chapter counts, character votes, star ratings, the reader survey and messages to the
// writer; and the ready-made illustrations. Links, stages, ratings and answers stay in memory.
class ReadingStudioApi {
 public:
  explicit ReadingStudioApi(AccountStore& accounts);
  void Register(RouteTable& routes);

 private:
  // An entry linked to a book (chapterKey 0) or a chapter, as the client sent it.
  struct Link {
    int key = 0;
    int bookKey = 0;
    int chapterKey = 0;
    int userKey = 0;
    int worldKey = 0;
    int worldListKey = 0;
    int catalogKey = 0;
    int detailKey = 0;
    std::string title;
    std::string intro;
    std::string content;
    std::string imgUrl;
    int sort = 0;
  };

  Reply WorldItemList(const RecordedRequest& request, const Account& user);
  Reply WorldBuildingList(const RecordedRequest& request, const Account& user);
  Reply LinkList(const RecordedRequest& request, bool ofChapter);
  Reply LinkInsert(const RecordedRequest& request, const Account& user, bool ofChapter);
  Reply LinkCount(const RecordedRequest& request);
  Reply LinkDelete(const RecordedRequest& request, bool ofChapter);
  Reply StepList(const RecordedRequest& request);
  Reply StepAdd(const RecordedRequest& request);
  Reply PlannedChapters(const RecordedRequest& request);
  Reply CharacterVote(const RecordedRequest& request, const Account& user);
  Reply Rating(const RecordedRequest& request);
  Reply Rate(const RecordedRequest& request, const Account& user);
  Reply RatingCheck(const RecordedRequest& request, const Account& user);
  Reply SurveyList(const RecordedRequest& request, const Account& user);
  Reply SurveyAdd(const RecordedRequest& request, const Account& user);
  Reply Whisper(const RecordedRequest& request, const Account& user);
  Reply IllustList(const RecordedRequest& request);

  AccountStore& accounts_;
  mutable std::mutex mutex_;
  std::vector<Link> links_;
  int nextLinkKey_ = 401;
  std::map<int, int> steps_;                           // chapter key -> story stage
  std::map<int, int> plannedChapters_;                 // book key -> planned number of chapters
  std::set<std::tuple<int, int, int>> votes_;          // (user, chapter, chapter plot key)
  std::map<std::pair<int, int>, int> ratings_;         // (chapter, user) -> stars
  std::map<std::tuple<int, int, int>, int> answers_;   // (user, chapter, survey) -> chosen survey_list_key
  std::vector<std::pair<int, std::string>> whispers_;  // (chapter, message)
};

}  // namespace backend
