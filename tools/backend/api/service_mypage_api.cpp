/*
 * Answers the routes of a user's own page. A handler checks its request fields, gathers JSON items
 * from a store, from State or from the sample replies, and returns them beside a result code. Most
 * lists are gathered whole, filtered by `block_status` where the route has it, and only then cut
 * to one page, so the totals count what the filter left. Introductions and bookmarks live in
 * memory in State and are touched only with `mutex_` held; books and worlds are reached through
 * their stores' Locked callbacks. Register binds handlers to this object, so it has to outlive the
 * routes.
 */
#include "backend/api/service_mypage_api.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/book_list_json.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"
#include "backend/api/studio_result_codes.h"
#include "backend/api/world_list_json.h"
#include "backend/api/world_list_samples.h"
#include "backend/api/world_membership_samples.h"

namespace backend {
namespace {

constexpr int kMainBook = 1;  // `book_type` of a main book; branch books are 2

// Counted in code points, not bytes: 300 Hangul syllables take 900 bytes in UTF-8 and still fit.
constexpr size_t kMaxIntroCharacters = 300;
constexpr size_t kMaxPathBytes = 1024;
constexpr size_t kMaxPositionBytes = 64;
// Sample bookmarks and added ones draw from the same counter starting here, so a key is unique
// across all readers.
constexpr int kFirstBookmarkKey = 70001;
// Chapter keys of the sample books are the book's key times 100 plus the chapter's number.
constexpr int kChaptersPerBook = 100;
constexpr int kWorldLevelTable = 1;
// The readers the driver and the feature tests sign in as start with the sample bookmarks; everyone else starts
// with none.
constexpr std::array<std::string_view, 2> kReadersWithSampleBookmarks = {"루멘독자", "카카오독자"};

api::Json ResultBody() {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  return body;
}

using api::IntOf;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "가", three bytes long,
// counts once. The result is a character count only for valid UTF-8, which the caller has to check
// first.
size_t CharacterCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xc0) != 0x80;
  return n;
}

// 0 with restricted entries, 1 without; nullopt for anything else.
std::optional<bool> WithoutRestricted(const RecordedRequest& request) {
  // An empty optional is refused like a value out of range, so a route that filters cannot be
  // called without the field.
  std::optional<int> status = api::IntField(request, "block_status");
  if (!status || (*status != 0 && *status != 1)) return std::nullopt;
  return *status == 1;
}

// Keeps the order of the items. The vector is taken by value so that the kept ones can be moved
// out of it.
std::vector<api::Json> Unrestricted(std::vector<api::Json> items, bool withoutRestricted) {
  if (!withoutRestricted) return items;
  std::vector<api::Json> kept;
  for (api::Json& item : items) {
    if (IntOf(item, "block_type") == 0) kept.push_back(std::move(item));
  }
  return kept;
}

// The user's own books: the sample lists, written by whoever asks.
std::vector<api::Json> OwnBooks(const char* kind, const Account& account) {
  // `kind` is the end of the sample's path: "1" reads `mybooklist1`.
  std::vector<api::Json> books = service::SampleItems(std::string("mybooklist") + kind, "booklist");
  for (api::Json& b : books) {
    // SampleItems builds a new vector on each call, so these changes never reach the shared
    // samples or another user's list.
    b["nick_nm"] = account.nickname;
    b["lv"] = account.level;
  }
  return books;
}

// A book of the sample lists of the user's own books; the writers of those have no accounts here.
bool IsListedSample(int bookKey) {
  for (const char* kind : {"1", "2"}) {
    for (const api::Json& b : service::SampleItems(std::string("mybooklist") + kind, "booklist")) {
      if (IntOf(b, "book_key") == bookKey) return true;
    }
  }
  return false;
}

// The book whose paid serialisation the user asks about: one of their own, or one their sample lists show.
BookStore::Book* PaidBook(BookStore::State& s, int bookKey, const Account& account) {
  // The user's own book wins. Otherwise the book must exist, be marked as a sample and stand in
  // one of the two sample lists. Null covers an unknown book and somebody else's alike, so callers
  // give one reply for both. The pointer leads into the locked state and must not leave the Locked
  // callback.
  if (BookStore::Book* own = s.OwnBook(bookKey, account.userKey)) return own;
  auto it = s.books.find(bookKey);
  return it != s.books.end() && it->second.sample && IsListedSample(bookKey) ? &it->second : nullptr;
}

