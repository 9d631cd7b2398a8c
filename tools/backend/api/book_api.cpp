/*
 * Serves the writer's side of books: creating and editing them, writing, publishing and binding
 * chapters, attaching media, and running the votes readers answer. A typical handler reads and
 * checks its fields, then does its lookups and changes on the store's State inside one
 * books_.Locked call, so a refusal there comes before the first change. Pointers and references
 * into State stay inside that call; what is needed later is copied out. Publishing and voting add
 * experience through accounts_ after Locked has returned. A chapter holds its stored text and a
 * separate draft, which Publish moves over.
 */
#include "backend/api/book_api.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/book_result_codes.h"
#include "backend/api/result_codes.h"
#include "platform/text/utf16.h"

namespace backend {
namespace {

using namespace result::book;

// Names are limited in code points, introductions in UTF-16 units. An emoji such as U+1F600 takes
// one of a name's 40 but two of an introduction's 200.
constexpr size_t kMaxBookNameCharacters = 40;
constexpr size_t kMaxIntroductionUnits = 200;
constexpr int kMaxPageSize = 100;
constexpr int kPublishExp = 20;
constexpr int kVoteExp = 5;
// At 20 for publishing and 5 for a vote, five published chapters or twenty votes make one level.
constexpr int kExpPerLevel = 100;
// "exp_type" of the experience fields.
constexpr int kExpTypePublish = 3;
constexpr int kExpTypeVote = 4;

constexpr std::string_view kBadFieldMessage = "요청 값이 올바르지 않습니다.";

// These refusals go out with HTTP status 200, the default of ResultReply; err in the result block
// is what marks the failure.
Reply BadField() { return api::ResultReply(result::kBadField, kBadFieldMessage); }
Reply NoBook() { return api::ResultReply(kNoBook, "작품을 찾을 수 없습니다."); }
Reply NoChapter() { return api::ResultReply(kNoChapter, "회차를 찾을 수 없습니다."); }
Reply Ok() { return api::ResultReply(result::kOk, api::kSuccess); }

// Counts the bytes that are not continuation bytes (10xxxxxx), so 길 with its three bytes counts as
// one. The number means characters only for valid UTF-8, which IsUsableBookName tests first.
size_t CharacterCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xc0) != 0x80) ++n;
  return n;
}

bool IsUsableBookName(std::string_view name) {
  if (!api::IsValidUtf8(name) || name.empty() || CharacterCount(name) > kMaxBookNameCharacters) return false;
  // A name of blanks alone is refused, while blanks beside other characters are allowed and kept.
  return std::any_of(name.begin(), name.end(), [](char c) { return c != ' '; });
}

// The outside sites a book may lead to.
struct WhiteDomain {
  const char* name;
  const char* domain;
};
// Both the check in IsListedLink and the list sent by WhiteDomains read this table, so an entry
// added here changes both. Domains must be lower case, because they are compared with a lowered
// address, and have no leading dot.
constexpr WhiteDomain kWhiteDomains[] = {{"네이버 블로그", "blog.naver.com"},
                                         {"유튜브", "youtube.com"},
                                         {"카카오페이지", "page.kakao.com"},
                                         {"인스타그램", "instagram.com"}};

// An http(s) address whose host is a listed domain or lies under one, in any case; an address that names a user
// before its host is refused, since that part only looks like a host.
bool IsListedLink(std::string_view url) {
  std::string lower(url);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = lower;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (rest.starts_with(scheme)) {
      rest.remove_prefix(scheme.size());
      break;
    }
  }
  if (rest.size() == lower.size()) return false;
  // The host ends at the first slash, question mark or hash. Without one of them find_first_of
  // gives npos and the whole rest is the host.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.find('@') != std::string_view::npos) return false;
  // Drops a port, so "youtube.com:443" is compared as "youtube.com". The test for @ has to come
  // before this cut, or a user name with a password would lose its @ along with the part after the
  // colon.
  host = host.substr(0, host.find(':'));
  // The dot test keeps lookalike names out: in "m.youtube.com" the character before the 11 of the
  // domain is at 13 - 11 - 1 = 1, a dot, while "notyoutube.com" has a t at index 2. The size
  // comparison comes first because the index would wrap around for a shorter host.
  return std::any_of(std::begin(kWhiteDomains), std::end(kWhiteDomains), [&](const WhiteDomain& d) {
    const std::string_view domain = d.domain;
    return host == domain ||
           (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
  });
}

// A picture of the content storage, named relative to its image address: never a path of the writer's device, an
// address elsewhere, or a way out of the storage.
constexpr size_t kMaxPicturePathBytes = 1024;
bool IsPicturePath(std::string_view path) {
  // Refusing a colon rules out both schemes and drive letters. Two dots in a row are refused
  // anywhere, even in a file name like "a..b.png". Empty is refused as well, so BookInsert, where
  // a cover is optional, tests for empty before calling this.
  return !path.empty() && path.size() <= kMaxPicturePathBytes && api::IsValidUtf8(path) && path.front() != '/' &&
         path.find(':') == std::string_view::npos && path.find('\\') == std::string_view::npos &&
         path.find("..") == std::string_view::npos;
}

