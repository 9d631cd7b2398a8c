/*
 * Answers the studio's requests about plot links, story stages, planned chapters, character votes,
 * star ratings, surveys and illustrations. Register ties each path to a handler, and a handler
 * checks its request fields before it touches any state. Handlers that use book data do so inside
 * one books_.Locked call, so that a check and the change that depends on it see the same state.
 * BookKnown and ChapterBook decide there whether the user may read or change the book in question.
 * World categories, survey questions and illustrations come from fixed samples, and a first survey
 * answer also changes the account, after the book store's call has returned.
 */
#include "backend/api/reading_studio_api.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"
#include "backend/api/studio_result_codes.h"
#include "backend/api/world_entry_samples.h"

namespace backend {
namespace {

using namespace result::studio;

// A larger page is refused by PagingOf, not cut down to this size.
constexpr int kMaxPageSize = 100;
constexpr int kMaxLinksPerRequest = 100;
constexpr int kCustomCategory = 0;
// Stages are stored from 0, so 0 to 4 are accepted and 5 is refused.
constexpr int kStoryStages = 5;  // 발단, 전개, 위기, 절정, 결말
constexpr int kMaxPlannedChapters = 10000;
constexpr int kMinStars = 1;
constexpr int kMaxStars = 5;
constexpr int kSurveyEnergyReward = 1;
// The types run from 0 to this number, both included.
constexpr int kLastIllustType = 2;

// Choice keys must be unique over all surveys, not just within one: SurveyAdd gets a choice
// without its survey and finds the question from the choice alone.
struct SampleSurvey {
  int key;
  const char* title;
  const char* intro;
  std::vector<std::pair<int, const char*>> choices;  // (survey_list_key, label)
};

const std::vector<SampleSurvey>& Surveys() {
  static const std::vector<SampleSurvey> surveys = {
      {1, "연령", "독자님의 연령대를 알려 주세요.", {{11, "10대"}, {12, "20대"}, {13, "30대"}, {14, "40대 이상"}}},
      {2, "성별", "독자님의 성별을 알려 주세요.", {{21, "여성"}, {22, "남성"}, {23, "밝히지 않음"}}},
      {3, "읽은 시간", "이 회차를 언제 읽으셨나요?", {{31, "아침"}, {32, "낮"}, {33, "저녁"}, {34, "새벽"}}},
  };
  return surveys;
}

// A sample chapter's stars from other readers: (sum, count).
std::pair<int, int> SampleStars(int chapterKey) { return chapterKey == 5001 ? std::pair{27, 6} : std::pair{0, 0}; }

Reply Fail(int err, std::string_view msg) { return api::ResultReply(err, msg); }
Reply BadField() { return Fail(result::kBadField, "요청 값이 올바르지 않습니다."); }

// The common start of a successful reply, to which handlers add their own fields. WorldItemList
// also uses it for each item of its list.
api::Json Ok() {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  return body;
}

// An empty search matches every title. Otherwise the bytes must appear in the title exactly, so
// upper and lower case differ.
bool Matches(const std::string& title, const std::string& search) {
  return search.empty() || title.find(search) != std::string::npos;
}

// One page of items in the studio's own paging block.
api::Json PageOf(const std::vector<api::Json>& items, int page, int size) {
  const int total = static_cast<int>(items.size());
  api::Json data = api::Json::array();
  // Pages count from 1, and PagingOf has made sure that page and size are at least 1; a page of 0
  // would wrap around here. With 45 items and a size of 20, page 3 starts at index 40 and holds
  // five. A page past the end gives an empty list, not an error.
  const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(size);
  for (size_t i = first; i < items.size() && i < first + static_cast<size_t>(size); ++i) data.push_back(items[i]);
  api::Json block;
  block["current_page"] = page;
  block["data"] = data;
  // Division rounded up: 45 items at 20 a page give 64 / 20 = 3. An empty list gives 0, which is
  // raised to 1, so there is always a first page.
  block["last_page"] = std::max(1, (total + size - 1) / size);
  block["total"] = total;
  return block;
}

struct Paging {
  int page = 0;
  int size = 0;
};
// Gives nothing when either field is missing or out of range, and callers answer that with
// BadField. A size of 100 passes and 101 does not.
std::optional<Paging> PagingOf(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> size = api::IntField(request, "paginate");
  if (!page || !size || *page < 1 || *size < 1 || *size > kMaxPageSize) return std::nullopt;
  return Paging{*page, *size};
}

// Shows a world entry in the same fields as LinkJson shows a link. The link, chapter and user keys
// are 0 because the entry is not linked to anything here. The kind is that of the entries, which
// in a Custom category is not the category's own.
api::Json EntryJson(const SampleWorldCategory& c, const SampleWorldEntry& e, int sort) {
  api::Json j;
  j["book_plot_key"] = 0;
  j["chapter_plot_key"] = 0;
  j["chapter_key"] = 0;
  j["user_key"] = 0;
  j["world_key"] = c.worldKey;
  j["world_list_key"] = c.worldListKey;
  j["catalog_key"] = c.entryKind;
  j["world_list_detail_key"] = e.detailKey;
  j["title"] = e.title;
  j["intro"] = e.intro;
  j["content"] = "";
  j["img_url"] = e.image;
  j["sort"] = sort;
  return j;
}

using api::IntOf;
using api::TextOf;

// Reading what a book keeps is open to every signed-in user; changing it, to those the book store lets change it.
enum class Access { kRead, kWrite };

// To be called inside books_.Locked, as it reads the shared state. A book that exists but that the
// user may not change counts as unknown for writing, so the reply is the same as for a missing
// one.
bool BookKnown(BookStore::State& s, int bookKey, const Account& user, Access access) {
  return access == Access::kRead ? s.FindBook(bookKey) != nullptr : s.ChangeableBook(bookKey, user.userKey) != nullptr;
}

// The book of a chapter; 0 when there is no such chapter to read or change.
int ChapterBook(BookStore::State& s, int chapterKey, const Account& user, Access access) {
  // The answer serves both as a yes or no and as the book's key. Both the chapter and its book
  // must be found, and for kWrite the user must be let change that book; failing any of these
  // gives 0 alike.
  const BookStore::Chapter* chapter = s.FindChapter(chapterKey);
  return chapter && BookKnown(s, chapter->bookKey, user, access) ? chapter->bookKey : 0;
}

Reply NoBook() { return Fail(kNoBook, "존재하지 않는 작품입니다."); }
Reply NoChapter() { return Fail(kNoChapter, "존재하지 않는 회차입니다."); }

}  // namespace

ReadingStudioApi::ReadingStudioApi(AccountStore& accounts, BookStore& books) : accounts_(accounts), books_(books) {}

void ReadingStudioApi::Register(RouteTable& table) {
  // The handlers made below keep a pointer to this object, so it must live as long as the table
  // may call them. The routes object itself is needed just during registration.
  api::ApiRoutes routes(table, accounts_, *this);
  // The plot links of a book and of a chapter: listed, added and removed alike.
  auto links = [this, &routes](const std::string& of, bool ofChapter) {
    routes.SignedIn("studio/plot/" + of + "list", [this, ofChapter](const RecordedRequest& r, const Account& a) {
      return LinkList(r, a, ofChapter);
    });
    routes.SignedIn("studio/plot/" + of + "insert", [this, ofChapter](const RecordedRequest& r, const Account& a) {
      return LinkInsert(r, a, ofChapter);
    });
    routes.SignedIn("studio/plot/" + of + "delete", [this, ofChapter](const RecordedRequest& r, const Account& a) {
      return LinkDelete(r, a, ofChapter);
    });
  };
  // The name is put in the middle of the path: "book" gives studio/plot/booklist,
  // studio/plot/bookinsert and studio/plot/bookdelete, and the flag travels with each handler to
  // tell it which kind of owner to expect.
  links("book", false);
  links("chapter", true);
  routes.SignedIn("studio/plot/worlditemlist", &ReadingStudioApi::WorldItemList);
  routes.SignedIn("studio/plot/list", &ReadingStudioApi::WorldBuildingList);
  routes.SignedIn("studio/plot/bookplotcnt", &ReadingStudioApi::LinkCount);
  routes.SignedIn("studio/booksteplist", &ReadingStudioApi::StepList);
  routes.SignedIn("studio/bookstepadd", &ReadingStudioApi::StepAdd);
  routes.SignedIn("studio/inchapterno", &ReadingStudioApi::PlannedChapters);
  routes.SignedIn("studio/characterlikeadd", &ReadingStudioApi::CharacterVote);
  // A chapter's average is shown to guests too.
  routes.GuestToo("studio/chapterratedlist", &ReadingStudioApi::Rating);
  routes.SignedIn("studio/chapterratedadd", &ReadingStudioApi::Rate);
  routes.SignedIn("studio/chapterratedchk", &ReadingStudioApi::RatingCheck);
  routes.SignedIn("studio/survey/list", &ReadingStudioApi::SurveyList);
  routes.SignedIn("studio/survey/chapteradd", &ReadingStudioApi::SurveyAdd);
  routes.SignedIn("illustlist", &ReadingStudioApi::IllustList);
}

// The world's categories of the kinds in `list_catalog_key`. A Custom category holds entries of any kind, so it counts
// only when its entries are of a kind in `detail_catalog_key` (the picker asks for character-like ones); a category of
// a set kind holds entries of that kind alone.
Reply ReadingStudioApi::WorldItemList(const RecordedRequest& request, const Account&) {
  std::optional<int> world = api::IntField(request, "world_key");
  std::optional<std::vector<int>> catalogs = service::CommaNumbers(api::TextField(request, "list_catalog_key"), 0);
  std::optional<std::vector<int>> detailCatalogs =
      service::CommaNumbers(api::TextField(request, "detail_catalog_key"), 0);
  if (!world || !catalogs || !detailCatalogs) return BadField();
  auto has = [](const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  api::Json list = api::Json::array();
  for (const SampleWorldCategory& c : SampleWorldCategories()) {
    // Categories of other worlds, of kinds not asked for and without entries are left out. For a
    // Custom category the next test follows: with list kinds "0,3" and detail kinds "3", one whose
    // entries are of kind 3 is listed and one with kind 4 is not, while a category of set kind 3
    // is listed without that test.
    if (c.worldKey != *world || !has(*catalogs, c.catalogKey) || c.entries.empty()) continue;
    if (c.catalogKey == kCustomCategory && !has(*detailCatalogs, c.entryKind)) continue;
    api::Json item = Ok();
    item["world_list_key"] = c.worldListKey;
    list.push_back(item);
  }
  api::Json body = Ok();
  body["worldlist"] = list;
  return api::JsonReply(body);
}

Reply ReadingStudioApi::WorldBuildingList(const RecordedRequest& request, const Account&) {
  std::optional<int> key = api::IntField(request, "world_list_key");
  std::optional<Paging> paging = PagingOf(request);
  if (!key || !paging) return BadField();
  const SampleWorldCategory* c = FindSampleWorldCategory(*key);
  if (!c) return Fail(kNoWorld, "존재하지 않는 카테고리입니다.");
  const std::string search = api::TextField(request, "searchtitle");
  std::vector<api::Json> items;
  // Numbers the matches, not the category's entries, and does so before paging. At 20 a page the
  // first item of page 2 therefore has sort 20, and the same entry can have another number under
  // another search.
  int sort = 0;
  for (const SampleWorldEntry& e : c->entries)
    if (Matches(e.title, search)) items.push_back(EntryJson(*c, e, sort++));
  api::Json body = Ok();
  // The category's own kind, which can differ from the kind given in each item.
  body["catalog_key"] = c->catalogKey;
  body["title"] = c->title;
  body["character"] = PageOf(items, paging->page, paging->size);
  return api::JsonReply(body);
}

namespace {

// The link's key goes into one of two fields by its owner, and the other is 0. The caller has to
// pass the flag that fits the link, since it is not worked out from the link itself.
api::Json LinkJson(const BookStore::PlotLink& l, bool ofChapter) {
  api::Json j;
  j["book_plot_key"] = ofChapter ? 0 : l.key;
  j["chapter_plot_key"] = ofChapter ? l.key : 0;
  j["chapter_key"] = l.chapterKey;
  j["user_key"] = l.userKey;
  j["world_key"] = l.worldKey;
  j["world_list_key"] = l.worldListKey;
  j["catalog_key"] = l.catalogKey;
  j["world_list_detail_key"] = l.detailKey;
  j["title"] = l.title;
  j["intro"] = l.intro;
  j["content"] = l.content;
  j["img_url"] = l.imgUrl;
  j["sort"] = l.sort;
  return j;
}

// The records of a `plot` field, checked whole before anything is linked: a JSON array (which also means text that is
// valid UTF-8) of at most kMaxLinksPerRequest objects, each naming a world entry that no other record of it names.
std::optional<api::Json> PlotRecords(const std::string& text) {
  // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
  // array and so fails the next test. An empty array passes, and then nothing is linked.
  api::Json plot = api::Json::parse(text, nullptr, false);
  if (!plot.is_array() || plot.size() > kMaxLinksPerRequest) return std::nullopt;
  std::set<int> entries;
  for (const api::Json& record : plot) {
    if (!record.is_object()) return std::nullopt;
    const int entry = IntOf(record, "world_list_detail_key");
    // The set refuses a second record of the same entry: entries 7, 8, 7 fail at the third, and
    // the whole request is refused with nothing linked.
    if (entry < 1 || !entries.insert(entry).second) return std::nullopt;
  }
  return plot;
}

// A chapter's link carries the key of its book too, so a book's own links are those with chapter
// key 0. A link with book 1004 and chapter 100401 belongs to the chapter and is not listed,
// counted or deleted as one of the book's.
bool LinkOf(const BookStore::PlotLink& l, int owner, bool ofChapter) {
  return ofChapter ? l.chapterKey == owner : (l.chapterKey == 0 && l.bookKey == owner);
}

}  // namespace

// Serves both kinds of owner; the flag picks the field with the owner's key, the check and the
// shape of the reply. Matching links are gathered in stored order before the page is cut, so the
// total counts all matches and not just those shown.
Reply ReadingStudioApi::LinkList(const RecordedRequest& request, const Account& user, bool ofChapter) {
  std::optional<int> owner = api::IntField(request, ofChapter ? "chapter_key" : "book_key");
  std::optional<int> catalog = api::IntField(request, "catalog_key");
  std::optional<Paging> paging = PagingOf(request);
  if (!owner || !catalog || !paging) return BadField();
  const std::string search = api::TextField(request, "searchtitle");
  return books_.Locked([&](BookStore::State& s) {
    if (ofChapter ? !ChapterBook(s, *owner, user, Access::kRead) : !BookKnown(s, *owner, user, Access::kRead)) {
      return ofChapter ? NoChapter() : NoBook();
    }
    std::vector<api::Json> items;
    for (const BookStore::PlotLink& l : s.plotLinks)
      if (LinkOf(l, *owner, ofChapter) && l.catalogKey == *catalog && Matches(l.title, search))
        items.push_back(LinkJson(l, ofChapter));
    api::Json body = Ok();
    if (ofChapter) {
      body["book_chapter_plot"] = PageOf(items, paging->page, paging->size);
    } else {
      body["catalog_key"] = *catalog;
      body["book_plot"] = PageOf(items, paging->page, paging->size);
    }
    return api::JsonReply(body);
  });
}

Reply ReadingStudioApi::LinkInsert(const RecordedRequest& request, const Account& user, bool ofChapter) {
  std::optional<int> owner = api::IntField(request, ofChapter ? "chapter_key" : "book_key");
  // A book request needs no kind, so 0 stands in to pass the check below. The kind stored with a
  // link is taken from its own record.
  std::optional<int> catalog = ofChapter ? api::IntField(request, "catalog_key") : std::optional<int>(0);
  if (!owner || !catalog) return BadField();
  std::optional<api::Json> plot = PlotRecords(api::TextField(request, "plot"));
  if (!plot) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    const int bookKey = ofChapter ? ChapterBook(s, *owner, user, Access::kWrite)
                                  : (BookKnown(s, *owner, user, Access::kWrite) ? *owner : 0);
    // Asked before the first record is handled, so a refused request adds no links.
    if (!bookKey) return ofChapter ? NoChapter() : NoBook();
    api::Json data = api::Json::array();
    for (const api::Json& record : *plot) {
      BookStore::PlotLink l;
      // For a chapter this is the book that ChapterBook found, not a number from the request,
      // which keeps a link's book and chapter in agreement. The user comes from the account in the
      // same way.
      l.bookKey = bookKey;
      l.chapterKey = ofChapter ? *owner : 0;
      l.userKey = user.userKey;
      l.worldKey = IntOf(record, "world_key");
      l.worldListKey = IntOf(record, "world_list_key");
      l.catalogKey = IntOf(record, "catalog_key");
      l.detailKey = IntOf(record, "world_list_detail_key");
      l.title = TextOf(record, "title");
      l.intro = TextOf(record, "intro");
      l.content = TextOf(record, "content");
      l.imgUrl = TextOf(record, "img_url");
      l.sort = IntOf(record, "sort");
      // An entry already linked keeps its link.
      auto same = std::find_if(s.plotLinks.begin(), s.plotLinks.end(), [&](const BookStore::PlotLink& o) {
        // The same entry may be linked to a book and to its chapters, or to two chapters, because
        // the owner is compared as well as the entry.
        return o.bookKey == l.bookKey && o.chapterKey == l.chapterKey && o.detailKey == l.detailKey;
      });
      if (same == s.plotLinks.end()) {
        // A key is taken from the counter just when a link is really added, so repeated requests
        // use up none.
        l.key = s.nextPlotLinkKey++;
        s.plotLinks.push_back(l);
      } else {
        // The reply then shows the stored link with its old key, title and sort, not what was
        // sent. Sending an entry again therefore changes nothing, and the reply still has one
        // record for each one sent, in the same order.
        l = *same;
      }
      data.push_back(LinkJson(l, ofChapter));
    }
    api::Json body = Ok();
    body["data"] = data;
    return api::JsonReply(body);
  });
}