api::Json PaidStatusJson(const BookStore::PaidStatus& paid) {
  return {{"book_status", paid.status},
          {"weekchk", paid.weekchk},
          {"status_reason", paid.reason},
          {"status_dt", paid.dt},
          {"paid_chapter", paid.paidChapter}};
}

// A book of the sample lists in the form lists show it; null when no list has it.
api::Json BookMainOf(int bookKey, const Account& account) {
  // The first match wins, so the order of the lists matters: a book that is both among the user's
  // own and among the favourites is shown with the user's nickname and level.
  std::vector<api::Json> all = OwnBooks("1", account);
  for (const api::Json& b : OwnBooks("2", account)) all.push_back(b);
  for (const api::Json& b : service::SampleItems("mybookreadtop10", "booklist")) all.push_back(b);
  for (const api::Json& b : service::SampleItems("mybookfavoritelist", "bookfavorite")) all.push_back(b);
  for (const api::Json& b : all) {
    if (IntOf(b, "book_key") != bookKey) continue;
    api::Json m;
    // A key the sample lacks becomes null instead of being left out, so each book has the same set
    // of keys.
    for (const char* key : {"book_key", "title", "nick_nm", "lv", "book_nm", "book_one_intro", "book_summary",
                            "illust_img_url", "book_status", "read_cnt", "favorite_cnt", "link_url"}) {
      m[key] = b.value(key, api::Json());
    }
    // These are numbers even where the sample has no such key, unlike the fields above.
    m["original_type"] = 0;
    m["user_block_type"] = b.value("user_block_type", 0);
    m["adult_type"] = b.value("adult_type", 0);
    return m;
  }
  return nullptr;
}

}  // namespace

// The header only declares this type. It takes no lock itself: whoever reads or changes it must
// hold `mutex_`, also for as long as a reference from UserOf is in use.
struct ServiceMypageApi::State {
  // `bookKey` and `chapterNo` are both worked out from `chapterKey`, so the three have to be set
  // together.
  struct Bookmark {
    int key = 0;
    int bookKey = 0;
    int chapterKey = 0;
    int chapterNo = 0;
    // Kept as the text that was sent; nothing here reads it as a number.
    std::string position;
    std::string updated;
  };
  struct User {
    std::string intro;
    // In the order they were added. BookmarkIn depends on that: it takes the last match as the
    // latest.
    std::vector<Bookmark> bookmarks;
  };
  // Inserting into a map moves no other element, so a reference to one user stays valid when
  // another is added.
  std::map<int, User> users;
  // Only ever counts up, so the key of a deleted bookmark is not given out again.
  int nextBookmarkKey = kFirstBookmarkKey;

  // The reader's record, made on first use, with the sample bookmarks for the readers that start with them.
  User& UserOf(const Account& account) {
    // `added` is true only on the first call for a user key. The samples are therefore copied
    // once, and a reader who deletes them does not get them back. The nickname counts only at that
    // moment; a later change of it neither adds nor removes bookmarks.
    auto [it, added] = users.try_emplace(account.userKey);
    if (added && std::find(kReadersWithSampleBookmarks.begin(), kReadersWithSampleBookmarks.end(), account.nickname) !=
                     kReadersWithSampleBookmarks.end()) {
      for (const api::Json& sample : service::SampleItems("mybookmarklist", "bookmark")) {
        const int chapterKey = IntOf(sample, "chapter_key");
        // A key below 100 would divide to book 0, so such a sample is skipped.
        if (chapterKey < kChaptersPerBook) continue;
        Bookmark mark;
        mark.key = nextBookmarkKey++;
        // Chapter key 1203 gives book 12 and chapter 3.
        mark.bookKey = chapterKey / kChaptersPerBook;
        mark.chapterKey = chapterKey;
        // A key such as 1200 leaves remainder 0; it is taken as chapter 1, since chapter numbers
        // start there.
        mark.chapterNo = std::max(1, chapterKey % kChaptersPerBook);
        mark.position = sample.value("position", "0");
        mark.updated = sample.value("update_dt", "");
        it->second.bookmarks.push_back(std::move(mark));
      }
    }
    return it->second;
  }
};