// What the introduction input takes, counted as it counts: in UTF-16 units.
bool IsUsableIntroduction(std::string_view text) {
  // Validity is tested first, so the length is taken of well-formed text only. Empty text passes,
  // which lets a writer clear the introduction.
  return api::IsValidUtf8(text) && platform::text::Utf16Length(text) <= kMaxIntroductionUnits;
}

// The `tag` text of a book: a JSON array of {"tag_genre_key", "genre_nm"}. Unknown genre keys
// are refused; nothing when the text is not such an array.
std::optional<std::vector<BookStore::Genre>> ParseGenres(const BookStore::State& s, const std::string& text) {
  // With exceptions turned off, broken text comes back as a discarded value. An empty text is
  // broken in this sense, so a request without a tag is refused, while "[]" is a valid choice of
  // no genres.
  api::Json j = api::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<BookStore::Genre> genres;
  for (const api::Json& item : j) {
    if (!item.is_object() || !item.contains("tag_genre_key") || !item["tag_genre_key"].is_number_integer()) {
      return std::nullopt;
    }
    // Only the key counts. The store's own genre is copied into the result, so a genre_nm sent by
    // the client is ignored and cannot rename a genre. One unknown key refuses the whole list.
    const BookStore::Genre* genre = s.FindGenre(item["tag_genre_key"].get<int>());
    if (!genre) return std::nullopt;
    genres.push_back(*genre);
  }
  return genres;
}

// Page number and size of a paged list, as ints or decimal texts; nothing when out of range.
std::optional<std::pair<int, int>> Paging(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> paginate = api::IntField(request, "paginate");
  // An unset field reads as 0 and fails the lower bound, so both fields are required. The lower
  // bound also keeps PageOf from dividing by 0.
  if (!page || !paginate || *page < 1 || *paginate < 1 || *paginate > kMaxPageSize) return std::nullopt;
  return std::make_pair(*page, *paginate);
}

// One page of a list: {"last_page", "total", "data"}.
api::Json PageOf(const std::vector<api::Json>& items, int page, int paginate) {
  api::Json list;
  const int total = static_cast<int>(items.size());
  // Rounds up: 41 items at 20 a page give (41 + 19) / 20 = 3. An empty list would give 0 and is
  // raised to 1, so the first page exists even then.
  list["last_page"] = std::max(1, (total + paginate - 1) / paginate);
  list["total"] = total;
  list["data"] = api::Json::array();
  // A page beyond the last is no error: page 4 of 41 items at 20 a page starts at 60, the loop
  // does not run and data stays an empty array.
  const long first = static_cast<long>(page - 1) * paginate;
  for (long i = first; i < total && i < first + paginate; ++i) list["data"].push_back(items[static_cast<size_t>(i)]);
  return list;
}

// The experience fields of a reply; the account gains `exp` and levels up every kExpPerLevel.
void AddExperience(AccountStore& accounts, const Account& account, int exp, int expType, int worldKey, int bookKey,
                   int chapterKey, api::Json& body) {
  // Starts as the caller's copy of the account, so the reply still has a level and experience if
  // Update does not run the callback.
  Account after = account;
  accounts.Update(account.userKey, [&](Account& a) {
    a.exp += exp;
    // Carries the rest over: 90 experience plus 20 makes 110, which becomes one more level and 10
    // experience. The loop, unlike a single test, also handles a gain worth several levels.
    while (a.exp >= kExpPerLevel) {
      a.exp -= kExpPerLevel;
      ++a.level;
    }
    after = a;
  });
  body["world_key"] = worldKey;
  body["book_key"] = bookKey;
  body["chapter_key"] = chapterKey;
  body["exp_type"] = expType;
  body["user_exp"] = after.exp;
  body["user_lv"] = after.level;
  body["user_try_count"] = 1;
  body["user_total_count"] = 1;
  body["mission_key"] = 0;
  body["msn_completed"] = 0;
}

// Copies the counts out, so that Vote can put them into its reply after the store call has ended.
api::Json VoteCounts(const BookStore::Vote& vote) {
  api::Json votes = api::Json::array();
  for (const BookStore::VoteOption& o : vote.options)
    votes.push_back({{"vote_list_key", o.key}, {"vote_cnt", o.count}});
  return votes;
}

// Summed anew from the list on each use instead of kept as a running total, so adding or removing
// media needs no second update.
int MediaSize(const BookStore::Chapter& chapter) {
  int size = 0;
  for (const BookStore::Media& m : chapter.media) size += m.size;
  return size;
}

// Splits the editor's list of addresses; it joins them with ';' (a ',' is taken too).
std::vector<std::string> SplitUrls(const std::string& text) {
  // Blanks are dropped wherever they stand and empty pieces are skipped: "a; b,,c" gives a, b and
  // c. The last piece has no separator behind it, so it is added after the loop.
  std::vector<std::string> urls;
  std::string current;
  for (char c : text) {
    if (c == ';' || c == ',') {
      if (!current.empty()) urls.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current += c;
    }
  }
  if (!current.empty()) urls.push_back(current);
  return urls;
}

// A stored medium's address from "chapter/" on: the editor names media by that part, whatever host it shows
// them through. Empty when the address has no such part.
std::string FromChapterMark(std::string_view url) {
  // "one.host/img/chapter/3/7/12" and "other.host/chapter/3/7/12" both give "chapter/3/7/12",
  // which is how RemoveMediae can match them.
  const size_t at = url.find("chapter/");
  return at == std::string_view::npos ? std::string() : std::string(url.substr(at));
}