Reply ReadingStudioApi::LinkCount(const RecordedRequest& request, const Account& user) {
  std::optional<int> book = api::IntField(request, "book_key");
  std::optional<int> catalog = api::IntField(request, "catalog_key");
  if (!book || !catalog) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    if (!BookKnown(s, *book, user, Access::kRead)) return NoBook();
    int count =
        static_cast<int>(std::count_if(s.plotLinks.begin(), s.plotLinks.end(), [&](const BookStore::PlotLink& l) {
          // Counts the links of the book itself; those of its chapters are left out by LinkOf.
          return LinkOf(l, *book, false) && l.catalogKey == *catalog;
        }));
    api::Json body = Ok();
    body["book_plot_cnt"] = count;
    return api::JsonReply(body);
  });
}

// Keys of other books' or chapters' links are passed over; "update" counts what was removed.
Reply ReadingStudioApi::LinkDelete(const RecordedRequest& request, const Account& user, bool ofChapter) {
  std::optional<int> owner = api::IntField(request, ofChapter ? "chapter_key" : "book_key");
  std::optional<std::vector<int>> keys =
      service::CommaNumbers(api::TextField(request, ofChapter ? "chapter_plot_key" : "book_plot_key"), 1);
  if (!owner || !keys) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    if (ofChapter ? !ChapterBook(s, *owner, user, Access::kWrite) : !BookKnown(s, *owner, user, Access::kWrite)) {
      return ofChapter ? NoChapter() : NoBook();
    }
    size_t removed = std::erase_if(s.plotLinks, [&](const BookStore::PlotLink& l) {
      // Both conditions are needed, as the keys come from the request and may name links of
      // another owner. If the owner has links 12 and 13, the keys "12,99" remove one. Removing
      // none is still a successful reply.
      return LinkOf(l, *owner, ofChapter) && std::find(keys->begin(), keys->end(), l.key) != keys->end();
    });
    api::Json body = Ok();
    body["update"] = static_cast<int>(removed);
    return api::JsonReply(body);
  });
}

