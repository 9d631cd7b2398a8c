/*
 * Serves the reading side of the backend: book pages, chapter lists, read marks, likes,
 * favourites, viewer addresses, chapter payment, and comments with one level of replies. Register
 * ties route names to handlers, which check the request's fields, take copies of books and
 * chapters out of the book store, change the state kept here and answer in JSON. Likes, read
 * marks, favourites and the comment board live in this object under mutex_, while books, purchases
 * and accounts stay in their stores. No callback passed to books_.Locked takes mutex_, and that
 * must stay so, because ReplyList reads a chapter while it holds mutex_.
 */
#include "backend/api/reading_api.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/chapter_comment_samples.h"
#include "backend/api/reading_library.h"
#include "backend/api/result_codes.h"
#include "backend/api/sample_writer.h"
#include "backend/pages/viewer_page.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

// Result codes of the reading routes. 120 is the one the viewer tells apart: a chapter this reader
// may not open yet (paid and not bought, or not open to guests).
constexpr int kNoBook = 110;
constexpr int kNoChapter = 111;
constexpr int kChapterLocked = 120;
constexpr int kNotEnoughCoins = 130;
// Answers a payment with nothing to charge: the chapter is free, or the payer wrote it.
constexpr int kFreeChapter = 132;
constexpr int kNoComment = 140;
// Refuses deleting someone else's comment or reply; the next code refuses the stored text of
// someone else's chapter.
constexpr int kNotYours = 141;
constexpr int kNotWriter = 142;

// In coins. ChapterPay takes this amount and writes the same number to the spending record.
constexpr int kChapterPrice = 5;
constexpr int kMaxPageSize = 100;
// Counts bytes, not characters: a Hangul syllable takes three in UTF-8, so 666 of them fit.
constexpr size_t kMaxCommentBytes = 2000;
// Goes out as fix_sort on every reply row, as replies are listed without a place of their own.
constexpr int kNotPinned = 99;
// The viewer of what every reader sees, the writer included.
constexpr int kReaders = 0;
// Experience of the actions that earn some, and the points a level takes.
constexpr int kReadExp = 1;
constexpr int kLikeExp = 2;
constexpr int kCommentExp = 5;
// Levels start at 1, so 99 points are still level 1 and 100 make level 2.
constexpr int kExpPerLevel = 100;
constexpr int kExpTypeRead = 1;
constexpr int kExpTypeLike = 2;
constexpr int kExpTypeComment = 3;

// Local time as text of fixed width, 19 characters, which the buffer holds with room to spare.
// localtime_r fills a struct of the caller's, so calls at the same time do not share one.
std::string Now() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

Reply Fail(int err, std::string_view msg) { return api::ResultReply(err, msg); }
Reply BadField() { return Fail(result::kBadField, "요청 값이 올바르지 않습니다."); }

// A page request: page from 1, a page size up to kMaxPageSize.
struct Paging {
  int page = 0;
  int size = 0;
};
// Gives nothing when a field is missing or out of range, which the handlers answer with BadField.
// The size is at least 1 because ListJson divides by it. The page has no upper limit: one past the
// end gives an empty list.
std::optional<Paging> PagingOf(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> size = api::IntField(request, "paginate");
  if (!page || !size || *page < 1 || *size < 1 || *size > kMaxPageSize) return std::nullopt;
  return Paging{*page, *size};
}