// Page keys of "bind": decimal keys joined by commas without blanks.
std::optional<std::vector<int>> ParseKeys(const std::string& text) {
  std::vector<int> keys;
  size_t start = 0;
  // The loop also runs when start equals the size, so a trailing comma yields an empty last part
  // and is refused, as is a wholly empty text. "12,7" gives 12 and 7 in that order.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // At most nine digits: 999999999 still fits an int, so stoi below cannot throw. With only
    // digits allowed, signs are refused too.
    if (part.empty() || part.size() > 9 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    keys.push_back(std::stoi(part));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return keys;
}

}  // namespace

BookApi::BookApi(AccountStore& accounts, BookStore& books, ItemStore& items, const Deployment& deployment)
    : accounts_(accounts), deployment_(deployment), books_(books), items_(items) {}

// Several paths share one handler: the _V2 and _V3 forms run the same code as the plain path, and
// pagelist and chapterlist are the same call. A change to such a handler changes the answer on
// each of its paths.
void BookApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  // The genres are public: the home and the book pages show them to guests too.
  routes.GuestToo("genrelist", &BookApi::GenreList);
  routes.GuestToo("bookgenrelist", &BookApi::BookGenreList);
  routes.SignedIn("bookinsert", &BookApi::BookInsert);
  routes.SignedIn("pagelist", &BookApi::PageListInfo);
  routes.SignedIn("chapterlist", &BookApi::PageListInfo);
  routes.SignedIn("emptychapter", &BookApi::EmptyChapter);
  routes.SignedIn("storechapter", &BookApi::StoreChapter);
  routes.SignedIn("storechapter_V2", &BookApi::StoreChapter);
  routes.SignedIn("storepagelist", &BookApi::StorePageList);
  routes.SignedIn("storetemporarychapter", &BookApi::StoreDraft);
  routes.SignedIn("storetemporarychapter_V2", &BookApi::StoreDraft);
  routes.SignedIn("publish", &BookApi::Publish);
  routes.SignedIn("uploadMedia", &BookApi::UploadMedia);
  routes.SignedIn("removeMediae", &BookApi::RemoveMediae);
  routes.SignedIn("getMediae", &BookApi::GetMediae);
  routes.SignedIn("votereg", &BookApi::VoteReg);
  // A guest's vote is answered with a result code: the viewer sends one without a sign-in check of its own.
  routes.GuestToo("vote", &BookApi::Vote);
  routes.SignedIn("getvote", &BookApi::GetVote);
  routes.SignedIn("emptypage", &BookApi::EmptyPage);

  routes.SignedIn("bookcoverupdate", &BookApi::BookCoverUpdate);
  routes.SignedIn("booknmcheck", &BookApi::BookNameCheck);
  routes.SignedIn("editor/url", &BookApi::EditorUrl);
  routes.SignedIn("editor/url_V2", &BookApi::EditorUrl);
  routes.SignedIn("editor/url_V3", &BookApi::EditorUrl);
  routes.SignedIn("booknmedit", &BookApi::BookNameEdit);
  routes.SignedIn("booktagedit", &BookApi::BookTagEdit);
  routes.SignedIn("bookintroedit", &BookApi::BookIntroEdit);
  routes.SignedIn("bookimgedit", &BookApi::BookImageEdit);
  routes.SignedIn("deleteTemporaryChapter", &BookApi::DeleteDraft);
  routes.SignedIn("bookwhitedomain", &BookApi::WhiteDomains);
  routes.SignedIn("pagelisttobind", &BookApi::PagesToBind);
  routes.SignedIn("pagelistbound", &BookApi::PagesBound);
  routes.SignedIn("chapterlistbound", &BookApi::ChaptersBound);
  routes.SignedIn("bind", &BookApi::Bind);

  routes.SignedIn("quib/check", &BookApi::QuibCheck);
  routes.SignedIn("quib/use", &BookApi::QuibUse);
  routes.SignedIn("quib/restore", &BookApi::QuibRestore);
  routes.SignedIn("mybookdelete", &BookApi::BookDelete);
}

// ---- book creation and chapter writing ----------------------------------------------------------

Reply BookApi::BookInsert(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = api::IntField(request, "world_key");
  std::optional<int> bookType = api::IntField(request, "book_type");
  std::optional<int> adult = api::IntField(request, "adult_type");
  // Owner, nickname and level come from the signed-in account, not from the request. Nickname and
  // level are copied as they stand now.
  BookStore::Book book;
  book.ownerKey = account.userKey;
  book.writerNickname = account.nickname;
  book.writerLevel = account.level;
  book.name = api::TextField(request, "book_nm");
  book.oneIntro = api::TextField(request, "book_one_intro");
  book.summary = api::TextField(request, "book_summary");
  book.cover = api::TextField(request, "illust_img_url");
  book.link = api::TextField(request, "link_url");
  // Cover and link are optional and checked only when sent. A missing world_key, book_type or
  // adult_type reads as 0 and passes, while a missing name fails as empty.
  if (!worldKey || *worldKey < 0 || !bookType || !adult || (*adult != 0 && *adult != 1) ||
      !IsUsableBookName(book.name) || !api::IsValidUtf8(book.oneIntro) || !IsUsableIntroduction(book.summary) ||
      (!book.link.empty() && !IsListedLink(book.link)) || (!book.cover.empty() && !IsPicturePath(book.cover))) {
    return BadField();
  }
  book.worldKey = *worldKey;
  book.bookType = *bookType;
  book.adultType = *adult;
  return books_.Locked([&](BookStore::State& s) {
    // Parsed inside the store call because the genre keys are looked up in State. The book is
    // added only after this succeeds, so a bad tag leaves no book behind.
    std::optional<std::vector<BookStore::Genre>> genres = ParseGenres(s, api::TextField(request, "tag"));
    if (!genres) return BadField();
    book.genres = std::move(*genres);
    const BookStore::Book& added = s.AddBook(std::move(book));
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["book_key"] = added.key;
    body["book_nm"] = added.name;
    return api::JsonReply(body);
  });
}