Reply ReadingStudioApi::StepList(const RecordedRequest& request, const Account& user) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    const int bookKey = ChapterBook(s, *key, user, Access::kRead);
    if (!bookKey) return NoChapter();
    api::Json body = Ok();
    // The two numbers have different homes: the planned count belongs to the book, the stage to
    // the chapter. The at lookups rely on ChapterBook having just found both, within the same
    // lock.
    body["in_chapter_no"] = s.books.at(bookKey).plannedChapters;
    body["booksteps"] = s.chapters.at(*key).storyStage;
    return api::JsonReply(body);
  });
}

// The stage is checked for range before the lock is taken, and the new one replaces the old.
Reply ReadingStudioApi::StepAdd(const RecordedRequest& request, const Account& user) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  std::optional<int> step = api::IntField(request, "booksteps");
  if (!key || !step || *step < 0 || *step >= kStoryStages) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    if (!ChapterBook(s, *key, user, Access::kWrite)) return NoChapter();
    s.chapters.at(*key).storyStage = *step;
    return api::JsonReply(Ok());
  });
}

Reply ReadingStudioApi::PlannedChapters(const RecordedRequest& request, const Account& user) {
  std::optional<int> book = api::IntField(request, "book_key");
  std::optional<int> planned = api::IntField(request, "inchapterno");
  // Both ends are allowed, 0 and 10000. The plan is not compared with the number of chapters the
  // book already has.
  if (!book || !planned || *planned < 0 || *planned > kMaxPlannedChapters) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    if (!BookKnown(s, *book, user, Access::kWrite)) return NoBook();
    s.books.at(*book).plannedChapters = *planned;
    return api::JsonReply(Ok());
  });
}