// Refuses text made only of the four blanks named below. The text is judged but not trimmed, so
// what passes is stored as it was sent.
bool UsableText(const std::string& text) {
  if (text.empty() || text.size() > kMaxCommentBytes || !api::IsValidUtf8(text)) return false;
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

// The order matters: the library is seeded before owners are set on its books, and SeedChapterTalk
// runs after that because it checks the owner. The pinner is handed over last, when the board
// already holds its samples.
ReadingApi::ReadingApi(AccountStore& accounts, BookStore& books, CommentStore& pins, ItemStore& items,
                       const Deployment& deployment)
    : accounts_(accounts),
      books_(books),
      pins_(pins),
      items_(items),
      deployment_(deployment),
      studio_(accounts, books) {
  // May be empty. Without this account, its own books and the sample talk on its chapter are left
  // out, and the rest is seeded as usual.
  std::optional<Account> writer = accounts_.FindByNickname(AccountStore::kSampleWriterNickname);
  books_.Locked([&](BookStore::State& s) {
    reading::SeedLibrary(s);
    // A sample book of a writer with an account here is that account's own.
    for (const reading::SampleBook& sample : reading::Books()) {
      // Samples that bring a writer key are left as seeded. For the others, at() below throws if
      // the library lacks the book, so this loop has to follow SeedLibrary.
      if (sample.writerKey != 0) continue;
      if (std::optional<Account> owner = accounts_.FindByNickname(sample.writer))
        s.books.at(sample.key).ownerKey = owner->userKey;
    }
    if (writer) sample_writer::SeedBooks(*writer, s);
  });
  // Other readers have talked about the first chapter already.
  const Post moon{"달빛독자", "profile/90201.png", 8, "작가님 문장이 너무 좋아요. 다음 화 기다립니다!",
                  "2024-03-02 08:12:45"};
  const Post stars{"별헤는밤", "profile/90202.png", 15, "서점 주인의 정체가 궁금하네요.", "2024-03-02 19:40:03"};
  const Post walk{"숲속산책", "", 3, "종소리 장면 소름 돋았어요", "2024-03-03 11:05:10"};
  // For a comment, parent is the chapter's key; for a reply, further down, it is the comment's
  // key. likedBy holds the user keys of those who liked it, and fields not named here keep their
  // defaults.
  board_.Add({.key = 7001, .parent = 5001, .writerKey = 90201, .place = 1, .likedBy = {90202, 90203}, .record = moon});
  board_.Add({.key = 7002, .parent = 5001, .writerKey = 90202, .likedBy = {90201}, .record = stars});
  board_.Add({.key = 7003, .parent = 5001, .writerKey = 90203, .record = walk});
  board_.Add({.key = 8001,
              .parent = 7001,
              .isReply = true,
              .writerKey = 90202,
              .likedBy = {90201},
              .record = {stars.nickname, stars.profileUrl, stars.level, "저도요! 문장이 정말 예뻐요.",
                         "2024-03-02 09:00:00"}});
  // The last three values of the record say whom the reply answers: user key, nickname and reply
  // key, the same three that ReplyAdd fills in from a live request.
  board_.Add({.key = 8002,
              .parent = 7001,
              .isReply = true,
              .writerKey = 90203,
              .record = {walk.nickname, walk.profileUrl, walk.level, "@별헤는밤 동감입니다", "2024-03-02 10:30:00",
                         90202, stars.nickname, 8001}});
  if (writer) SeedChapterTalk(*writer);
  // The callback holds a bare this, so it may stay registered only as long as this object lives;
  // the destructor takes it back.
  pins_.SetPinner(CommentStore::kStory, [this](const CommentStore::PinChanges& changes, int userKey) {
    return PinChapterComments(changes, userKey);
  });
}

// The comment store is only referenced here and can outlive this object, so the callback that
// points at it has to go first.
ReadingApi::~ReadingApi() { pins_.SetPinner(CommentStore::kStory, nullptr); }

// Adds nothing unless the chapter exists and its book belongs to this writer, so the talk never
// lands on another writer's chapter. The book store is read before mutex_ is taken.
void ReadingApi::SeedChapterTalk(const Account& writer) {
  namespace talk = chapter_comments;
  std::optional<ReaderChapter> chapter = FindChapter(talk::kChapterKey);
  std::optional<BookStore::Book> book = chapter ? FindBook(chapter->bookKey) : std::nullopt;
  if (!book || book->ownerKey != writer.userKey) return;
  auto add = [&](const talk::Entry& e, bool isReply) {
    // An entry with writer key 0 is the writer's own and takes the key of the real account, so
    // that the writer can, for example, delete it like any comment they post.
    Board::Entry entry{.key = e.key,
                       .parent = e.parent,
                       .isReply = isReply,
                       .writerKey = e.writerKey != 0 ? e.writerKey : writer.userKey,
                       .place = e.place,
                       .likedBy = {e.likedBy.begin(), e.likedBy.end()},
                       .record = {e.nickname, e.profileUrl, e.level, e.content, e.createdAt}};
    // Finds only replies already on the board under the same comment. A sample reply therefore has
    // to come after the one it mentions; otherwise it is added without the mention.
    if (const Board::Entry* target = e.mentionKey != 0 ? board_.ReplyOf(e.parent, e.mentionKey) : nullptr) {
      entry.record.mentionUserKey = target->writerKey;
      entry.record.mentionNickname = target->record.nickname;
      entry.record.mentionKey = target->key;
    }
    // New posts are newest by key, so they take keys above the samples'.
    int& next = isReply ? nextReplyKey_ : nextCommentKey_;
    // A sample with key 8100 lifts the counter to at least 8101. The max keeps it from falling
    // back when the samples are not in key order, which would hand out a key twice.
    next = std::max(next, e.key + 1);
    board_.Add(std::move(entry));
  };
  // Taken here for both loops, as add itself does not lock. Comments go in before replies, so each
  // reply's comment can already be there.
  std::lock_guard lock(mutex_);
  for (const talk::Entry& e : talk::Comments(writer.nickname, writer.level)) add(e, false);
  for (const talk::Entry& e : talk::Replies()) add(e, true);
}

// Works in three steps: collect the chapters concerned under the lock, look up their writers
// without it, then lock again and pin. The board can change in between, so the last step looks
// each chapter up anew and refuses one whose writer was not read.
CommentStore::PinResult ReadingApi::PinChapterComments(const CommentStore::PinChanges& changes, int userKey) {
  std::set<int> chapters;
  {
    std::lock_guard lock(mutex_);
    // A key that names no comment adds no chapter here; it is still part of the changes passed to
    // Pin.
    for (const auto& [key, place] : changes)
      if (const Board::Entry* comment = board_.Find(key, false)) chapters.insert(comment->parent);
  }
  // The writers are read outside this lock: the book store has its own.
  std::map<int, int> writers;  // chapter key -> its book's owner
  for (int key : chapters) {
    std::optional<ReaderChapter> chapter = FindChapter(key);
    std::optional<BookStore::Book> book = chapter ? FindBook(chapter->bookKey) : std::nullopt;
    // 0 stands for a chapter with no book or no owning account. The check below turns 0 away
    // explicitly, so a caller whose key is 0 cannot pass as the owner.
    writers[key] = book ? book->ownerKey : 0;
  }
  std::lock_guard lock(mutex_);
  // The callback tells the board whether this user may pin in a chapter: only the owner of the
  // chapter's book may.
  return board_.Pin(changes, [&](int chapter) {
    auto it = writers.find(chapter);
    return it != writers.end() && it->second != 0 && it->second == userKey;
  });
}

// Handlers that take an Account pointer serve both a signed-in route and its guest twin, and read
// null as a guest. Those that take a reference need an account; GuestToo routes reach them with a
// guest as well, whose userKey is 0. A handler put on an Open route must therefore cope with null.
void ReadingApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("bookpage", &ReadingApi::BookPage);
  routes.Open("bookpagenauth", &ReadingApi::BookPage);
  routes.SignedIn("bookchapterlist", &ReadingApi::ChapterList);
  routes.Open("bookchapterlistnauth", &ReadingApi::ChapterList);
  routes.SignedIn("bookchapterview", &ReadingApi::ChapterView);
  routes.SignedIn("bookchapterreadadd", &ReadingApi::MarkRead);
  routes.Open("bookchapterreadadd_nauth", &ReadingApi::MarkRead);
  // A guest's like is answered with a result code: the viewer sends one without a sign-in check of its own.
  routes.GuestToo("bookchapterlikeadd",
                  [this](const RecordedRequest& r, const Account& a) { return Like(r, a, true); });
  routes.GuestToo("bookchapterlikedel",
                  [this](const RecordedRequest& r, const Account& a) { return Like(r, a, false); });
  routes.SignedIn("mybookfavoriteadd",
                  [this](const RecordedRequest& r, const Account& a) { return Favorite(r, a, true); });
  routes.SignedIn("mybookfavoritedelete",
                  [this](const RecordedRequest& r, const Account& a) { return Favorite(r, a, false); });
  routes.SignedIn("mybookrecommendtag", &ReadingApi::Recommend);
  routes.SignedIn("getchapterviewurl", &ReadingApi::ViewerUrl);
  routes.SignedIn("getglchapterviewurl", &ReadingApi::ViewerUrl);
  routes.Open("getfreechapterviewurl", &ReadingApi::ViewerUrl);
  routes.SignedIn("book/chapterpay", &ReadingApi::ChapterPay);
  routes.SignedIn("book/comment/store", &ReadingApi::CommentAdd);
  routes.SignedIn("book/comment/delete", &ReadingApi::CommentDelete);
  routes.SignedIn("book/comment/list", &ReadingApi::CommentList);
  routes.Open("book/comment/listnauth", &ReadingApi::CommentList);
  routes.SignedIn("book/comment/likeclick", &ReadingApi::CommentLike);
  routes.SignedIn("book/comment2/list", &ReadingApi::ReplyList);
  routes.Open("book/comment2/listnauth", &ReadingApi::ReplyList);
  routes.SignedIn("book/comment2/store", &ReadingApi::ReplyAdd);
  routes.SignedIn("book/comment2/delete", &ReadingApi::ReplyDelete);
  routes.SignedIn("book/comment2/likeclick", &ReadingApi::ReplyLike);
  // The studio's routes go into the same table, so their names must not clash with the ones above.
  studio_.Register(table);
}