// Read by nobody: the client takes only that the call went through.
Reply BookApi::PageListInfo(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  // Whatever the reason OwnBook gives null, the caller gets the same answer, so a book of another
  // writer is not told apart from one that does not exist.
  return books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) ? Ok() : NoBook(); });
}

// Hands the writer a chapter to continue with, which is not always a new one: with chapters 1 and
// 2 published and 3 not, a call returns 3, and repeated calls return 3 until it is published. This
// keeps unused chapters from piling up.
Reply BookApi::EmptyChapter(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    // The first chapter not yet published; a new one once all are.
    BookStore::Chapter* next = nullptr;
    for (int key : book->chapterKeys) {
      // at() throws for an unknown key, so each key in a book's chapterKeys must have its entry in
      // s.chapters. Code that removes a chapter has to remove both.
      BookStore::Chapter& c = s.chapters.at(key);
      if (!c.registered) {
        next = &c;
        break;
      }
    }
    // Adding waits until the loop over chapterKeys has ended, since a new chapter may change that
    // list.
    if (!next) next = &s.AddChapter(*book);
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["world_key"] = book->worldKey;
    body["chapter_key"] = next->key;
    body["chapter_no"] = next->no;
    body["chapter_title"] = next->WorkingTitle();
    body["content"] = next->WorkingContent();
    body["writer_word"] = next->writerWord;
    body["finish_yn"] = next->finish;
    body["isRegistered"] = next->registered;
    return api::JsonReply(body);
  });
}

// Saves a chapter's title and content directly, without the draft step. It does not publish:
// registered stays as it was.
Reply BookApi::StoreChapter(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::string title = api::TextField(request, "chapter_title");
  std::string content = api::TextField(request, "content");
  if (!bookKey || !chapterKey || !api::IsValidUtf8(title) || !api::IsValidUtf8(content)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    // The book_key must match the chapter's own book as well. A chapter the user owns in another
    // book is answered as not found.
    if (!chapter || chapter->bookKey != *bookKey) return NoChapter();
    chapter->title = std::move(title);
    chapter->content = std::move(content);
    // The text just stored replaces an older draft. If the flag stayed set, a later Publish would
    // copy that draft over the new text.
    chapter->hasDraft = false;
    // A negative finish means nothing has been saved yet and becomes 0. The 1 set by publishing is
    // left alone, so saving does not take a published chapter back.
    if (chapter->finish < 0) chapter->finish = 0;
    return Ok();
  });
}

// Replies with err and msg at the top level.
Reply BookApi::StorePageList(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::string pageKeys = api::TextField(request, "page_keys");
  // ParseKeys refuses an empty text, so an empty list of pages is let through ahead of it.
  if (!bookKey || (!pageKeys.empty() && !ParseKeys(pageKeys)))
    return api::JsonReply(api::Result(result::kBadField, kBadFieldMessage));
  bool owned = books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) != nullptr; });
  return api::JsonReply(owned ? api::Result(result::kOk) : api::Result(kNoBook, "작품을 찾을 수 없습니다."));
}

// Keeps a draft beside the stored title and content, which stay as they are until Publish copies
// the draft over them. Here chapter_key alone names the chapter; unlike StoreChapter, no book_key
// is read.
Reply BookApi::StoreDraft(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::string title = api::TextField(request, "chapter_title");
  std::string content = api::TextField(request, "content");
  if (!chapterKey || !api::IsValidUtf8(title) || !api::IsValidUtf8(content)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter) return NoChapter();
    chapter->hasDraft = true;
    chapter->draftTitle = std::move(title);
    chapter->draftContent = std::move(content);
    // Same step as in StoreChapter: a first save lifts a negative finish to 0 and a published
    // chapter keeps its 1.
    if (chapter->finish < 0) chapter->finish = 0;
    return Ok();
  });
}