// The stores are kept as references, so they must live longer than this object.
ServiceMypageApi::ServiceMypageApi(AccountStore& accounts, WorldStore& worlds, BookStore& books)
    : accounts_(accounts), worlds_(worlds), books_(books), state_(std::make_unique<State>()) {}

// Joins three groups in a fixed order: worlds of the store, home-only worlds, then samples. The
// samples are fetched before the store is locked, and the whole list is built in one Locked call,
// so it shows a single state of the store.
std::vector<api::Json> ServiceMypageApi::WorldsMadeBy(int userKey, int viewerKey, const char* sample) {
  // A sample user of a sized list shows exactly that many; everyone else the reply samples.
  std::optional<std::vector<api::Json>> sized = api::SizedSampleWorlds(userKey);
  std::vector<api::Json> samples = sized ? std::move(*sized) : service::SampleItems(sample, "worldlist");
  return worlds_.Locked([&](WorldStore::State& s) {
    std::vector<api::Json> own;
    for (auto it = s.worlds.rbegin(); it != s.worlds.rend(); ++it) {
      // A world that is not open is listed only when its owner is the one looking.
      if (it->ownerKey == userKey && (it->open || userKey == viewerKey)) own.push_back(api::WorldListJson(*it));
    }
    // A home-only world its owner claimed (the Kakao sample user's) is theirs, as its home says.
    for (const WorldStore::World& w : s.homesOnly) {
      // Key 0 stands for a guest. Without this check it would match any home-only world whose
      // `ownerKey` is 0.
      if (userKey == 0 || w.ownerKey != userKey) continue;
      // Seeding comes before the members are counted below, so that the count includes what it
      // adds.
      world::SeedMembership(s, w.worldKey);
      WorldStore::World listed = w;
      // The count is one more than the member list: 4 members give 5. It is set on a copy, so the
      // stored world keeps its own number.
      listed.userCnt = static_cast<int>(s.MembersOf(w.worldKey).size()) + 1;
      own.push_back(api::WorldListJson(listed));
    }
    for (api::Json& w : samples) own.push_back(std::move(w));
    return own;
  });
}

// Defined here because destroying the unique_ptr needs the complete State, which the header does
// not have.
ServiceMypageApi::~ServiceMypageApi() = default;

// The choice between SignedIn and GuestToo matters to the handlers: one bound with GuestToo can be
// called with user key 0 and must deal with that itself, as the two bookmark handlers do.
void ServiceMypageApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("myuserinfo", &ServiceMypageApi::MyUserInfo);
  routes.SignedIn("myintroupdate", &ServiceMypageApi::MyIntroUpdate);
  routes.SignedIn("myprofileupdate", &ServiceMypageApi::MyProfileUpdate);
  for (const char* kind : {"1", "2"}) {
    // `kind` is copied as a pointer. It points to a string literal, so it is still valid when a
    // request calls the lambda long after the loop has ended.
    routes.SignedIn(std::string("mybooklist") + kind,
                    [this, kind](const RecordedRequest& r, const Account& a) { return MyBookList(r, a, kind); });
  }
  routes.SignedIn("mybookreadtop10", &ServiceMypageApi::MyRecentBook);
  routes.SignedIn("mybookfavoritelist", &ServiceMypageApi::MyFavoriteBook);
  // A guest's bookmark is answered with a result code: the viewer sends one without a sign-in check of its own.
  routes.GuestToo("mybookmarkadd", &ServiceMypageApi::MyBookMarkAdd);
  routes.GuestToo("mybookmarkdelete", &ServiceMypageApi::MyBookMarkDelete);
  routes.SignedIn("mybookmarklist", &ServiceMypageApi::MyBookMarkList);
  routes.SignedIn("mybookmarkbooklist", &ServiceMypageApi::MyBookMarkBookList);
  routes.SignedIn("myworldmakelist", &ServiceMypageApi::MyWorldMakeList);
  routes.SignedIn("myworldmemberlist", &ServiceMypageApi::MyWorldMemberList);
  routes.SignedIn("myuserlevel", &ServiceMypageApi::MyUserLevel);
  routes.SignedIn("myworldlevel", &ServiceMypageApi::MyWorldLevel);
  // The level table is the same for everybody; a guest opens it from a world's info panel.
  routes.GuestToo("worlduserlevellist", &ServiceMypageApi::WorldUserLevelList);
  routes.SignedIn("mybookpaidstatus", &ServiceMypageApi::MyBookPaidStatus);
  // Both paths share one handler, so a change to its reply changes both.
  routes.SignedIn("mybookpaidstatus_V1", &ServiceMypageApi::MyBookPaidStatus);
  routes.SignedIn("mybookpaid", &ServiceMypageApi::MyBookPaid);
  // A guest browses profiles too.
  routes.GuestToo("worldmakelist_user_key", &ServiceMypageApi::WorldMakeListOfUser);
  routes.SignedIn("worldbuilding/sendnoti", &ServiceMypageApi::WorldbuildingNoti);
}

