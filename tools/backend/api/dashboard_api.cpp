/*
 * Answers the writer's dashboard from two sources: figures computed from the book store, and fixed
 * sample replies for the statistics and characters that are not computed. Handlers check the form
 * fields first, then test ownership through OwnBook, and where they read stored data they build
 * the reply under the same lock. Ratings are gathered per chapter by ChapterStars, which both
 * rating routes share. Whispers are appended to their book by one route, listed by another, and
 * used by a third to find the sender to block.
 */
#include "backend/api/dashboard_api.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/book_result_codes.h"
#include "backend/api/dashboard_samples.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_support.h"

namespace backend {
namespace {

using namespace result::book;

constexpr int kMaxPageSize = 100;
// `c_report_type` of a whisper's report (Dashboard_Story_DM).
constexpr int kWhisperReportType = 8;

constexpr std::string_view kBadFieldMessage = "요청 값이 올바르지 않습니다.";

Reply BadField() { return api::ResultReply(result::kBadField, kBadFieldMessage); }
Reply NoBook() { return api::ResultReply(kNoBook, "작품을 찾을 수 없습니다."); }

// Gives the page and page size, or nothing if either is missing or out of range. PageOf relies on
// both being at least 1, since it divides by the size and counts pages from 1.
std::optional<std::pair<int, int>> Paging(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> paginate = api::IntField(request, "paginate");
  if (!page || !paginate || *page < 1 || *paginate < 1 || *paginate > kMaxPageSize) return std::nullopt;
  return std::make_pair(*page, *paginate);
}

// Cuts one page out of the full list. `total` and `last_page` describe the whole list, so a page
// past the end has empty `data` but true totals.
api::Json PageOf(const api::Json& items, int page, int paginate) {
  api::Json list;
  const int total = static_cast<int>(items.size());
  // Rounds up: 31 items at 30 a page give (31 + 29) / 30 = 2. An empty list still has one page.
  list["last_page"] = std::max(1, (total + paginate - 1) / paginate);
  list["total"] = total;
  list["data"] = api::Json::array();
  const long first = static_cast<long>(page - 1) * paginate;
  for (long i = first; i < total && i < first + paginate; ++i) list["data"].push_back(items[static_cast<size_t>(i)]);
  return list;
}

// The sample of a statistic by its kind: the fixture holds one reply per `sts_type`.
Reply StatisticsReply(const std::string& path, int stsType) {
  api::Json samples = FixtureStore::Shared().Reply(path);
  const std::string kind = std::to_string(stsType);
  // A kind the fixture has no sample for is answered as a bad field, not with an empty statistic.
  if (!samples.contains(kind)) return BadField();
  return api::JsonReply(samples[kind]);
}

// `sts_type` of the reads per story stage.
constexpr int kStageStatistic = 4;
// Valid stages run from 0 to 4; a chapter outside that range counts as having none.
constexpr int kStoryStages = 5;

// The reads of the writer's chapters (of one book, or of all their books) by the story stage each was written in;
// a stage without reads is left out, as are chapters without a stage.
Reply StageReads(BookStore::State& s, int writerKey, std::optional<int> bookKey) {
  // The ordered map makes the reply list the stages in ascending order.
  std::map<int, long long> reads;
  for (const auto& [key, c] : s.chapters) {
    if (c.storyStage < 0 || c.storyStage >= kStoryStages || c.reads <= 0) continue;
    // With a book key only the chapter's book is compared and writerKey is not looked at, so the
    // caller must have checked that the book is the writer's. Without one, each chapter is tested
    // through OwnBook.
    if (bookKey ? c.bookKey != *bookKey : !s.OwnBook(c.bookKey, writerKey)) continue;
    reads[c.storyStage] += c.reads;
  }
  // Made an array up front, so a writer without reads gets an empty list and not null.
  api::Json sts = api::Json::array();
  for (const auto& [stage, count] : reads) sts.push_back({{"booksteps", stage}, {"read_cnt", count}});
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["sts"] = sts;
  return api::JsonReply(body);
}

// Sum and count are kept apart so that chapters can be added up before anything is divided or
// rounded.
struct Stars {
  long long sum = 0;
  int count = 0;
};

// The stars readers gave each chapter of the book, by chapter key; chapters nobody rated are left out.
std::map<int, Stars> ChapterStars(const BookStore::State& s, const BookStore::Book& book) {
  std::map<int, Stars> rated;
  // The first part of a rating's key is the chapter. A rating can outlast its chapter, as
  // BookDelete erases chapters but leaves the ratings, hence the null test.
  for (const auto& [key, stars] : s.ratings) {
    const BookStore::Chapter* c = s.FindChapter(key.first);
    if (!c || c->bookKey != book.key) continue;
    rated[key.first].sum += stars;
    ++rated[key.first].count;
  }
  return rated;
}

// An average as the server writes it: up to three decimals, without trailing zeros ("4.25", "4.255", "5").
std::string AverageText(const Stars& stars) {
  // Without ratings there is nothing to divide by, and the client still gets a number as text.
  if (stars.count == 0) return "0";
  char text[32];
  // 17 stars from 4 readers become "4.250" and then "4.25"; a plain 5 becomes "5.000", "5." and
  // then "5". The point is always written, so trimming zeros stops there and cannot eat into the
  // whole part.
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(stars.sum) / stars.count);
  std::string shown(text);
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  return shown;
}

// The title is the chapter's in the list, but the book's name in the reply of BookRating.
api::Json RatedJson(const Stars& stars, const std::string& title) {
  return {{"avg_rated", AverageText(stars)}, {"user_count", stars.count}, {"chapter_title", title}};
}

}  // namespace