// Changes the stored account and returns a copy as it stands afterwards, so that replies show the
// new totals. If the store does not run the callback, the account comes back as it was passed in.
Account ReadingApi::Earn(const Account& account, int exp) {
  Account after = account;
  accounts_.Update(account.userKey, [&](Account& a) {
    a.exp += exp;
    // Worked out from the whole total, not stepped up: 98 points plus 5 for a comment make 103, so
    // level 2. A level set by other means is replaced at the next gain.
    a.level = 1 + a.exp / kExpPerLevel;
    after = a;
  });
  return after;
}

// Asks the store on each call instead of using the copied chapter, so a purchase made a moment ago
// already counts.
bool ReadingApi::MayOpen(int userKey, const ReaderChapter& chapter) const {
  return books_.Locked([&](BookStore::State& s) { return s.ViewOf(chapter.key, userKey).readable; });
}

// Returns a copy, because a pointer into the store is good only while Locked runs. Changes to the
// result do not reach the store.
std::optional<BookStore::Book> ReadingApi::FindBook(int key) const {
  return books_.Locked([&](BookStore::State& s) -> std::optional<BookStore::Book> {
    const BookStore::Book* book = s.FindBook(key);
    if (!book) return std::nullopt;
    return *book;
  });
}

// Looks as viewer 0, so the copy is the same whoever asks. It does not turn away an unpublished
// chapter but reports it in published; a caller that must hide one checks that flag, as ViewerUrl
// and ChapterPay do.
std::optional<ReaderChapter> ReadingApi::FindChapter(int key) const {
  return books_.Locked([&](BookStore::State& s) -> std::optional<ReaderChapter> {
    const BookStore::State::ReaderView view = s.ViewOf(key, 0);
    if (!view.book) return std::nullopt;
    ReaderChapter copy;
    // Assigns only the Chapter part of the copy; the fields ReaderChapter adds, such as writer and
    // neighbours, are filled in below from the book and the store.
    static_cast<BookStore::Chapter&>(copy) = *view.chapter;
    copy.worldKey = view.book->worldKey;
    copy.writer = view.book->writerNickname;
    copy.writerKey = view.book->ownerKey;
    copy.published = view.published;
    copy.prev = s.Neighbour(*view.chapter, -1);
    copy.next = s.Neighbour(*view.chapter, +1);
    return copy;
  });
}

// An unknown book gives an empty list, not an error, so handlers that must tell the two apart call
// FindBook first. The viewer key decides which chapters are included.
std::vector<BookStore::Chapter> ReadingApi::ListedChapters(int bookKey, int viewerKey) const {
  return books_.Locked([&](BookStore::State& s) {
    std::vector<BookStore::Chapter> shown;
    if (const BookStore::Book* book = s.FindBook(bookKey))
      for (const BookStore::Chapter* c : s.ListedChapters(*book, viewerKey)) shown.push_back(*c);
    return shown;
  });
}