Reply ServiceMypageApi::MyUserInfo(const RecordedRequest&, const Account& account) {
  std::string intro;
  {
    // The introduction is copied out in a short block, so the lock is not held while the reply is
    // built. A user's first visit also creates their record here.
    std::lock_guard lock(mutex_);
    intro = state_->UserOf(account).intro;
  }
  api::Json body = ResultBody();
  body["writer"] = account.writerType;
  body["user_key"] = account.userKey;
  body["nick_nm"] = account.nickname;
  body["lv"] = account.level;
  body["profile_url"] = account.profileUrl;
  body["intro"] = intro;
  body["block_type"] = account.blockType;
  // The same value goes out under both names.
  body["user_block_type"] = account.blockType;
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyIntroUpdate(const RecordedRequest& request, const Account& account) {
  std::string intro = api::TextField(request, "intro");
  // Validity is tested first because the character count depends on it. There is no lower limit,
  // so an empty introduction is not refused for its length.
  if (!api::IsValidUtf8(intro) || CharacterCount(intro) > kMaxIntroCharacters) return service::BadField();
  std::lock_guard lock(mutex_);
  state_->UserOf(account).intro = std::move(intro);
  return service::Ok();
}

Reply ServiceMypageApi::MyProfileUpdate(const RecordedRequest& request, const Account& account) {
  std::string url = api::TextField(request, "profile_url");
  // The limit is in bytes here, unlike that of the introduction.
  if (url.size() > kMaxPathBytes || !api::IsValidUtf8(url)) return service::BadField();
  // `account` is const in this handler; the change has to go through the store to last beyond this
  // request.
  accounts_.Update(account.userKey, [&](Account& stored) { stored.profileUrl = url; });
  return service::Ok();
}

Reply ServiceMypageApi::MyBookList(const RecordedRequest& request, const Account& account, const char* kind) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  std::optional<bool> withoutRestricted = WithoutRestricted(request);
  if (!page || !withoutRestricted) return service::BadField();
  // The main books are those of the book store (the creation wizard makes main books), newest first, so that every
  // one listed opens in the chapter flow; the other kind lists the samples.
  std::vector<api::Json> books;
  // Wrapped in a string_view because == on two `const char*` would compare addresses, not text.
  if (std::string_view(kind) == "1") {
    books = books_.Locked([&](BookStore::State& s) {
      std::vector<api::Json> written;
      for (auto it = s.books.rbegin(); it != s.books.rend(); ++it) {
        // The store holds everybody's books, so owner and type are both checked; a branch book is
        // left out of this list.
        if (it->second.ownerKey == account.userKey && it->second.bookType == kMainBook) {
          written.push_back(api::BookListJson(s, it->second, account));
        }
      }
      return written;
    });
  } else {
    books = OwnBooks(kind, account);
  }
  api::Json body = ResultBody();
  // Filtering has to come before paging: of 25 books with 5 restricted ones, the total becomes 20
  // and pages are filled from those 20. The other way round, pages would come out short.
  body["booklist"] = service::PagedList(Unrestricted(std::move(books), *withoutRestricted), *page);
  return api::JsonReply(body);
}