Reply BookApi::Publish(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::string writerWord = api::TextField(request, "writer_word");
  if (!bookKey || !chapterKey || !api::IsValidUtf8(writerWord)) return BadField();
  // Filled inside the store call and used after it, because AddExperience needs the world but
  // works on the account store.
  int worldKey = 0;
  bool found = books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    // Nothing has been changed up to here, so false leaves the chapter untouched.
    if (!chapter || chapter->bookKey != *bookKey) return false;
    // The newest draft is what gets published. Without one, the title and content last stored go
    // out as they are.
    if (chapter->hasDraft) {
      chapter->title = chapter->draftTitle;
      chapter->content = chapter->draftContent;
      chapter->hasDraft = false;
    }
    chapter->writerWord = std::move(writerWord);
    // With registered set, EmptyChapter passes over this chapter and offers the next one.
    chapter->registered = true;
    chapter->finish = 1;
    worldKey = s.books.at(*bookKey).worldKey;
    return true;
  });
  if (!found) return NoChapter();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  AddExperience(accounts_, account, kPublishExp, kExpTypePublish, worldKey, *bookKey, *chapterKey, body);
  return api::JsonReply(body);
}

Reply BookApi::UploadMedia(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> chapterNo = api::IntField(request, "chapter_no");
  std::optional<int> type = api::IntField(request, "type");
  const FilePart* file = request.File("image");
  if (!bookKey || !chapterKey || !chapterNo || !type || *type < 0) return BadField();
  if (!file || file->bytes.empty()) return api::ResultReply(result::kBadField, "업로드할 파일이 없습니다.");
  // The size is cut to one more than the capacity before it becomes an int. A huge file therefore
  // cannot overflow the sum below, yet is still refused, since even an empty chapter would then
  // hold capacity + 1.
  const int size = static_cast<int>(std::min<size_t>(file->bytes.size(), kMediaCapacity + 1));
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter || chapter->bookKey != *bookKey) return NoChapter();
    // Filling the capacity exactly is allowed. The refusal comes before nextMediaKey is raised, so
    // it uses up no key.
    if (MediaSize(*chapter) + size > kMediaCapacity) return api::ResultReply(kMediaFull, "첨부 용량을 초과했습니다.");
    BookStore::Media media;
    // The "chapter/" part must stay in this address: FromChapterMark cuts there, and RemoveMediae
    // could not match the medium without it. For book 3, chapter 7 and media key 12 the address
    // ends in "chapter/3/7/12". The counter is shared by the whole store, so two uploads do not
    // get the same address.
    media.url = deployment_.ImageBase() + "chapter/" + std::to_string(*bookKey) + "/" + std::to_string(*chapterKey) +
                "/" + std::to_string(s.nextMediaKey++);
    media.size = size;
    chapter->media.push_back(media);
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["imgsrv"] = media.url;
    body["totalSize"] = MediaSize(*chapter);
    return api::JsonReply(body);
  });
}

Reply BookApi::RemoveMediae(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> chapterNo = api::IntField(request, "chapter_no");
  if (!bookKey || !chapterKey || !chapterNo) return BadField();
  std::vector<std::string> urls;
  // An address without the mark is dropped here. Kept as an empty text, it would match a stored
  // medium that has no mark either.
  for (const std::string& url : SplitUrls(api::TextField(request, "mediaUrl")))
    if (std::string cut = FromChapterMark(url); !cut.empty()) urls.push_back(std::move(cut));
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter || chapter->bookKey != *bookKey) return NoChapter();
    // Looks only through this chapter's media, so the address of another chapter's medium removes
    // nothing. Addresses that match nothing are ignored, and the answer is the size of what is
    // left.
    std::erase_if(chapter->media, [&](const BookStore::Media& m) {
      return std::find(urls.begin(), urls.end(), FromChapterMark(m.url)) != urls.end();
    });
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["files_size"] = MediaSize(*chapter);
    return api::JsonReply(body);
  });
}

Reply BookApi::GetMediae(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  if (!chapterKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter) return NoChapter();
    api::Json body;
    body["result"] = api::Result(result::kOk);
    // Set to an array before the loop, so a chapter without media answers [] and not a null.
    body["mediae"] = api::Json::array();
    for (const BookStore::Media& m : chapter->media) body["mediae"].push_back({{"upload_url", m.url}});
    return api::JsonReply(body);
  });
}

// Gives a chapter a vote with two options. Title and both option texts are required; the colours
// may be empty and are checked for UTF-8 because GetVote writes them out later.
Reply BookApi::VoteReg(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  BookStore::Vote vote;
  vote.title = api::TextField(request, "title");
  vote.endDt = api::TextField(request, "end_dt");
  const std::string content1 = api::TextField(request, "content_1");
  const std::string content2 = api::TextField(request, "content_2");
  const std::string color1 = api::TextField(request, "color_1");
  const std::string color2 = api::TextField(request, "color_2");
  // The colours are written into JSON text of their own, which takes only UTF-8.
  if (!chapterKey || vote.title.empty() || content1.empty() || content2.empty() || !api::IsValidUtf8(vote.title) ||
      !api::IsValidUtf8(content1) || !api::IsValidUtf8(content2) || !api::IsValidUtf8(color1) ||
      !api::IsValidUtf8(color2)) {
    return BadField();
  }
  int bookKey = 0, worldKey = 0;
  // The callback returns a code, not a reply, so that the experience fields can be filled once the
  // store call is over. Both refusals come before the first change to the chapter.
  int err = books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter) return kNoChapter;
    // A vote nobody has answered yet may be written anew; one with answers stays as its voters saw it.
    if (chapter->hasVote && !chapter->vote.voters.empty()) return kVoteExists;
    // Options get fresh keys on a rewrite too. A reader who still holds a key of the replaced vote
    // then gets kNoVote from Vote, and is not counted for a text they did not see.
    vote.options.push_back({s.nextVoteOptionKey++, content1, color1, 0});
    vote.options.push_back({s.nextVoteOptionKey++, content2, color2, 0});
    // Replaces the whole vote, so the new one starts with no voters and counts of 0.
    chapter->vote = std::move(vote);
    chapter->hasVote = true;
    bookKey = chapter->bookKey;
    worldKey = s.books.at(bookKey).worldKey;
    return result::kOk;
  });
  if (err == kNoChapter) return NoChapter();
  if (err == kVoteExists) return api::ResultReply(kVoteExists, "이미 투표에 참여한 독자가 있어 바꿀 수 없습니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // A gain of 0: the call is made for the fields it writes into the reply, which a new vote shares
  // with publishing and voting.
  AddExperience(accounts_, account, 0, kExpTypeVote, worldKey, bookKey, *chapterKey, body);
  return api::JsonReply(body);
}