namespace {

// The fields every experience reply carries, after the action.
api::Json ExpReply(const ReaderChapter& chapter, int expType, const Account* after) {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["world_key"] = chapter.worldKey;
  body["book_key"] = chapter.bookKey;
  body["chapter_key"] = chapter.key;
  // Null sends zeros in all three fields. That covers a guest's read, a repeated like and a like
  // taken back.
  body["exp_type"] = after ? expType : 0;
  body["user_exp"] = after ? after->exp : 0;
  body["user_lv"] = after ? after->level : 0;
  body["msn_completed"] = 0;
  body["mission_key"] = 0;
  return body;
}

}  // namespace

// The totals add what the store holds to what this object has collected since. They run over the
// chapters readers see, so the writer gets the same figures as everyone else.
Reply ReadingApi::BookPage(const RecordedRequest& request, const Account* reader) {
  std::optional<int> key = api::IntField(request, "book_key");
  if (!key) return BadField();
  std::optional<BookStore::Book> book = FindBook(*key);
  if (!book) return Fail(kNoBook, "존재하지 않는 작품입니다.");
  int reads = 0, likes = 0, firstKey = 0, finalNo = 0;
  std::set<int> chapterKeys;
  for (const BookStore::Chapter& c : ListedChapters(book->key, kReaders)) {
    reads += c.reads;
    likes += c.likes;
    // Stays 0 when no listed chapter has number 1, for instance in a book without chapters.
    if (c.no == 1) firstKey = c.key;
    finalNo = std::max(finalNo, c.no);
    chapterKeys.insert(c.key);
  }
  std::lock_guard lock(mutex_);
  // The set holds pairs of user and chapter, so it is walked whole. A book whose chapters are
  // stored with 40 likes and got 2 more here shows 42.
  for (const auto& [user, chapter] : chapterLikes_)
    if (chapterKeys.count(chapter)) ++likes;
  int favorites = book->favorites;
  for (const auto& [user, b] : favorites_)
    if (b == book->key) ++favorites;
  api::Json b;
  b["world_key"] = book->worldKey;
  b["world_img_url"] = book->worldImage;
  b["world_block_type"] = 0;
  b["user_key"] = book->ownerKey;
  b["original_type"] = book->originalType;
  b["title"] = book->worldTitle;
  b["world_lv"] = book->worldLevel;
  b["book_key"] = book->key;
  b["illust_img_url"] = book->cover;
  b["nick_nm"] = book->writerNickname;
  b["book_nm"] = book->name;
  b["p_chapter_no"] = finalNo;
  b["book_type"] = book->bookType;
  b["lv"] = book->writerLevel;
  // Derived from the level on the book, not read from an account: level 8 gives 800.
  b["exp"] = book->writerLevel * kExpPerLevel;
  b["writercnt"] = 1;
  b["favorite"] = reader && favorites_.count({reader->userKey, book->key}) ? 1 : 0;
  b["favorite_cnt"] = favorites;
  b["book_summary"] = book->summary;
  b["read_cnt"] = reads;
  b["like_cnt"] = likes;
  b["frist_page_key"] = firstKey;
  b["link_url"] = book->link;
  b["user_block_type"] = 0;
  b["book_status"] = book->status;
  b["adult_type"] = book->adultType;
  b["in_chapter_no"] = book->plannedChapters;
  b["finalchapter_no"] = finalNo;
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["book"] = b;
  // Starts as an array so that a book without genres sends an empty list rather than null.
  body["tag"] = api::Json::array();
  for (const BookStore::Genre& g : book->genres) body["tag"].push_back(g.name);
  return api::JsonReply(body);
}

Reply ReadingApi::ChapterList(const RecordedRequest& request, const Account* reader) {
  std::optional<int> key = api::IntField(request, "book_key");
  if (!key) return BadField();
  std::optional<BookStore::Book> book = FindBook(*key);
  if (!book) return Fail(kNoBook, "존재하지 않는 작품입니다.");
  // The writer also sees the chapters they are writing, as the settings screen lists them.
  const std::vector<BookStore::Chapter> chapters = ListedChapters(book->key, reader ? reader->userKey : 0);
  // Copied out whole, so the book store is not locked while the rows are built under mutex_.
  const std::set<std::pair<int, int>> purchases = books_.Locked([](BookStore::State& s) { return s.purchases; });
  std::lock_guard lock(mutex_);
  api::Json list = api::Json::array();
  for (const BookStore::Chapter& c : chapters) {
    api::Json row;
    row["chapter_key"] = c.key;
    row["chapter_no"] = c.no;
    // A chapter not yet registered goes by its working title; only someone who may see unfinished
    // chapters gets such a row.
    row["chapter_title"] = c.registered ? c.title : c.WorkingTitle();
    row["finish_yn"] = c.finish;
    // Despite its name this field tells whether the reader bought the chapter. Whether they have
    // read it is in chapter_read_view, from the marks MarkRead sets.
    row["chapter_read"] = reader && purchases.contains({reader->userKey, c.key}) ? 1 : 0;
    row["vote_chk"] = c.voteChk;
    row["chapter_read_view"] = reader && reads_.count({reader->userKey, c.key}) ? 1 : 0;
    row["block_type"] = c.blockType;
    row["upload_chk"] = c.uploadChk;
    row["create_dt"] = c.createdAt;
    list.push_back(row);
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["chapter"] = list;
  body["book_paid_chapter"] = book->paidFrom;
  return api::JsonReply(body);
}

Reply ReadingApi::ChapterView(const RecordedRequest& request, const Account& reader) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  if (!c) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  // The text as stored is the writer's, for the editor: readers read it through the viewer's page.
  if (c->writerKey != reader.userKey) return Fail(kNotWriter, "작가 본인만 회차를 수정할 수 있습니다.");
  api::Json page;
  page["chapter_key"] = c->key;
  page["content"] = c->content;
  page["writer_word"] = c->writerWord;
  page["chapter_no"] = c->no;
  page["chapter_title"] = c->title;
  page["book_key"] = c->bookKey;
  page["world_key"] = c->worldKey;
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["page"] = page;
  return api::JsonReply(body);
}