// Passes on the whole sample reply, the same for every user and without paging.
Reply ServiceMypageApi::MyRecentBook(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("mybookreadtop10"));
}

Reply ServiceMypageApi::MyFavoriteBook(const RecordedRequest& request, const Account&) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page) return service::BadField();
  api::Json body = ResultBody();
  // The favourites are the samples too, equal for all users; only the page differs.
  body["bookfavorite"] = service::PagedList(service::SampleItems("mybookfavoritelist", "bookfavorite"), *page);
  return api::JsonReply(body);
}

// Locks `mutex_` itself, so it must not be called with the lock held: a std::mutex cannot be
// locked twice by one thread. A guest is turned away before UserOf, which would otherwise make a
// record for key 0.
std::optional<ServiceMypageApi::ChapterBookmark> ServiceMypageApi::BookmarkIn(const Account& reader, int chapterKey) {
  if (reader.userKey == 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  const std::vector<State::Bookmark>& marks = state_->UserOf(reader).bookmarks;
  // Walked from the back, so that of several bookmarks in one chapter the one added last is found.
  for (auto it = marks.rbegin(); it != marks.rend(); ++it)
    if (it->chapterKey == chapterKey) return ChapterBookmark{it->key, it->position};
  return std::nullopt;
}

Reply ServiceMypageApi::MyBookMarkAdd(const RecordedRequest& request, const Account& account) {
  // Must come before UserOf: all guests have key 0 and would otherwise share one set of bookmarks.
  if (account.userKey == 0) return api::ResultReply(result::kSignInNeeded, "로그인 후 이용할 수 있습니다.");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::string position = api::TextField(request, "pos_y");
  // A chapter key below 100 would belong to book 0. The position must be there and is limited in
  // bytes, since it is stored as sent.
  if (!chapterKey || *chapterKey < kChaptersPerBook || position.empty() || position.size() > kMaxPositionBytes ||
      !api::IsValidUtf8(position)) {
    return service::BadField();
  }
  State::Bookmark mark;
  // The same split as for the samples: 70512 becomes book 705 and chapter 12.
  mark.bookKey = *chapterKey / kChaptersPerBook;
  mark.chapterKey = *chapterKey;
  mark.chapterNo = std::max(1, *chapterKey % kChaptersPerBook);
  mark.position = std::move(position);
  mark.updated = service::NowText();
  std::lock_guard lock(mutex_);
  // The key is taken and the bookmark added under one lock, so a reader's list stays in rising key
  // order. An earlier bookmark in the same chapter is not replaced; both remain.
  mark.key = state_->nextBookmarkKey++;
  state_->UserOf(account).bookmarks.push_back(mark);
  api::Json body = ResultBody();
  body["bookmark_key"] = mark.key;
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyBookMarkDelete(const RecordedRequest& request, const Account& account) {
  if (account.userKey == 0) return api::ResultReply(result::kSignInNeeded, "로그인 후 이용할 수 있습니다.");
  std::optional<int> key = api::IntField(request, "bookmark_key");
  if (!key || *key <= 0) return service::BadField();
  std::lock_guard lock(mutex_);
  // Only this reader's bookmarks are searched, so another reader's key ends in the same reply as
  // one that never existed.
  std::vector<State::Bookmark>& marks = state_->UserOf(account).bookmarks;
  for (auto it = marks.begin(); it != marks.end(); ++it) {
    if (it->key == *key) {
      // erase invalidates the iterator, so the loop must not go on; keys are unique, so there is
      // no second match to look for.
      marks.erase(it);
      return service::Ok();
    }
  }
  return api::ResultReply(service::kNoSuchBookmark, "책갈피를 찾을 수 없습니다.");
}

Reply ServiceMypageApi::MyBookMarkList(const RecordedRequest& request, const Account& account) {
  // The field must hold exactly one number of at least 1: "12" passes, while "0" and "12,13" are
  // refused.
  std::optional<std::vector<int>> bookKey = service::CommaNumbers(api::TextField(request, "book_key"), 1);
  if (!bookKey || bookKey->size() != 1) return service::BadField();
  api::Json body = ResultBody();
  // Set to an array up front, so a book without bookmarks gives an empty list and not null.
  body["bookmark"] = api::Json::array();
  std::lock_guard lock(mutex_);
  for (const State::Bookmark& m : state_->UserOf(account).bookmarks) {
    if (m.bookKey != bookKey->front()) continue;
    // The title is made from the number alone, so chapter 3 is shown as "3화". The list has no
    // paging and runs from the oldest bookmark to the newest.
    body["bookmark"].push_back({{"bookmark_key", m.key},
                                {"chapter_key", m.chapterKey},
                                {"chapter_no", m.chapterNo},
                                {"position", m.position},
                                {"chapter_title", std::to_string(m.chapterNo) + "화"},
                                {"read_cnt", 0},
                                {"update_dt", m.updated}});
  }
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyBookMarkBookList(const RecordedRequest& request, const Account& account) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page) return service::BadField();
  std::vector<int> bookKeys;
  {
    // The lock covers only the collecting of keys; the book lookups below do not touch State and
    // run without it.
    std::lock_guard lock(mutex_);
    std::set<int> seen;
    for (const State::Bookmark& m : state_->UserOf(account).bookmarks) {
      // The set only tells whether a book is new, while the vector keeps the order of first
      // bookmarks: books 7, 3, 7 give 7, 3.
      if (seen.insert(m.bookKey).second) bookKeys.push_back(m.bookKey);
    }
  }
  std::vector<api::Json> books;
  for (int key : bookKeys) {
    api::Json b = BookMainOf(key, account);
    // A bookmarked book that none of the sample lists has is dropped before paging, so the total
    // can be lower than the number of bookmarked books.
    if (!b.is_null()) books.push_back(std::move(b));
  }
  api::Json body = ResultBody();
  body["booklist"] = service::PagedList(books, *page);
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyWorldMakeList(const RecordedRequest& request, const Account& account) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  std::optional<bool> withoutRestricted = WithoutRestricted(request);
  if (!page || !withoutRestricted) return service::BadField();
  // The sample world waiting for this sign-in is theirs from their first list on, as the world routes have it.
  worlds_.Locked([&](WorldStore::State& s) {
    s.ClaimFor(account.snsType, account.snsId, account.userKey, account.nickname, account.level);
  });
  api::Json body = ResultBody();
  body["worldlist"] = service::PagedList(
      Unrestricted(WorldsMadeBy(account.userKey, account.userKey, "myworldmakelist"), *withoutRestricted), *page);
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyWorldMemberList(const RecordedRequest& request, const Account& account) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page) return service::BadField();
  // The user's own applications, newest first, with where each stands; then the sample ones.
  std::vector<api::Json> applied = worlds_.Locked([&](WorldStore::State& s) {
    std::vector<api::Json> own;
    for (auto it = s.applications.rbegin(); it != s.applications.rend(); ++it) {
      if (it->userKey != account.userKey) continue;
      // The world may no longer be found; the title and image kept in the application then stand
      // in for it. The pointer is used only inside the callback, while the store is locked.
      const WorldStore::World* world = s.Find(it->worldKey);
      own.push_back({{"world_key", it->worldKey},
                     {"title", world ? world->title : it->worldTitle},
                     {"img_url", world ? world->imgUrl : it->worldImgUrl},
                     {"intro", it->intro},
                     {"allow_yn", it->allowYn},
                     {"create_dt", it->createDt}});
    }
    return own;
  });
  // The temporary vector lives until the loop ends, so its items can be moved out.
  for (api::Json& sample : service::SampleItems("myworldmemberlist", "worldlist")) applied.push_back(std::move(sample));
  api::Json body = ResultBody();
  body["worldlist"] = service::PagedList(applied, *page);
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyUserLevel(const RecordedRequest&, const Account& account) {
  api::Json body = ResultBody();
  // A single object with two fields, despite the list-like name of the key.
  body["userlist"] = {{"exp", account.exp}, {"lv", account.level}};
  return api::JsonReply(body);
}

Reply ServiceMypageApi::MyWorldLevel(const RecordedRequest& request, const Account&) {
  std::optional<service::PageRequest> page = service::PageOf(request);
  if (!page) return service::BadField();
  api::Json body = ResultBody();
  body["worldlist"] = service::PagedList(service::SampleItems("myworldlevel", "worldlist"), *page);
  return api::JsonReply(body);
}

Reply ServiceMypageApi::WorldUserLevelList(const RecordedRequest& request, const Account&) {
  // An empty optional is unequal to any number, so a request without `lv_type` is refused by the
  // same comparison.
  if (api::IntField(request, "lv_type") != kWorldLevelTable) return service::BadField();
  return api::JsonReply(FixtureStore::Shared().Reply("worlduserlevellist"));
}

Reply ServiceMypageApi::MyBookPaidStatus(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey || *bookKey <= 0) return service::BadField();
  return books_.Locked([&](BookStore::State& s) {
    const BookStore::Book* book = PaidBook(s, *bookKey, account);
    if (!book) return api::ResultReply(service::kNoSuchBook, "내 작품이 아닙니다.");
    api::Json body = ResultBody();
    // The status is turned into JSON inside the callback because `book` points into the locked
    // store.
    body["book"] = PaidStatusJson(book->paid);
    return api::JsonReply(body);
  });
}