Reply ReadingStudioApi::CharacterVote(const RecordedRequest& request, const Account& user) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  std::optional<int> plotKey = api::IntField(request, "chapter_plot_key");
  if (!chapter || !plotKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    bool linked = std::any_of(s.plotLinks.begin(), s.plotLinks.end(), [&](const BookStore::PlotLink& l) {
      // The link's key alone is not enough; it must also belong to the chapter named in the
      // request.
      return l.chapterKey == *chapter && l.key == *plotKey;
    });
    if (!linked) return Fail(kNotLinked, "이 회차의 인물이 아닙니다.");
    // User, chapter and link form the key together, so a user can vote once for each character and
    // for several in one chapter. The insert is test and record in one step, which lets a repeated
    // vote change nothing.
    if (!s.characterVotes.insert({user.userKey, *chapter, *plotKey}).second) {
      return Fail(kAlreadyVoted, "이미 투표했습니다.");
    }
    return api::JsonReply(Ok());
  });
}

Reply ReadingStudioApi::Rating(const RecordedRequest& request, const Account& user) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  if (!chapter) return BadField();
  // Starts from the fixed stars and adds the stored ones to the same two numbers. Chapter 5001
  // starts at 27 from 6 readers, which is 4.5; one more rating of 5 makes 32 from 7, shown as 4.6.
  auto [sum, count] = SampleStars(*chapter);
  bool known = books_.Locked([&](BookStore::State& s) {
    if (!ChapterBook(s, *chapter, user, Access::kRead)) return false;
    for (const auto& [key, stars] : s.ratings) {
      // Ratings are kept by chapter first and user second, so all of them are walked and those of
      // other chapters skipped.
      if (key.first != *chapter) continue;
      sum += stars;
      ++count;
    }
    return true;
  });
  if (!known) return NoChapter();
  char text[16];
  // With no ratings the average is "0.0", and the division by zero is avoided. The value is sent
  // as text with one decimal.
  std::snprintf(text, sizeof text, "%.1f", count ? static_cast<double>(sum) / count : 0.0);
  api::Json rated;
  rated["avg_rated"] = text;
  api::Json body = Ok();
  body["chapter_rated"] = rated;
  return api::JsonReply(body);
}