Reply ReadingApi::MarkRead(const RecordedRequest& request, const Account* reader) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  if (!c) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  if (!reader) {
    std::lock_guard lock(mutex_);
    // Guests have no key to tell them apart, so each call counts. The number is kept here, away
    // from the chapter's own reads.
    ++guestReads_[c->key];
    return api::JsonReply(ExpReply(*c, kExpTypeRead, nullptr));
  }
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    // insert reports whether the pair was new. Asking and marking in one locked step means that of
    // two calls at once only one is the first.
    first = reads_.insert({reader->userKey, c->key}).second;
  }
  // The writer's statistics count each reader once per chapter, and only a chapter the reader could open.
  if (first && MayOpen(reader->userKey, *c))
    books_.Locked([&](BookStore::State& s) {
      // c is a copy, so the count has to go to the stored chapter. It is looked up again because
      // it may have gone since the copy was made.
      if (auto it = s.chapters.find(c->key); it != s.chapters.end()) ++it->second.reads;
    });
  // Only the first read of a chapter earns experience.
  Account after = first ? Earn(*reader, kReadExp) : *reader;
  return api::JsonReply(ExpReply(*c, kExpTypeRead, &after));
}

Reply ReadingApi::Like(const RecordedRequest& request, const Account& reader, bool like) {
  // This check is the only thing that stops a guest here, as the route lets them through with key
  // 0. Without it all guests would share one like under that key.
  if (reader.userKey == 0) return Fail(result::kSignInNeeded, "로그인 후 이용할 수 있습니다.");
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  if (!c) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  bool changed = false;
  // Starts from the stored count; the loop then adds each like in the set after the change, so the
  // reader's own new like is already included.
  int likes = c->likes;
  {
    std::lock_guard lock(mutex_);
    changed = like ? chapterLikes_.insert({reader.userKey, c->key}).second
                   : chapterLikes_.erase({reader.userKey, c->key}) > 0;
    for (const auto& [user, chapter] : chapterLikes_)
      if (chapter == c->key) ++likes;
  }
  // A repeated like changes nothing in the set and earns nothing, and neither does taking one
  // back. The reply then carries zeros for experience.
  Account after = like && changed ? Earn(reader, kLikeExp) : reader;
  api::Json body = ExpReply(*c, kExpTypeLike, like && changed ? &after : nullptr);
  body["like_cnt"] = likes;
  return api::JsonReply(body);
}

// Favourites answer with err and msg at the top level when added, and inside result when taken back.
Reply ReadingApi::Favorite(const RecordedRequest& request, const Account& reader, bool add) {
  std::optional<int> key = api::IntField(request, "book_key");
  if (!key) return BadField();
  // The two routes wrap the same refusal differently, which is why the missing book is answered in
  // two ways. The store is asked before mutex_ is taken.
  if (!FindBook(*key)) {
    if (add) return api::JsonReply(api::Result(kNoBook, "존재하지 않는 작품입니다."));
    return Fail(kNoBook, "존재하지 않는 작품입니다.");
  }
  std::lock_guard lock(mutex_);
  if (add) {
    // A set of pairs: adding a favourite twice, or removing one that is not there, changes nothing
    // and is still answered with kOk.
    favorites_.insert({reader.userKey, *key});
    return api::JsonReply(api::Result(result::kOk, "관심 작품에 추가했습니다."));
  }
  favorites_.erase({reader.userKey, *key});
  return api::ResultReply(result::kOk, "관심 작품에서 삭제했습니다.");
}

Reply ReadingApi::Recommend(const RecordedRequest& request, const Account& reader) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  if (!FindChapter(*key)) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  std::lock_guard lock(mutex_);
  // Keeps one entry per reader and chapter, so a resend is harmless and gets the same answer.
  recommended_.insert({reader.userKey, *key});
  return api::ResultReply(result::kOk, api::kSuccess);
}