// One application at a time: a book under review or accepted is refused, and so is a rejected one until its
// waiting week is over.
Reply ServiceMypageApi::MyBookPaid(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey || *bookKey <= 0) return service::BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = PaidBook(s, *bookKey, account);
    if (!book) return api::ResultReply(service::kNoSuchBook, "내 작품이 아닙니다.");
    // The check and the change below share one Locked call, so of two applications sent at once
    // the second already sees the first.
    if (!book->paid.MayApply())
      return api::ResultReply(service::kAlreadyApplied, "이미 유료 연재를 신청한 작품입니다.");
    book->paid.status = BookStore::PaidStatus::kUnderReview;
    // Clears what an earlier decision may have left, so a book under review shows no old reason.
    // `paidChapter` is left as it was.
    book->paid.weekchk = 0;
    book->paid.reason.clear();
    book->paid.dt = service::NowText();
    return service::Ok();
  });
}

Reply ServiceMypageApi::WorldMakeListOfUser(const RecordedRequest& request, const Account& account) {
  std::optional<int> userKey = api::IntField(request, "user_key");
  std::optional<service::PageRequest> page = service::PageOf(request);
  std::optional<bool> withoutRestricted = WithoutRestricted(request);
  if (!userKey || *userKey <= 0 || !page || !withoutRestricted) return service::BadField();
  // Users who ask for their own key get the samples of their own page, and WorldsMadeBy then also
  // lists their worlds that are not open. A guest's key 0 can never match, as the requested key
  // must be above 0.
  const char* sample = *userKey == account.userKey ? "myworldmakelist" : "worldmakelist_user_key";
  api::Json body = ResultBody();
  body["worldlist"] =
      service::PagedList(Unrestricted(WorldsMadeBy(*userKey, account.userKey, sample), *withoutRestricted), *page);
  return api::JsonReply(body);
}

// Only the writer of a chapter tells the owners of the entries linked to it.
Reply ServiceMypageApi::WorldbuildingNoti(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> chapterNo = api::IntField(request, "chapter_no");
  std::optional<int> noFcm = api::IntField(request, "no_fcm");
  std::string bookName = api::TextField(request, "book_nm");
  // Each optional is tested before it is dereferenced, so the order within each pair matters.
  if (!chapterKey || *chapterKey <= 0 || !chapterNo || *chapterNo < 1 || !noFcm || (*noFcm != 0 && *noFcm != 1) ||
      bookName.empty() || !api::IsValidUtf8(bookName) ||
      !service::CommaNumbers(api::TextField(request, "world_list_detail_key"), 1)) {
    return service::BadField();
  }
  // Only a bool leaves the callback, not the pointer into the store. A chapter that does not exist
  // and one this user may not change get the same reply.
  const bool known =
      books_.Locked([&](BookStore::State& s) { return s.ChangeableChapter(*chapterKey, account.userKey) != nullptr; });
  return known ? service::Ok() : api::ResultReply(result::studio::kNoChapter, "존재하지 않는 회차입니다.");
}

}  // namespace backend