Reply ReadingStudioApi::Rate(const RecordedRequest& request, const Account& user) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  std::optional<int> stars = api::IntField(request, "rated");
  if (!chapter || !stars || *stars < kMinStars || *stars > kMaxStars) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    if (!ChapterBook(s, *chapter, user, Access::kRead)) return NoChapter();
    // Rating again replaces the user's earlier stars, unlike votes and survey answers, where the
    // first one stays. Read access is enough, so readers can rate books they may not change.
    s.ratings[{*chapter, user.userKey}] = *stars;
    return api::JsonReply(Ok());
  });
}

Reply ReadingStudioApi::RatingCheck(const RecordedRequest& request, const Account& user) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  if (!chapter) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    auto it = s.ratings.find({*chapter, user.userKey});
    api::Json body = Ok();
    // Since ratings start at 1, a 0 can mean just that the user has not rated. The chapter is not
    // looked up, so an unknown one gives 0 too. The search uses find because the bracket form
    // would add an empty rating.
    body["chapter_rated_chk"] = it != s.ratings.end() ? it->second : 0;
    return api::JsonReply(body);
  });
}

Reply ReadingStudioApi::SurveyList(const RecordedRequest& request, const Account& user) {
  std::optional<int> surveyKey = api::IntField(request, "survey_key");
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  if (!surveyKey || !chapter) return BadField();
  auto survey =
      std::find_if(Surveys().begin(), Surveys().end(), [&](const SampleSurvey& s) { return s.key == *surveyKey; });
  // An unknown survey is refused before the chapter is looked at.
  if (survey == Surveys().end()) return BadField();
  // Filled in under the lock and used after it, so the reply is put together without holding the
  // book store.
  std::optional<int> answer = std::nullopt;
  bool known = books_.Locked([&](BookStore::State& s) {
    if (!ChapterBook(s, *chapter, user, Access::kRead)) return false;
    auto it = s.surveyAnswers.find({user.userKey, *chapter, survey->key});
    if (it != s.surveyAnswers.end()) answer = it->second;
    return true;
  });
  if (!known) return NoChapter();
  api::Json head;
  head["survey_key"] = survey->key;
  head["title"] = survey->title;
  head["intro"] = survey->intro;
  api::Json choices = api::Json::array();
  int sort = 0;
  for (const auto& [key, label] : survey->choices) {
    api::Json c;
    c["survey_list_key"] = key;
    c["survey_key"] = survey->key;
    c["title"] = label;
    c["intro"] = "";
    c["sort"] = sort++;
    c["create_dt"] = "2024-01-01 00:00:00";
    choices.push_back(c);
  }
  api::Json chosen = api::Json::array();
  // The user's choice is sent as an array even though there is at most one: empty before an
  // answer, one object after it.
  if (answer) chosen.push_back(api::Json{{"survey_list_key", *answer}});
  api::Json body = Ok();
  body["survey"] = head;
  body["surveylist"] = choices;
  body["survey_list_key"] = chosen;
  return api::JsonReply(body);
}