// Any reader may vote once on a chapter's vote; the chapter need not be the reader's own.
Reply BookApi::Vote(const RecordedRequest& request, const Account& account) {
  // Guests arrive as the account with user key 0. Let through, they would count as one voter
  // together, and the first guest would use up the vote of the others.
  if (account.userKey == 0) return api::ResultReply(result::kSignInNeeded, "로그인 후 이용할 수 있습니다.");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> optionKey = api::IntField(request, "vote_list_key");
  if (!chapterKey || !optionKey) return BadField();
  api::Json votes;
  int bookKey = 0, worldKey = 0;
  int err = books_.Locked([&](BookStore::State& s) {
    // Looked up with find and not through OwnChapter, since the voter is usually a reader. An
    // unknown chapter and a chapter without a vote get the same code.
    auto it = s.chapters.find(*chapterKey);
    if (it == s.chapters.end() || !it->second.hasVote) return kNoVote;
    BookStore::Vote& vote = it->second.vote;
    auto option = std::find_if(vote.options.begin(), vote.options.end(),
                               [&](const BookStore::VoteOption& o) { return o.key == *optionKey; });
    // Tested before the voter is noted, so a wrong option key does not cost the reader their one
    // vote.
    if (option == vote.options.end()) return kNoVote;
    // insert both tests and records: second is false when the key was in the set already. The
    // count goes up only after it succeeds, which keeps the sum of the counts equal to the number
    // of voters.
    if (!vote.voters.insert(account.userKey).second) return kAlreadyVoted;
    ++option->count;
    votes = VoteCounts(vote);
    bookKey = it->second.bookKey;
    worldKey = s.books.at(bookKey).worldKey;
    return result::kOk;
  });
  if (err == kNoVote) return api::ResultReply(kNoVote, "투표를 찾을 수 없습니다.");
  if (err == kAlreadyVoted) return api::ResultReply(kAlreadyVoted, "이미 투표했습니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // The experience goes to the reader who voted, not to the writer of the chapter.
  AddExperience(accounts_, account, kVoteExp, kExpTypeVote, worldKey, bookKey, *chapterKey, body);
  body["votes"] = votes;
  return api::JsonReply(body);
}

// A chapter without a vote answers an empty list.
Reply BookApi::GetVote(const RecordedRequest& request, const Account&) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  if (!chapterKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["votes"] = api::Json::array();
    auto it = s.chapters.find(*chapterKey);
    // An unknown chapter is not an error here: it falls through with the empty list and an ok
    // result.
    if (it != s.chapters.end() && it->second.hasVote) {
      const BookStore::Vote& vote = it->second.vote;
      for (const BookStore::VoteOption& o : vote.options) {
        // One entry per option, each repeating the vote's title and end. The colour is wrapped as
        // JSON text of its own, such as {"color":"red"}, and this dump throws on bytes that are
        // not UTF-8, which is why VoteReg checks the colours.
        body["votes"].push_back({{"title", vote.title},
                                 {"content", o.content},
                                 {"property", api::Json{{"color", o.color}}.dump()},
                                 {"vote_cnt", o.count},
                                 {"end_dt", vote.endDt}});
      }
    }
    return api::JsonReply(body);
  });
}

Reply BookApi::EmptyPage(const RecordedRequest& request, const Account& account) {
  return PageListInfo(request, account);
}

// The entries have the shape ParseGenres reads, so a client can send chosen ones back as the tag
// of a book.
Reply BookApi::GenreList(const RecordedRequest&, const Account&) {
  return books_.Locked([&](BookStore::State& s) {
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["genrelist"] = api::Json::array();
    for (const BookStore::Genre& g : s.genres)
      body["genrelist"].push_back({{"tag_genre_key", g.key}, {"genre_nm", g.name}});
    return api::JsonReply(body);
  });
}

// The genres of any book, the user's own or another writer's.
Reply BookApi::BookGenreList(const RecordedRequest& request, const Account&) {
  // Uses find on the books instead of OwnBook, because the caller need not be the writer. Entries
  // carry only the genre's name, under "tag", so they cannot be sent back to BookTagEdit as they
  // are.
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    auto it = s.books.find(*bookKey);
    if (it == s.books.end()) return NoBook();
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["bookgenre"] = api::Json::array();
    for (const BookStore::Genre& g : it->second.genres) body["bookgenre"].push_back({{"tag", g.name}});
    return api::JsonReply(body);
  });
}

