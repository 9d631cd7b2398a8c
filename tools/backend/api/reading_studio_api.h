#pragma once

#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"
#include "backend/stores/account.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"

namespace backend {

// The "studio/" routes: world-building entries linked to books and chapters, story stages and
// planned chapter counts, character votes, star ratings, the reader survey and messages to the
// writer; and the ready-made illustrations. Links, stages, ratings and answers live in the book store, for its
// books and the fixed reading library's alike.
class ReadingStudioApi {
 public:
  // The reader survey's questions, asked of every chapter.
  static constexpr int kSurveyQuestions = 3;

  ReadingStudioApi(AccountStore& accounts, BookStore& books);
  void Register(RouteTable& routes);

 private:
  Reply WorldItemList(const RecordedRequest& request, const Account& user);
  Reply WorldBuildingList(const RecordedRequest& request, const Account& user);
  Reply LinkList(const RecordedRequest& request, const Account& user, bool ofChapter);
  Reply LinkInsert(const RecordedRequest& request, const Account& user, bool ofChapter);
  Reply LinkCount(const RecordedRequest& request, const Account& user);
  Reply LinkDelete(const RecordedRequest& request, const Account& user, bool ofChapter);
  Reply StepList(const RecordedRequest& request, const Account& user);
  Reply StepAdd(const RecordedRequest& request, const Account& user);
  Reply PlannedChapters(const RecordedRequest& request, const Account& user);
  Reply CharacterVote(const RecordedRequest& request, const Account& user);
  Reply Rating(const RecordedRequest& request, const Account& user);
  Reply Rate(const RecordedRequest& request, const Account& user);
  Reply RatingCheck(const RecordedRequest& request, const Account& user);
  Reply SurveyList(const RecordedRequest& request, const Account& user);
  Reply SurveyAdd(const RecordedRequest& request, const Account& user);
  Reply IllustList(const RecordedRequest& request);

  AccountStore& accounts_;
  BookStore& books_;
};

}  // namespace backend
