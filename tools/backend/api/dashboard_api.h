#pragma once

#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"
#include "backend/stores/account.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"

namespace backend {

// The creator dashboard's routes: reader statistics (the stage reads counted from the writer's chapters), the most
// liked characters, chapter ratings (what readers rated through "studio/chapterratedadd", averaged per book and per
// chapter), and readers' messages to the writer: sent after a chapter, listed newest first, and a blocked sender's
// dropped. Every route needs a signed-in user and answers only the book's writer.
class DashboardApi {
 public:
  DashboardApi(AccountStore& accounts, BookStore& books);
  void Register(RouteTable& routes);

  // Readers' messages are kept up to this length, in bytes.
  static constexpr size_t kMaxWhisperBytes = 1000;

 private:
  Reply AllStatistics(const RecordedRequest& request, const Account& account);
  Reply BookStatistics(const RecordedRequest& request, const Account& account);
  Reply AllCharacters(const RecordedRequest& request, const Account& account);
  Reply BookCharacters(const RecordedRequest& request, const Account& account);
  Reply BookRating(const RecordedRequest& request, const Account& account);
  Reply BookRatingList(const RecordedRequest& request, const Account& account);
  Reply WhisperSend(const RecordedRequest& request, const Account& account);
  Reply WhisperList(const RecordedRequest& request, const Account& account);
  Reply WhisperBlock(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
  BookStore& books_;
};

}  // namespace backend