// ---- book editing, the editor's address and page binding ----------------------------------------

Reply BookApi::BookCoverUpdate(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::string cover = api::TextField(request, "illust_img_url");
  // An empty cover is refused, so this call can replace a cover but not remove it.
  if (!bookKey || !IsPicturePath(cover)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    book->cover = std::move(cover);
    return Ok();
  });
}

Reply BookApi::BookNameCheck(const RecordedRequest& request, const Account&) {
  std::string name = api::TextField(request, "book_nm");
  if (!IsUsableBookName(name)) return BadField();
  // Passes 0 because no book is being renamed, where BookNameEdit passes the key of its book. The
  // answer reserves nothing: the name may be taken by the time it is used, so BookNameEdit asks
  // again.
  bool taken = books_.Locked([&](BookStore::State& s) { return s.NameTaken(name, 0); });
  return taken ? api::ResultReply(kBookNameTaken, "이미 사용 중인 작품명입니다.")
               : api::ResultReply(result::kOk, "사용 가능한 작품명입니다.");
}

// The address carries a one-time pass: the page is served once, to this writer, for this chapter.
Reply BookApi::EditorUrl(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::optional<int> device = api::IntField(request, "device");
  std::optional<int> autoSave = api::IntField(request, "auto_save");
  std::optional<int> version = api::IntField(request, "version");
  // device and version must be numbers when sent but are not limited to a range. A missing device
  // or auto_save reads as 0 and goes into the address as 0.
  if (!chapterKey || !device || !autoSave || (*autoSave != 0 && *autoSave != 1) || !version) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter) return NoChapter();
    // Built only after the chapter was found for this user, so no ticket is issued for a chapter
    // they cannot edit. The ticket is bound to user and chapter, and each call issues another one.
    std::string url = deployment_.baseUrl + "/editor?user_key=" + std::to_string(account.userKey) +
                      "&chapter_key=" + std::to_string(chapter->key) +
                      "&ticket=" + s.editorTickets.Issue(account.userKey, chapter->key) +
                      "&device=" + std::to_string(*device) + "&auto_save=" + std::to_string(*autoSave);
    // IntField reads an unset version as 0, so the field itself is asked for: "&version=0" appears
    // only when the client sent a 0.
    if (request.Field("version")) url += "&version=" + std::to_string(*version);
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["editor_url"] = url;
    body["files_size"] = MediaSize(*chapter);
    return api::JsonReply(body);
  });
}

Reply BookApi::BookNameEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::string name = api::TextField(request, "book_nm");
  if (!bookKey || !IsUsableBookName(name)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    // The book's own key goes along so that saving an unchanged name is not refused. The check and
    // the change share one store call, so no other request can take the name in between.
    if (s.NameTaken(name, book->key)) return api::ResultReply(kBookNameTaken, "이미 사용 중인 작품명입니다.");
    book->name = std::move(name);
    return Ok();
  });
}

// Replaces the book's genres as a whole: keys left out of the tag are gone afterwards, and "[]"
// clears them. The tag is judged before the book, so a request with both wrong gets the bad field
// answer.
Reply BookApi::BookTagEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    std::optional<std::vector<BookStore::Genre>> genres = ParseGenres(s, api::TextField(request, "tag"));
    if (!genres) return BadField();
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    book->genres = std::move(*genres);
    return Ok();
  });
}

// The introduction the book page and the settings screen show, `book_summary`.
Reply BookApi::BookIntroEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::string intro = api::TextField(request, "intro");
  if (!bookKey || !IsUsableIntroduction(intro)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    // Writes summary, not oneIntro; the short introduction is set in BookInsert from a field of
    // its own.
    book->summary = std::move(intro);
    return Ok();
  });
}

// Sets the same cover as BookCoverUpdate, with the same check, but reads it from "img_url". A
// change to one of the two usually belongs in the other.
Reply BookApi::BookImageEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::string image = api::TextField(request, "img_url");
  if (!bookKey || !IsPicturePath(image)) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    book->cover = std::move(image);
    return Ok();
  });
}

Reply BookApi::DeleteDraft(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  if (!bookKey || !chapterKey) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter || chapter->bookKey != *bookKey) return NoChapter();
    // The store decides whether there is a draft to delete. chapter is not used after this call,
    // and should not be, since the deletion may affect the entry it points to.
    if (!s.DeleteDraft(*chapter)) return api::ResultReply(kNoDraft, "임시 저장된 회차가 아닙니다.");
    return Ok();
  });
}

Reply BookApi::WhiteDomains(const RecordedRequest&, const Account&) {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["bookwhitedomain"] = api::Json::array();
  for (const WhiteDomain& d : kWhiteDomains)
    body["bookwhitedomain"].push_back({{"site_nm", d.name}, {"domain", d.domain}});
  return api::JsonReply(body);
}