// The free path is the guest's: it opens free chapters only. The address carries a pass for this reader and
// chapter, so that the page shows the text only to whom it was given.
Reply ReadingApi::ViewerUrl(const RecordedRequest& request, const Account* reader) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  std::optional<int> device = api::IntField(request, "device");
  if (!key || !device) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  const int readerKey = reader ? reader->userKey : 0;
  // The test for a key above 0 matters: a guest's key is 0, and so may be that of a book no
  // account owns, and the two would otherwise match.
  const bool writer = c && readerKey > 0 && c->writerKey == readerKey;
  // An unpublished chapter gets the same answer as one that does not exist, so others cannot tell
  // that it is there. Its writer may go on.
  if (!c || (!c->published && !writer)) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  if (!MayOpen(readerKey, *c)) {
    return Fail(kChapterLocked, reader ? "구매가 필요한 회차입니다." : "로그인 후 이용할 수 있습니다.");
  }
  api::Json chapter;
  chapter["chapter_title"] = c->title;
  chapter["bookmark_key"] = 0;
  chapter["bookmark_property"] = "";
  // The bookmark source is optional: when it is not set, or has no mark for this chapter, the 0
  // and the empty text above are sent.
  if (reader && bookmarks_) {
    if (std::optional<std::pair<int, std::string>> mark = bookmarks_(*reader, c->key)) {
      chapter["bookmark_key"] = mark->first;
      // A JSON object sent as text inside a string field: a stored position of "120" goes out as
      // {"pos_y":"120"}, with the number in quotes because the position is kept as a string.
      chapter["bookmark_property"] = api::Json{{"pos_y", mark->second}}.dump();
    }
  }
  chapter["block_type"] = c->blockType;
  {
    std::lock_guard lock(mutex_);
    chapter["like_chk"] = reader && chapterLikes_.count({reader->userKey, c->key}) ? 1 : 0;
  }
  chapter["prev"] = c->prev;
  chapter["next"] = c->next;
  // Issued only after every check has passed. It is tied to the same reader key the address
  // carries, 0 for a guest, so the two must not drift apart.
  const std::string ticket = books_.Locked(
      [&](BookStore::State& s) { return s.viewerTickets.Issue(readerKey, c->key, ViewerTickets::Clock::now()); });
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["chapter"] = chapter;
  body["chapter_url"] =
      deployment_.baseUrl + ViewerPage::kPath + std::to_string(c->key) + "?" +
      UrlEncodedForm::Encode(
          {{"device", std::to_string(*device)}, {"user_key", std::to_string(readerKey)}, {"ticket", ticket}});
  return api::JsonReply(body);
}

// A chapter is charged once per reader: a resend after the charge, whose first answer was lost, answers the
// balance as it stands.
Reply ReadingApi::ChapterPay(const RecordedRequest& request, const Account& reader) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  if (!key) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  if (!c || !c->published) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  // A writer reads their own chapters free: nothing to charge.
  if (!c->paid || c->writerKey == reader.userKey) return Fail(kFreeChapter, "무료 회차입니다.");
  // One pay at a time, so that two at once cannot both charge.
  std::lock_guard lock(payMutex_);
  // Asked under payMutex_: had it been read before the lock, a second request could miss the
  // purchase the first one had just made.
  const bool bought = books_.Locked([&](BookStore::State& s) {
    return s.purchases.contains({reader.userKey, c->key});
  });
  int coins = reader.coins;
  bool charged = false;
  // The reader passed in is a copy from before the lock, so the balance is checked and lowered on
  // the stored account in one step. With 12 coins 7 remain; with 4 nothing is taken and 4 is
  // reported.
  accounts_.Update(reader.userKey, [&](Account& a) {
    if (!bought && a.coins >= kChapterPrice) {
      a.coins -= kChapterPrice;
      charged = true;
    }
    coins = a.coins;
  });
  // Three outcomes are possible: bought before, which charges nothing and goes on; charged now; or
  // neither, which means too few coins.
  if (!bought && !charged) return Fail(kNotEnoughCoins, "코인이 부족합니다.");
  if (charged) {
    // Written only once the coins are taken, so a refused payment never opens the chapter. It
    // happens before payMutex_ is released, so the next payment by this reader finds it.
    books_.Locked([&](BookStore::State& s) { s.purchases.insert({reader.userKey, c->key}); });
    items_.RecordUse(reader.userKey, {Now(), ItemStore::kSpending, c->title, kChapterPrice, 0});
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["user_coin"] = coins;
  return api::JsonReply(body);
}

namespace {

// Comments and replies share this row. A comment has its own key in comment_key and 0 in
// comment2_key; a reply has its comment's key in the first and its own in the second. The
// decoration fields start out empty and CommentList fills them where needed.
api::Json EntryJson(int commentKey, const std::string& nickname, const std::string& profileUrl, int level, bool liked,
                    const std::string& content, const std::string& createdAt, int likes, int fixSort, int replies,
                    int replyKey, int mentionUserKey, const std::string& mentionNickname, int mentionKey) {
  api::Json e;
  e["comment_key"] = commentKey;
  e["nick_nm"] = nickname;
  e["profile_url"] = profileUrl;
  e["lv"] = level;
  e["status"] = liked ? 1 : 0;
  e["content"] = content;
  e["create_dt"] = createdAt;
  e["like_cnt"] = likes;
  e["block_type"] = 0;
  e["user_block_type"] = 0;
  e["itembuy_key"] = 0;
  e["colour"] = "";
  e["start_dt"] = "";
  e["end_dt"] = "";
  e["fix_sort"] = fixSort;
  e["comment2_cnt"] = replies;
  e["comment2_key"] = replyKey;
  e["mention_user_key"] = mentionUserKey;
  e["mention_nick_nm"] = mentionNickname;
  e["p_comment2_key"] = mentionKey;
  return e;
}

api::Json ListJson(const api::Json& data, int total, int pageSize) {
  api::Json list;
  // Rounds up: 41 entries in pages of 20 give (41 + 19) / 20 = 3 pages. An empty list still has
  // one page. total counts all entries, data holds just the page asked for.
  list["last_page"] = std::max(1, (total + pageSize - 1) / pageSize);
  list["total"] = total;
  list["data"] = data;
  return list;
}

// The comment with a bought decoration, so that lists show one.
constexpr int kDecoratedComment = 7002;

}  // namespace