Reply ReadingStudioApi::SurveyAdd(const RecordedRequest& request, const Account& user) {
  std::optional<int> chapter = api::IntField(request, "chapter_key");
  std::optional<int> choice = api::IntField(request, "survey_list_key");
  if (!chapter || !choice) return BadField();
  // Finds the question the choice belongs to: choice 23 is in survey 2. It stays 0 when no survey
  // has the choice, which works because the surveys' keys start at 1.
  int surveyKey = 0;
  for (const SampleSurvey& s : Surveys())
    for (const auto& [key, label] : s.choices)
      if (key == *choice) surveyKey = s.key;
  // Three results come back: none when the chapter is not found, false when nothing was stored,
  // and true for a first answer.
  std::optional<bool> first = books_.Locked([&](BookStore::State& s) -> std::optional<bool> {
    if (!ChapterBook(s, *chapter, user, Access::kRead)) return std::nullopt;
    if (surveyKey == 0) return false;
    // A question is answered once: the first answer stays.
    return s.surveyAnswers.insert({{user.userKey, *chapter, surveyKey}, *choice}).second;
  });
  if (!first) return NoChapter();
  // Must come before the next test. An unknown choice also gives false, and would otherwise be
  // reported as a question already answered.
  if (surveyKey == 0) return BadField();
  if (!*first) return Fail(result::kSurveyAnswered, "이미 답한 문항입니다.");
  // The first answer to a question of a chapter earns energy.
  int energy = user.energy;
  // Reached just after a first answer was stored, so sending the answer again cannot earn the
  // reward twice. The total is read inside the update, which gives the reply the account's energy
  // after the reward and not the one known when the request began.
  accounts_.Update(user.userKey, [&](Account& a) {
    a.energy += kSurveyEnergyReward;
    energy = a.energy;
  });
  api::Json body = Ok();
  body["energy"] = energy;
  return api::JsonReply(body);
}

// The sample illustrations mark their set with "ilust_type"; the reply leaves the mark out.
Reply ReadingStudioApi::IllustList(const RecordedRequest& request) {
  std::optional<int> type = api::IntField(request, "ilust_type");
  std::optional<int> subtype = api::IntField(request, "ilust_subtype");
  if (!type || !subtype || *type < 0 || *type > kLastIllustType) return BadField();
  api::Json sample = FixtureStore::Shared().Reply("illustlist");
  api::Json list = api::Json::array();
  // Each item is a copy, so erasing its mark below does not touch the sample.
  for (api::Json item : sample.value("illustlist", api::Json::array())) {
    // An item without a mark counts as type 0.
    if (item.value("ilust_type", 0) != *type) continue;
    item.erase("ilust_type");
    list.push_back(item);
  }
  // Built by hand and not with Ok(), so this reply has no "exception" field.
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["img_url"] = sample.value("img_url", "");
  body["illustlist"] = list;
  return api::JsonReply(body);
}

}  // namespace backend