// Pages of a book: those not bound yet, or those bound into one chapter.
static Reply PagesReply(BookStore& books, const RecordedRequest& request, const Account& account, bool bound) {
  std::optional<std::pair<int, int>> paging = Paging(request);
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  // The chapter_key must be a number in both uses, but it narrows the list only for bound pages.
  // For unbound ones it may be left out and reads as 0.
  if (!paging || !bookKey || !chapterKey) return BadField();
  return books.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    std::vector<api::Json> items;
    for (const BookStore::Page& p : book->pages) {
      // The condition says what to skip. With bound set, it skips pages that are unbound or belong
      // to another chapter; otherwise it skips the bound ones.
      if (bound ? !p.bound || p.chapterKey != *chapterKey : p.bound) continue;
      // find and not at(): a page that is not bound may carry a chapter key with no chapter behind
      // it, and is then listed with chapter_no 0.
      auto chapter = s.chapters.find(p.chapterKey);
      int chapterNo = chapter != s.chapters.end() ? chapter->second.no : 0;
      items.push_back({{"chapter_key", p.chapterKey},
                       {"chapter_no", chapterNo},
                       {"page_key", p.key},
                       {"page_no", p.no},
                       {"content", p.content}});
    }
    api::Json body;
    body["result"] = api::Result(result::kOk);
    // The full list is collected before the page is cut out, because total and last_page count the
    // matches and not just the part sent.
    body["list"] = PageOf(items, paging->first, paging->second);
    return api::JsonReply(body);
  });
}

Reply BookApi::PagesToBind(const RecordedRequest& request, const Account& account) {
  return PagesReply(books_, request, account, false);
}

Reply BookApi::PagesBound(const RecordedRequest& request, const Account& account) {
  return PagesReply(books_, request, account, true);
}

// This reply has no result block; a failure answers an empty list.
Reply BookApi::ChaptersBound(const RecordedRequest& request, const Account& account) {
  // Lists the chapters that have at least one page bound into them, in the order of the book's
  // chapterKeys. Bad paging, a bad book_key or a book that is not the user's leaves items empty.
  std::optional<std::pair<int, int>> paging = Paging(request);
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::vector<api::Json> items;
  if (paging && bookKey) {
    books_.Locked([&](BookStore::State& s) {
      BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
      if (!book) return;
      for (int key : book->chapterKeys) {
        const BookStore::Chapter& c = s.chapters.at(key);
        // Walks the book's pages once per chapter, since the link between the two is kept only on
        // the page side.
        bool hasPages = std::any_of(book->pages.begin(), book->pages.end(),
                                    [&](const BookStore::Page& p) { return p.bound && p.chapterKey == key; });
        if (!hasPages) continue;
        items.push_back(
            {{"chapter_key", c.key}, {"chapter_no", c.no}, {"chapter_title", c.title}, {"writer_word", c.writerWord}});
      }
    });
  }
  api::Json body;
  // Without valid paging the list is empty, and 1 and 1 stand in so that PageOf has a size to
  // divide by. The reply is then last_page 1, total 0 and an empty data array.
  body["list"] = PageOf(items, paging ? paging->first : 1, paging ? paging->second : 1);
  return api::JsonReply(body);
}

// Replies with err and msg at the top level.
Reply BookApi::Bind(const RecordedRequest& request, const Account& account) {
  std::optional<int> chapterKey = api::IntField(request, "chapter_key");
  std::string title = api::TextField(request, "chapter_title");
  std::string writerWord = api::TextField(request, "writer_word");
  // ParseKeys gives nothing for an empty text, so a request to bind no pages is refused as a bad
  // field.
  std::optional<std::vector<int>> pageKeys = ParseKeys(api::TextField(request, "page_list"));
  if (!chapterKey || !pageKeys || !api::IsValidUtf8(title) || !api::IsValidUtf8(writerWord)) {
    return api::JsonReply(api::Result(result::kBadField, kBadFieldMessage));
  }
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Chapter* chapter = s.OwnChapter(*chapterKey, account.userKey);
    if (!chapter) return api::JsonReply(api::Result(kNoChapter, "회차를 찾을 수 없습니다."));
    BookStore::Book& book = s.books.at(chapter->bookKey);
    // Binding takes two passes: first every key is looked up, then the pages are changed. A key
    // that is unknown or already bound ends the call in the first pass, so no page is left half
    // bound. The pointers stay good because nothing adds or removes pages in between.
    std::vector<BookStore::Page*> chosen;
    // The order of the keys decides the order of the text, not the page numbers: "12,7" puts page
    // 12 before page 7.
    for (int key : *pageKeys) {
      auto page =
          std::find_if(book.pages.begin(), book.pages.end(), [&](const BookStore::Page& p) { return p.key == key; });
      if (page == book.pages.end() || page->bound) {
        return api::JsonReply(api::Result(result::kBadField, "묶을 수 없는 페이지입니다."));
      }
      chosen.push_back(&*page);
    }
    std::string content;
    for (BookStore::Page* page : chosen) {
      page->chapterKey = chapter->key;
      page->bound = true;
      // The line break goes between pages. While content is still empty none is added, so a first
      // page without text leaves no blank line at the top.
      if (!content.empty()) content += "\n";
      content += page->content;
    }
    chapter->title = std::move(title);
    chapter->writerWord = std::move(writerWord);
    // The joined pages replace the chapter's earlier content instead of being added to it.
    chapter->content = std::move(content);
    // The same two marks Publish sets, so a bound chapter counts as published and EmptyChapter
    // passes over it. No experience is given on this path.
    chapter->registered = true;
    chapter->finish = 1;
    return api::JsonReply(api::Result(result::kOk));
  });
}

}  // namespace backend