Reply ReadingApi::CommentAdd(const RecordedRequest& request, const Account& author) {
  std::optional<int> key = api::IntField(request, "chapter_key");
  std::string content = api::TextField(request, "content");
  if (!key || !UsableText(content)) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*key);
  if (!c) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  int newKey = 0;
  {
    std::lock_guard lock(mutex_);
    // Key and entry are handled under one lock, so a comment's key is never visible before the
    // comment itself, and later comments have larger keys.
    newKey = nextCommentKey_++;
    board_.Add(NewEntry(newKey, c->key, false, author, content));
  }
  // Called after the lock is released, so the account store is not entered while the board is
  // held.
  Account after = Earn(author, kCommentExp);
  api::Json body = ExpReply(*c, kExpTypeComment, &after);
  return api::CommentAddedReply(std::move(body), newKey, 0);
}

Reply ReadingApi::CommentDelete(const RecordedRequest& request, const Account& author) {
  return Remove(request, author, false);
}

Reply ReadingApi::CommentList(const RecordedRequest& request, const Account* reader) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> sort = api::IntField(request, "sort_type");
  std::optional<int> only = api::IntField(request, "comment_key");
  std::optional<Paging> paging = PagingOf(request);
  if (!chapterKey || !sort || !only || !paging) return BadField();
  std::optional<ReaderChapter> c = FindChapter(*chapterKey);
  if (!c) return Fail(kNoChapter, "존재하지 않는 회차입니다.");
  std::lock_guard lock(mutex_);
  std::vector<const Board::Entry*> picked;
  std::map<int, int> places;  // comment key -> place, with the pins set through the pin route
  for (const Board::Entry* e : board_.CommentsOf(c->key)) {
    // A comment_key of 0 lists the whole chapter; any other value narrows the list to that
    // comment. One from another chapter gives an empty list rather than an error.
    if (*only != 0 && e->key != *only) continue;
    picked.push_back(e);
    // A place set through the pin route wins over the one on the entry. Each is read once and
    // kept, so the sort compares values that cannot change under it.
    places[e->key] = pins_.PlaceOr(CommentStore::kStory, e->key, e->place);
  }
  // Pinned entries first, then by likes (sort 2) or newest first.
  std::stable_sort(picked.begin(), picked.end(), [&](const Board::Entry* a, const Board::Entry* b) {
    // The smaller place comes first. Every picked comment has its place in the map already, so the
    // lookups add nothing.
    if (places[a->key] != places[b->key]) return places[a->key] < places[b->key];
    if (*sort == 2 && a->Likes() != b->Likes()) return a->Likes() > b->Likes();
    // Keys grow with each post, so the larger is the newer. They are unique, which also settles
    // equal likes the same way every time and keeps entries from moving between pages.
    return a->key > b->key;
  });
  api::Json data = api::Json::array();
  // Page 3 at 20 a page starts at index 40. Both factors are widened before multiplying, so a very
  // large page number does not overflow an int; it just lands past the end.
  const size_t first = static_cast<size_t>(paging->page - 1) * static_cast<size_t>(paging->size);
  for (size_t i = first; i < picked.size() && i < first + static_cast<size_t>(paging->size); ++i) {
    const Board::Entry& e = *picked[i];
    const Post& p = e.record;
    api::Json row = EntryJson(e.key, p.nickname, p.profileUrl, p.level, reader && e.LikedBy(reader->userKey), p.content,
                              p.createdAt, e.Likes(), places[e.key], static_cast<int>(e.replies.size()), 0, 0, "", 0);
    // These two comments are fixed samples of a bought decoration; every other row keeps the empty
    // fields from EntryJson.
    if (e.key == kDecoratedComment || e.key == chapter_comments::kHighlightedComment) {
      row["itembuy_key"] = 31;
      row["colour"] = e.key == kDecoratedComment ? "FFB400" : chapter_comments::kHighlightColour;
      row["start_dt"] = "2024-03-01 00:00:00";
      row["end_dt"] = "2099-12-31 23:59:59";
    }
    data.push_back(row);
  }
  api::Json owner;
  owner["nick_nm"] = c->writer;
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  // The total is the number of picked comments, not of the rows on this page, so that the page
  // count comes out right.
  body["comment"] = ListJson(data, static_cast<int>(picked.size()), paging->size);
  body["nick_nm"] = owner;
  return api::JsonReply(body);
}

Reply ReadingApi::CommentLike(const RecordedRequest& request, const Account& reader) {
  return ToggleLike(request, reader, false);
}