DashboardApi::DashboardApi(AccountStore& accounts, BookStore& books) : accounts_(accounts), books_(books) {
  // The sample writer has to be in the account store already when this object is built. If not, no
  // sample data is seeded and the routes work on what the stores hold.
  std::optional<Account> writer = accounts_.FindByNickname(AccountStore::kSampleWriterNickname);
  if (writer) books_.Locked([&](BookStore::State& s) { dashboard_samples::Seed(writer->userKey, s); });
}

// Paths are given without the leading "/api/" that clients send.
void DashboardApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("studio/dashboard/allstatistics", &DashboardApi::AllStatistics);
  routes.SignedIn("studio/dashboard/bookstatistics", &DashboardApi::BookStatistics);
  routes.SignedIn("studio/dashboard/allcharacterlike5", &DashboardApi::AllCharacters);
  routes.SignedIn("studio/dashboard/bookcharacterlike5", &DashboardApi::BookCharacters);
  routes.SignedIn("studio/bookchapterrated", &DashboardApi::BookRating);
  routes.SignedIn("studio/bookchapterratedlist", &DashboardApi::BookRatingList);
  routes.SignedIn("studio/whisper/send", &DashboardApi::WhisperSend);
  routes.SignedIn("studio/whisper/booklist", &DashboardApi::WhisperList);
  routes.SignedIn("studio/whisper/userblock", &DashboardApi::WhisperBlock);
}

// Only the stage statistic depends on the account. The other kinds come from the fixture and are
// the same for every writer.
Reply DashboardApi::AllStatistics(const RecordedRequest& request, const Account& account) {
  std::optional<int> stsType = api::IntField(request, "sts_type");
  if (!stsType) return BadField();
  if (*stsType == kStageStatistic)
    return books_.Locked([&](BookStore::State& s) { return StageReads(s, account.userKey, std::nullopt); });
  return StatisticsReply("studio/dashboard/allstatistics", *stsType);
}
Reply DashboardApi::BookStatistics(const RecordedRequest& request, const Account& account) {
  std::optional<int> stsType = api::IntField(request, "sts_type");
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!stsType || !bookKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    // Ownership is tested before the kind, so another user's book gives kNoBook whatever statistic
    // was asked for. It is also the check that StageReads leaves to its caller.
    if (!s.OwnBook(*bookKey, account.userKey)) return NoBook();
    if (*stsType == kStageStatistic) return StageReads(s, account.userKey, *bookKey);
    return StatisticsReply("studio/dashboard/bookstatistics", *stsType);
  });
}
Reply DashboardApi::AllCharacters(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("studio/dashboard/allcharacterlike5"));
}

Reply DashboardApi::BookCharacters(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  // The lock is held only for the ownership test, as the reply comes from the fixture and is the
  // same for each book.
  if (!books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) != nullptr; }))
    return NoBook();
  return api::JsonReply(FixtureStore::Shared().Reply("studio/dashboard/bookcharacterlike5"));
}