Reply ReadingApi::ReplyList(const RecordedRequest& request, const Account* reader) {
  std::optional<int> key = api::IntField(request, "comment_key");
  std::optional<int> sort = api::IntField(request, "sort_type");
  std::optional<Paging> paging = PagingOf(request);
  if (!key || !sort || !paging) return BadField();
  // Held to the end, because parent and picked point into the board and another request could
  // remove those entries.
  std::lock_guard lock(mutex_);
  const Board::Entry* parent = board_.Find(*key, false);
  if (!parent) return Fail(kNoComment, "존재하지 않는 댓글입니다.");
  // Takes the book store's lock inside mutex_, so code that runs under the book store's lock must
  // not ask for mutex_.
  std::optional<ReaderChapter> c = FindChapter(parent->parent);
  std::vector<Board::Entry*> picked = board_.RepliesOf(*parent);
  api::Json data = api::Json::array();
  const size_t first = static_cast<size_t>(paging->page - 1) * static_cast<size_t>(paging->size);
  for (size_t i = first; i < picked.size() && i < first + static_cast<size_t>(paging->size); ++i) {
    const Board::Entry& e = *picked[i];
    const Post& p = e.record;
    // Replies keep the order RepliesOf gives them and are only cut into pages here. The first
    // argument is the comment's key; the reply's own goes in as the eleventh.
    data.push_back(EntryJson(e.parent, p.nickname, p.profileUrl, p.level, reader && e.LikedBy(reader->userKey),
                             p.content, p.createdAt, e.Likes(), kNotPinned, 0, e.key, p.mentionUserKey,
                             p.mentionNickname, p.mentionKey));
  }
  api::Json owner;
  // The chapter may be gone while its comments are still on the board; the list is then sent with
  // an empty writer name.
  owner["nick_nm"] = c ? c->writer : "";
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["comment"] = ListJson(data, static_cast<int>(picked.size()), paging->size);
  body["nick_nm"] = owner;
  return api::JsonReply(body);
}

Reply ReadingApi::ReplyAdd(const RecordedRequest& request, const Account& author) {
  std::optional<int> key = api::IntField(request, "comment_key");
  std::optional<int> mentioned = api::IntField(request, "p_comment2_key");
  std::string content = api::TextField(request, "content");
  if (!key || !mentioned || !UsableText(content)) return BadField();
  int newKey = 0;
  int chapterKey = 0;
  {
    std::lock_guard lock(mutex_);
    const Board::Entry* parent = board_.Find(*key, false);
    if (!parent) return Fail(kNoComment, "존재하지 않는 댓글입니다.");
    chapterKey = parent->parent;
    // Built with key 0 for now: the real key is drawn only after the mention has been checked, so
    // a refused reply uses up none.
    Board::Entry reply = NewEntry(0, *key, true, author, content);
    if (*mentioned != 0) {
      // Searched among this comment's replies only, so a reply cannot mention one that stands
      // under another comment.
      const Board::Entry* target = board_.ReplyOf(*key, *mentioned);
      if (!target) return Fail(kNoComment, "존재하지 않는 답글입니다.");
      reply.record.mentionUserKey = target->writerKey;
      reply.record.mentionNickname = target->record.nickname;
      reply.record.mentionKey = target->key;
    }
    newKey = reply.key = nextReplyKey_++;
    board_.Add(std::move(reply));
  }
  // Uses the chapter key saved under the lock, as the parent pointer must not be used once the
  // lock is gone.
  std::optional<ReaderChapter> c = FindChapter(chapterKey);
  Account after = Earn(author, kCommentExp);
  // If the chapter is no longer found, the reply still stands and the answer carries the result
  // without the experience fields.
  api::Json body = c ? ExpReply(*c, kExpTypeComment, &after) : api::Json{{"result", api::Result(result::kOk)}};
  // The comment's key goes first and the new reply's second, where CommentAdd sends its own new
  // key and 0.
  return api::CommentAddedReply(std::move(body), *key, newKey);
}

Reply ReadingApi::ReplyDelete(const RecordedRequest& request, const Account& author) {
  return Remove(request, author, true);
}

Reply ReadingApi::ReplyLike(const RecordedRequest& request, const Account& reader) {
  return ToggleLike(request, reader, true);
}

// Copies the author's nickname, picture and level as they are now, so a later change to the
// account does not alter what is already posted. The caller supplies the key and holds the lock.
ReadingApi::Board::Entry ReadingApi::NewEntry(int key, int parent, bool isReply, const Account& author,
                                              const std::string& content) {
  return {.key = key,
          .parent = parent,
          .isReply = isReply,
          .writerKey = author.userKey,
          .record = {author.nickname, author.profileUrl, author.level, content, Now()}};
}

// A comment is named by comment_key, a reply by comment2_key; each answers in its own words.
Reply ReadingApi::ToggleLike(const RecordedRequest& request, const Account& reader, bool isReply) {
  std::optional<int> key = api::IntField(request, isReply ? "comment2_key" : "comment_key");
  if (!key) return BadField();
  std::lock_guard lock(mutex_);
  // Empty when no such comment or reply exists. Otherwise it gives the state after the change, so
  // status 1 means the reader likes it now.
  std::optional<Board::Like> like = board_.ToggleLike(*key, isReply, reader.userKey);
  if (!like) return Fail(kNoComment, isReply ? "존재하지 않는 답글입니다." : "존재하지 않는 댓글입니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["exception"] = "";
  body["status"] = like->liked ? 1 : 0;
  body["like_cnt"] = like->likes;
  return api::JsonReply(body);
}

Reply ReadingApi::Remove(const RecordedRequest& request, const Account& author, bool isReply) {
  std::optional<int> key = api::IntField(request, isReply ? "comment2_key" : "comment_key");
  if (!key) return BadField();
  std::lock_guard lock(mutex_);
  // The board checks the author and removes the entry in one call under the lock, so nothing can
  // change between the two. The answer tells a missing entry from someone else's.
  switch (board_.Remove(*key, isReply, author.userKey)) {
    case Board::Removal::NotFound:
      return Fail(kNoComment, isReply ? "존재하지 않는 답글입니다." : "존재하지 않는 댓글입니다.");
    case Board::Removal::NotWriter:
      return Fail(kNotYours, isReply ? "본인의 답글만 삭제할 수 있습니다." : "본인의 댓글만 삭제할 수 있습니다.");
    case Board::Removal::Removed:
      break;
  }
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

}  // namespace backend