Reply DashboardApi::BookRating(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    const BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    // Adding sums and counts weights each chapter by its readers. One rating of 5 and four of 2
    // give 13 / 5 = "2.6", where averaging the two averages would give 3.5.
    Stars all;
    for (const auto& [chapter, stars] : ChapterStars(s, *book)) {
      all.sum += stars.sum;
      all.count += stars.count;
    }
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["chapter_rated"] = RatedJson(all, book->name);
    return api::JsonReply(body);
  });
}
// Every rated chapter in chapter order, one page at a time.
Reply DashboardApi::BookRatingList(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<std::pair<int, int>> paging = Paging(request);
  if (!bookKey || !paging) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    const BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    const std::map<int, Stars> rated = ChapterStars(s, *book);
    api::Json items = api::Json::array();
    // Walks the book's own key list because `rated` is sorted by key, which need not be the order
    // of the chapters.
    for (int key : book->chapterKeys) {
      auto it = rated.find(key);
      // at() finds the chapter, since ChapterStars kept only keys it could look up and the lock
      // has been held since.
      if (it != rated.end()) items.push_back(RatedJson(it->second, s.chapters.at(key).title));
    }
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["chapter_rated"] = PageOf(items, paging->first, paging->second);
    return api::JsonReply(body);
  });
}

// A reader's message about a chapter they can read, kept with the chapter's book for its writer.
Reply DashboardApi::WhisperSend(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  std::string content = api::TextField(request, "content");
  // The limit counts bytes, not characters: a Hangul syllable takes three in UTF-8, so about 333
  // fit.
  if (!chapter || content.empty() || content.size() > kMaxWhisperBytes || !api::IsValidUtf8(content)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    const BookStore::Chapter* c = s.FindChapter(*chapter);
    // A missing chapter maps to the end iterator, so the test below covers a missing chapter and a
    // missing book alike.
    auto book = c ? s.books.find(c->bookKey) : s.books.end();
    if (!c || book == s.books.end()) return api::ResultReply(kNoBook, "존재하지 않는 회차입니다.");
    // Number and title are copied, so the message keeps them as they were when it was sent. Keys
    // come from one counter for all books, which lets WhisperBlock find a message by key alone.
    // Appending keeps the list oldest first.
    book->second.whispers.push_back(
        {s.nextWhisperKey++, c->no, c->title, account.userKey, std::move(content), shop::NowText()});
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["exception"] = "";
    return api::JsonReply(body);
  });
}
// Whispers of senders the writer has blocked are no longer listed.
Reply DashboardApi::WhisperList(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<std::pair<int, int>> paging = Paging(request);
  if (!bookKey || !paging) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    api::Json items = api::Json::array();
    // Walks backwards for newest first. Blocked senders are skipped before paging, so `total` and
    // `last_page` count only what is shown; their messages stay stored.
    for (auto it = book->whispers.rbegin(); it != book->whispers.rend(); ++it) {
      if (book->blockedSenders.count(it->senderKey)) continue;
      items.push_back({{"chapter_no", it->chapterNo},
                       {"chapter_title", it->chapterTitle},
                       {"whisper_key", it->key},
                       {"writer_user_key", account.userKey},
                       {"send_user_key", it->senderKey},
                       {"content", it->content},
                       {"create_dt", it->createDt}});
    }
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["whisper"] = PageOf(items, paging->first, paging->second);
    return api::JsonReply(body);
  });
}

// Blocks the sender of a message, not the message itself. The content may be empty here, unlike in
// WhisperSend, but has to be valid UTF-8.
Reply DashboardApi::WhisperBlock(const RecordedRequest& request, const Account& account) {
  std::optional<int> whisperKey = api::IntField(request, "whisper_key");
  std::optional<int> reportType = api::IntField(request, "c_report_type");
  std::optional<int> reportKey = api::IntField(request, "c_report_key");
  std::string content = api::TextField(request, "content");
  if (!whisperKey || !reportType || *reportType != kWhisperReportType || !reportKey || !api::IsValidUtf8(content)) {
    return BadField();
  }
  bool blocked = books_.Locked([&](BookStore::State& s) {
    for (auto& [key, book] : s.books) {
      // Only the caller's own books are searched, so the key of a message to another writer is
      // answered like an unknown one.
      if (book.ownerKey != account.userKey) continue;
      for (const BookStore::Whisper& w : book.whispers) {
        if (w.key != *whisperKey) continue;
        // The block belongs to this book alone; the same sender's messages on the writer's other
        // books are still listed.
        book.blockedSenders.insert(w.senderKey);
        return true;
      }
    }
    return false;
  });
  return blocked ? api::ResultReply(result::kOk, "차단되었습니다.")
                 : api::ResultReply(kNoWhisper, "쪽지를 찾을 수 없습니다.");
}

}  // namespace backend
