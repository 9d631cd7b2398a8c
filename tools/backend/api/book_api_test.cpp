// The book routes of the loopback backend, spoken to directly over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/api/book_http_fixture.h"
#include "backend/api/book_result_codes.h"
#include "backend/api/result_codes.h"
#include "backend/api/studio_result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Two sweeps read this list: one sends every path without a usable sign-in and expects 401, the
// other sends every path arbitrary fields and expects 200. A route added here is covered by both
// at once. One that a guest may call must be named in IsPublic as well, or the first sweep fails
// on it.
const char* const kBookPaths[] = {
    "/api/bookinsert",
    "/api/pagelist",
    "/api/chapterlist",
    "/api/emptychapter",
    "/api/storechapter",
    "/api/storechapter_V2",
    "/api/storepagelist",
    "/api/storetemporarychapter",
    "/api/storetemporarychapter_V2",
    "/api/publish",
    "/api/uploadMedia",
    "/api/removeMediae",
    "/api/getMediae",
    "/api/votereg",
    "/api/vote",
    "/api/getvote",
    "/api/emptypage",
    "/api/genrelist",
    "/api/bookgenrelist",
    "/api/bookcoverupdate",
    "/api/booknmcheck",
    "/api/editor/url",
    "/api/editor/url_V2",
    "/api/editor/url_V3",
    "/api/booknmedit",
    "/api/booktagedit",
    "/api/bookintroedit",
    "/api/bookimgedit",
    "/api/deleteTemporaryChapter",
    "/api/bookwhitedomain",
    "/api/pagelisttobind",
    "/api/pagelistbound",
    "/api/chapterlistbound",
    "/api/bind",
    "/api/quib/check",
    "/api/quib/use",
    "/api/quib/restore",
    "/api/mybookdelete",
    "/api/studio/dashboard/allstatistics",
    "/api/studio/dashboard/bookstatistics",
    "/api/studio/dashboard/allcharacterlike5",
    "/api/studio/dashboard/bookcharacterlike5",
    "/api/studio/bookchapterrated",
    "/api/studio/bookchapterratedlist",
    "/api/studio/whisper/booklist",
    "/api/studio/whisper/userblock",
};

// The path and query of an address on the backend.
std::string Target(const std::string& url) { return url.substr(url.find('/', url.find("//") + 2)); }

// A query with one value changed, as a hand-edited address would have it.
std::string WithValue(const std::string& target, const std::string& name, const std::string& value) {
  // The target must carry a query. Without a '?', find gives npos, and npos + 1 wraps to 0, so the
  // whole target would be parsed as form fields and the path would be lost from the result.
  const size_t question = target.find('?');
  FormFields fields = UrlEncodedForm::Parse(target.substr(question + 1));
  bool found = false;
  // Every field of that name is overwritten, so a repeated key can't keep an old value beside the
  // new one. The other fields hold their places, which leaves the changed value as the only
  // difference from the address the backend gave out.
  for (auto& [key, v] : fields) {
    if (key != name) continue;
    v = value;
    found = true;
  }
  // A name the query lacks is appended at the end, so the helper can also add a value.
  if (!found) fields.emplace_back(name, value);
  return target.substr(0, question + 1) + UrlEncodedForm::Encode(fields);
}

// Takes the first "ticket" of the query, decoded. A query without one gives an empty string, which
// the test of the address catches by checking for a length of 32.
std::string TicketOf(const std::string& target) {
  for (const auto& [key, value] : UrlEncodedForm::Parse(target.substr(target.find('?') + 1)))
    if (key == "ticket") return value;
  return {};
}

// Drops the key together with its value, unlike WithValue with an empty string, which keeps
// "ticket=" in the query. The editor test needs both forms, since a missing pass and an empty one
// are separate cases, each answered 400.
std::string WithoutValue(const std::string& target, const std::string& name) {
  const size_t question = target.find('?');
  FormFields fields = UrlEncodedForm::Parse(target.substr(question + 1));
  std::erase_if(fields, [&](const auto& f) { return f.first == name; });
  return target.substr(0, question + 1) + UrlEncodedForm::Encode(fields);
}

// Everything but the energy stays as a default Account has it, so a test that seeds this differs
// from one seeding {} in that single value.
Account WithEnergy(int energy) {
  Account account;
  account.energy = energy;
  return account;
}

// The genres are public: a guest reads them, only a lost sign-in is refused. A guest's vote is answered with a
// result code, not 401 (the reading tests try it).
bool IsPublic(std::string_view path) {
  // A path named here skips the two guest cases of the 401 sweep, no header and an empty bearer
  // token. It is still sent the made-up token, which has to be refused everywhere.
  return path == "/api/genrelist" || path == "/api/bookgenrelist" || path == "/api/vote";
}

// The three headers are three ways of not being signed in: no header at all, a bearer header with
// nothing after it, and a token the backend never gave out. Both the HTTP status and the result
// code in the body are checked, since a client may read either.
TEST_F(BookApiTest, EveryRouteAnswers401WithoutAValidToken) {
  const std::optional<std::string> authorizations[] = {std::nullopt, "Bearer ", "Bearer not-a-token"};
  for (const char* path : kBookPaths) {
    for (const auto& authorization : authorizations) {
      // An empty optional compares unequal to any string, so this condition covers the missing
      // header as well as "Bearer ". Public paths therefore get one request each, and the others
      // three.
      if (IsPublic(path) && authorization != "Bearer not-a-token") continue;
      SCOPED_TRACE(std::string(path) + " with " + authorization.value_or("<no header>"));
      // All paths get the same two fields, whether or not they use them. The answer must be 401
      // regardless, so the sign-in has to be judged before a complaint about the fields could be
      // returned.
      Answer a = Post(path, {{"book_key", "3001"}, {"type", "1"}}, authorization);
      EXPECT_EQ(a.status, 401);
      EXPECT_EQ(Err(a), result::kUnauthorized);
    }
  }
}

// A writer's books and chapters answer only to their writer.
TEST_F(BookApiTest, AnotherWritersBookIsNeitherChangedNorShown) {
  // SeedAccount gives back the account's token, which Post then sends as its authorization. Two
  // seeded accounts are thus two signed-in users, and what is refused below is refused for
  // ownership, not for a missing sign-in.
  const std::string writer = backend_->SeedAccount({});
  const std::string stranger = backend_->SeedAccount({});
  const int book = NewBook(writer, "남의 작품");
  const int chapter =
      Post("/api/emptychapter", {{"book_key", std::to_string(book)}}, writer).json.value("chapter_key", 0);
  // The key falls back to 0 when the reply has none. The test stops here in that case, because
  // requests about chapter 0 would be refused for an unknown key and prove nothing about whose
  // chapter it is.
  ASSERT_GT(chapter, 0);
  const std::string b = std::to_string(book), c = std::to_string(chapter);
  struct Case {
    const char* path;
    FormFields fields;
  };
  // The cases cover beginning, saving, publishing, renaming, opening the editor, reading whispers
  // and deleting. Deletion comes last, so the requests before it are made while the book is
  // certainly there.
  const Case cases[] = {
      {"/api/emptychapter", {{"book_key", b}}},
      {"/api/storechapter_V2", {{"book_key", b}, {"chapter_key", c}, {"chapter_title", "가로채기"}}},
      {"/api/storetemporarychapter_V2", {{"chapter_key", c}, {"chapter_title", "가로채기"}}},
      {"/api/publish", {{"book_key", b}, {"chapter_key", c}}},
      {"/api/booknmedit", {{"book_key", b}, {"book_nm", "바꾼 제목"}}},
      {"/api/editor/url_V3", {{"chapter_key", c}, {"device", "2"}, {"auto_save", "1"}}},
      {"/api/studio/whisper/booklist", {{"book_key", b}, {"page", "1"}, {"paginate", "30"}}},
      {"/api/mybookdelete", {{"book_key", b}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    Answer a = Post(k.path, k.fields, stranger);
    // A foreign key is refused inside a 200 reply, while 401 is kept for a lost sign-in. The exact
    // code isn't pinned here, since the routes belong to different groups with codes of their own;
    // the check is only that none reports success.
    EXPECT_EQ(a.status, 200);
    EXPECT_NE(Err(a), result::kOk);
  }
  // The writer's own read shows that the refusals also changed nothing. The same chapter key means
  // it was neither published nor deleted, and the empty title means "가로채기" was not stored by
  // either save route. The fallbacks "?" and 0 differ from the expected "" and -1, so a missing
  // field fails too.
  Answer own = Post("/api/emptychapter", {{"book_key", b}}, writer);
  EXPECT_EQ(own.json.value("chapter_key", 0), chapter);
  EXPECT_EQ(own.json.value("chapter_title", "?"), "");
  EXPECT_EQ(own.json.value("finish_yn", 0), -1);
}

TEST_F(BookApiTest, ABookNeedsAUsableNameAndKnownGenres) {
  const std::string token = backend_->SeedAccount({});
  struct Case {
    const char* name;
    FormFields fields;
    int err;
  };
  // Each refused case spoils one field and leaves the others acceptable: "[]" is a valid tag, as
  // other tests here create books with it, so the first two cases can fail only on the name. The
  // accepted case sends no adult_type, which shows that the field may be left out.
  const Case cases[] = {
      {"no name", {{"book_nm", ""}, {"tag", "[]"}}, result::kBadField},
      {"blanks only", {{"book_nm", "   "}, {"tag", "[]"}}, result::kBadField},
      {"tag not JSON", {{"book_nm", "제목"}, {"tag", "[{"}}, result::kBadField},
      {"unknown genre", {{"book_nm", "제목"}, {"tag", R"([{"tag_genre_key":999,"genre_nm":"?"}])"}}, result::kBadField},
      {"adult flag out of range", {{"book_nm", "제목"}, {"tag", "[]"}, {"adult_type", "2"}}, result::kBadField},
      {"two genres",
       {{"book_nm", "제목"},
        {"tag", R"([{"tag_genre_key":1,"genre_nm":"로맨스"},{"tag_genre_key":4,"genre_nm":"미스터리"}])"}},
       result::kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post("/api/bookinsert", c.fields, token)), c.err);
  }
}

// Whatever the fields hold, every route answers 200 with a JSON object.
TEST_F(BookApiTest, ArbitraryFieldsNeverBreakAReply) {
  // The sweep runs signed in, with energy on the account and a real book, so that requests get
  // past the sign-in check and into the routes' own handling of their fields.
  const std::string token = backend_->SeedAccount(WithEnergy(100));
  const int book = NewBook(token, "시험용 작품");
  const char* names[] = {"book_key",    "chapter_key",   "chapter_no", "page",     "paginate",      "type",
                         "tag",         "sts_type",      "page_list",  "mediaUrl", "vote_list_key", "energy_use_key",
                         "whisper_key", "c_report_type", "book_nm",    "content",  "auto_save",     "version",
                         "adult_type",  "title"};
  // The fixed seed makes every run send the same requests, so a failure can be repeated. The C++
  // standard fixes the output of mt19937 but not that of the distributions, which is why the draws
  // below use % directly. Adding a path or a name shifts the draws for everything after it.
  std::mt19937 random(20240523);
  auto junk = [&] {
    // Gives 0 to 23 bytes of any value, so the text may be empty, hold zero bytes or be broken
    // UTF-8. A route that puts such text into a JSON reply unchecked would fail, because
    // nlohmann's dump() throws on invalid UTF-8 by default.
    std::string text(random() % 24, '\0');
    for (char& ch : text) ch = static_cast<char>(random() % 256);
    return text;
  };
  for (const char* path : kBookPaths) {
    for (int round = 0; round < 12; ++round) {
      FormFields fields;
      for (const char* name : names) {
        // Each field is left out about half the time, so the routes also meet missing fields in
        // many combinations, not just odd values.
        if (random() % 2 == 0) continue;
        // The kind of value turns with the round, four rounds of each in the 12. Round 3 sends
        // random numbers, negative ones included, as 3 % 3 is 0. Round 4 sends the real book's key
        // in every field, so that lookups can succeed. Round 5 sends junk bytes.
        std::string value = round % 3 == 0   ? std::to_string(static_cast<int>(random()))
                            : round % 3 == 1 ? std::to_string(book)
                                             : junk();
        fields.emplace_back(name, value);
      }
      Answer a = Post(path, fields, token);
      // ASSERT ends the sweep at the first bad reply. Only the path is printed, not the round, so
      // finding the fields behind a failure means running again with the same seed.
      ASSERT_EQ(a.status, 200) << path;
      ASSERT_TRUE(a.json.is_object()) << path;
    }
  }
}

// The Naver provider's sample user is a Normal writer with a shelf of books, each case of the book pick among them;
// every one of them opens to its writer.
TEST_F(BookApiTest, TheNaverSampleUserIsAWriterWithAShelfOfBooks) {
  // The sign-in is sent without an authorization header, as it is the call that hands out the
  // token. That access_token then serves like one from SeedAccount in the requests that follow.
  Answer login =
      Post("/api/login2", {{"snstype", "2"}, {"snsid", "naver-sample-user"}, {"ctype", "0"}, {"snsauth", kVerifyKey}},
           std::nullopt);
  ASSERT_EQ(Err(login), result::kOk);
  EXPECT_EQ(login.json.value("writerchk", -1), 1);
  const std::string token = login.json.value("access_token", "");
  const int writerKey = login.json.value("user_key", 0);

  // A page size of 100 brings the whole shelf in one reply, so the counts below are of all the
  // writer's books and not of a first page. A shelf grown past 100 books would need more than this
  // one request.
  Answer list = Post("/api/mybooklist1", {{"page", "1"}, {"paginate", "100"}, {"block_status", "0"}}, token);
  ASSERT_EQ(Err(list), result::kOk);
  int own = 0, linked = 0, adult = 0, writing = 0, emoji = 0, unfinished = 0, worldLinked = 0;
  for (const Json& b : list.json["booklist"]["data"]) {
    const std::string key = std::to_string(b.value("book_key", 0));
    Answer page = Post("/api/bookpage", {{"book_key", key}}, token);
    EXPECT_EQ(page.json["book"].value("user_key", 0), writerKey) << "every listed book is the writer's own";
    ++own;
    // The bool counts as 1 or 0 when added, so each counter ends as the number of books with that
    // trait.
    linked += !b.value("link_url", "").empty();
    adult += b.value("adult_type", 0) == 1;
    writing += b.value("writing_status", 0) != 0;
    // These are the first two bytes of UTF-8 for U+1F000 to U+1FFFF. "🌙" (F0 9F 8C 99) is counted,
    // while "✉️" and "⚔️" start with byte E2 and are not. Titles with only such older symbols
    // don't help to reach the minimum of 2.
    emoji += b.value("book_nm", "").find("\xF0\x9F") != std::string::npos;
    SCOPED_TRACE(b.value("book_nm", ""));
    // This is not a pure read: a book with no unfinished chapter gets a new one begun, answered
    // with finish_yn -1. Only a chapter already started and left unfinished answers 0, which is
    // what the counter looks for.
    Answer chapter = Post("/api/emptychapter", {{"book_key", key}}, token);
    EXPECT_EQ(Err(chapter), result::kOk);
    unfinished += chapter.json.value("finish_yn", -1) == 0;
    Answer links = Post("/api/studio/plot/bookplotcnt", {{"book_key", key}, {"catalog_key", "2"}}, token);
    worldLinked += links.json.value("book_plot_cnt", 0) > 0;
  }
  // The special cases are counted exactly and the rest by a minimum. Adding ordinary books to the
  // sample shelf keeps this test passing, while a second linked, adult, unfinished or world-linked
  // book breaks it.
  EXPECT_GT(own, 30);
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(adult, 1);
  EXPECT_GE(writing, 1);
  EXPECT_GE(emoji, 2);
  EXPECT_EQ(unfinished, 1);
  EXPECT_EQ(worldLinked, 1);
}

// The studio routes keep what they are told about a chapter begun here, as about the fixed library's.
class BookStudioTest : public BookApiTest {
 protected:
  // The studio routes answer with these two codes both for a key that doesn't exist and for a
  // write to another writer's book or chapter. The book routes have a code of their own for the
  // same situation.
  static constexpr int kNoStudioBook = 110;
  static constexpr int kNoStudioChapter = 111;

  // The base SetUp goes first, since the calls after it already use the backend and its client.
  // The three steps depend on each other: the account's token creates the book, and the book's key
  // begins the chapter.
  void SetUp() override {
    BookApiTest::SetUp();
    writer_ = backend_->SeedAccount({});
    book_ = std::to_string(NewBook(writer_, "달빛 정원 🌙"));
    chapter_ = std::to_string(Post("/api/emptychapter", {{"book_key", book_}}, writer_).json.value("chapter_key", 0));
    // The key is held as text, so the fallback for a failed begin is the string "0". A fatal
    // failure in SetUp makes GoogleTest skip the test body, so no test runs against a chapter that
    // doesn't exist.
    ASSERT_NE(chapter_, "0");
  }
  // Builds the whole form for "plot/chapterinsert" with a single record. The detail key comes as
  // text but goes into the record as a JSON number, so it has to be numeric: std::stoi throws
  // otherwise. The catalog is 2 both in the form and in the record.
  FormFields Link(const std::string& detailKey, const std::string& title) const {
    // The outermost braces are the array's list and the next pair is its one element. nlohmann
    // turns a list made only of pairs that begin with a string into an object, so this gives an
    // array of one object. One pair of braces fewer would give an array of pairs instead.
    const Json plot = Json::array({{{"world_key", 301},
                                    {"world_list_key", 3011},
                                    {"catalog_key", 2},
                                    {"world_list_detail_key", std::stoi(detailKey)},
                                    {"title", title},
                                    {"intro", ""},
                                    {"content", ""},
                                    {"img_url", ""},
                                    {"sort", 0}}});
    return {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"plot", plot.dump()}};
  }

  // Keys are kept as text because form fields are text. Tests that compare them with a number in a
  // reply convert them with std::stoi.
  std::string writer_, book_, chapter_;
};

TEST_F(BookStudioTest, EveryStudioRouteAnswersForAChapterBegunHere) {
  struct Case {
    const char* path;
    FormFields fields;
  };
  const Json bookPlot = Json::array({{{"world_list_detail_key", 90002}, {"catalog_key", 2}, {"title", "미로"}}});
  // Only acceptance is checked here; what the routes keep is left to the tests after this one. The
  // two deletions name link key 1 without looking up a real one, which is enough, because removing
  // a link that isn't there is still answered with success.
  const Case cases[] = {
      {"/api/studio/booksteplist", {{"chapter_key", chapter_}}},
      {"/api/studio/bookstepadd", {{"chapter_key", chapter_}, {"booksteps", "2"}}},
      {"/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "40"}}},
      {"/api/studio/plot/chapterinsert", Link("90001", "은빛 기사 레아")},
      {"/api/studio/plot/chapterlist",
       {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}},
      {"/api/studio/plot/chapterdelete", {{"chapter_key", chapter_}, {"chapter_plot_key", "1"}}},
      {"/api/studio/plot/bookinsert", {{"book_key", book_}, {"plot", bookPlot.dump()}}},
      {"/api/studio/plot/booklist", {{"book_key", book_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}},
      {"/api/studio/plot/bookplotcnt", {{"book_key", book_}, {"catalog_key", "2"}}},
      {"/api/studio/plot/bookdelete", {{"book_key", book_}, {"book_plot_key", "1"}}},
      {"/api/studio/chapterratedadd", {{"chapter_key", chapter_}, {"rated", "4"}}},
      {"/api/studio/chapterratedlist", {{"chapter_key", chapter_}}},
      {"/api/studio/chapterratedchk", {{"chapter_key", chapter_}}},
      {"/api/studio/survey/list", {{"survey_key", "1"}, {"chapter_key", chapter_}}},
      {"/api/studio/survey/chapteradd", {{"chapter_key", chapter_}, {"survey_list_key", "12"}}},
      {"/api/studio/whisper/send", {{"chapter_key", chapter_}, {"content", "응원해요 💜"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Answer a = Post(c.path, c.fields, writer_);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(Err(a), result::kOk);
  }
}

TEST_F(BookStudioTest, LinksStageAndPlannedCountOfAChapterBegunHereShowOnASecondRead) {
  ASSERT_EQ(Err(Post("/api/studio/plot/chapterinsert", Link("90001", "은빛 기사 레아 ⚔️"), writer_)),
            result::kOk);
  ASSERT_EQ(Err(Post("/api/studio/bookstepadd", {{"chapter_key", chapter_}, {"booksteps", "3"}}, writer_)),
            result::kOk);
  // The planned count is sent with the book's key, yet it is read back below through the chapter's
  // booksteplist. The value belongs to the book, and every chapter of that book reports it.
  ASSERT_EQ(Err(Post("/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "12"}}, writer_)), result::kOk);

  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(steps.json.value("booksteps", -1), 3);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 12);
  Answer links = Post("/api/studio/plot/chapterlist",
                      {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}, writer_);
  // The size has to be certain before the first record is used. Indexing an empty array would
  // yield null, and value() on null throws instead of reporting a failed check.
  ASSERT_EQ(links.json["book_chapter_plot"]["data"].size(), 1u);
  const Json& link = links.json["book_chapter_plot"]["data"][0];
  EXPECT_EQ(link.value("title", ""), "은빛 기사 레아 ⚔️");
  EXPECT_EQ(link.value("world_list_detail_key", 0), 90001);
  EXPECT_EQ(link.value("chapter_key", 0), std::stoi(chapter_));
}

// A book made here starts with no planned count and its chapter with no stage (-1, so that the story stage marks no
// option, where 0 would mark the first); the fixed library's books keep their own.
TEST_F(BookStudioTest, AFreshChapterHasNoStageAndNoPlannedCount) {
  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(Err(steps), result::kOk);
  // Each fallback is chosen to differ from the value expected, 0 against -1 here and -1 against 0
  // below, so a reply without the field fails instead of passing by accident.
  EXPECT_EQ(steps.json.value("booksteps", 0), -1);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 0);
  // Chapter 5001 is one of the fixed library's, and its book comes with a planned count of 30.
  // This shows that the starting value of 0 applies to newly made books only.
  Answer fixed = Post("/api/studio/booksteplist", {{"chapter_key", "5001"}}, writer_);
  EXPECT_EQ(fixed.json.value("in_chapter_no", -1), 30);
}

// Another signed-in user reads a writer's links and stage, as readers do, but changes none of them; a chapter or
// book that is nowhere gets the studio's own codes.
TEST_F(BookStudioTest, OnlyTheWriterChangesWhatABookBegunHereKeeps) {
  // The stage is set to 1 first, so that the stranger's attempt to write 4 would show in the last
  // read. The planned count stays unset for the same purpose: it must still be 0 at the end, not
  // 99.
  ASSERT_EQ(Err(Post("/api/studio/bookstepadd", {{"chapter_key", chapter_}, {"booksteps", "1"}}, writer_)),
            result::kOk);
  // The key of a real link is fetched so that the stranger's unlink can be refused only for not
  // being the writer. With a key that matches nothing, the list check at the end would prove
  // nothing about ownership.
  const Json added = Post("/api/studio/plot/chapterinsert", Link("90001", "레아"), writer_).json;
  const std::string linkKey = std::to_string(added["data"][0].value("chapter_plot_key", 0));
  const std::string stranger = backend_->SeedAccount({});
  struct Case {
    const char* name;
    const char* path;
    FormFields fields;
    int err;
  };
  const Json bookPlot = Json::array({{{"world_list_detail_key", 90002}}});
  const Case cases[] = {
      {"stage", "/api/studio/bookstepadd", {{"chapter_key", chapter_}, {"booksteps", "4"}}, kNoStudioChapter},
      {"planned count", "/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "99"}}, kNoStudioBook},
      {"chapter link", "/api/studio/plot/chapterinsert", Link("90002", "미로"), kNoStudioChapter},
      {"chapter unlink",
       "/api/studio/plot/chapterdelete",
       {{"chapter_key", chapter_}, {"chapter_plot_key", linkKey}},
       kNoStudioChapter},
      {"book link", "/api/studio/plot/bookinsert", {{"book_key", book_}, {"plot", bookPlot.dump()}}, kNoStudioBook},
      {"stage read", "/api/studio/booksteplist", {{"chapter_key", chapter_}}, result::kOk},
      {"unknown chapter", "/api/studio/booksteplist", {{"chapter_key", "999999"}}, kNoStudioChapter},
      {"unknown chapter's rating", "/api/studio/chapterratedlist", {{"chapter_key", "999999"}}, kNoStudioChapter},
      {"unknown book's count",
       "/api/studio/plot/bookplotcnt",
       {{"book_key", "999999"}, {"catalog_key", "2"}},
       kNoStudioBook},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post(c.path, c.fields, stranger)), c.err);
  }
  // The writer reads everything back after the refusals. One link must remain: two would mean the
  // stranger's insert was kept, none that the stranger's delete worked.
  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(steps.json.value("booksteps", -1), 1);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 0);
  Answer links = Post("/api/studio/plot/chapterlist",
                      {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}, writer_);
  EXPECT_EQ(links.json["book_chapter_plot"]["data"].size(), 1u);
}

// The sample writer of the Naver sign-in, on their own shelf and in their world: what the chapter flow asks and reads.
// The driver taps the first book of the list: newest first, with no unfinished chapter and no link elsewhere.
TEST_F(SampleWriterStudioTest, TheShelfStartsWithTheNewestBookAndEveryListedBookOpens) {
  EXPECT_EQ(shelf_[0].value("book_nm", ""), "달빛 계약서 🌙");
  EXPECT_EQ(shelf_[0].value("book_key", 0), 3032);
  EXPECT_EQ(shelf_[0].value("link_url", "?"), "");
  // The pick leaves the restricted book out; the writer's full list shows it with its restriction.
  EXPECT_EQ(shelf_.size(), 31u);
  // The shelf holds 31 books because 3029, the restricted one, is left out of the full list's 32.
  // This check makes sure that it is that book which is missing and not another.
  EXPECT_TRUE(std::none_of(shelf_.begin(), shelf_.end(), [](const Json& b) { return b.value("book_key", 0) == 3029; }));
  // The list is copied out of the reply. Answer is a temporary here, so a reference into its JSON
  // would dangle once the statement ends.
  const Json all = Post("/api/mybooklist1", {{"page", "1"}, {"paginate", "100"}, {"block_status", "0"}}, writer_)
                       .json["booklist"]["data"];
  ASSERT_EQ(all.size(), 32u);
  // The comparison with 3029 binds before the ?:, so the expected block_type is 1 for that book
  // and 0 for each of the others.
  for (const Json& b : all) EXPECT_EQ(b.value("block_type", -1), b.value("book_key", 0) == 3029 ? 1 : 0);
  for (const Json& b : all) {
    const std::string key = std::to_string(b.value("book_key", 0));
    SCOPED_TRACE(b.value("book_nm", ""));
    EXPECT_EQ(Err(Post("/api/bookpage", {{"book_key", key}}, writer_)), result::kOk);
    // Begin's second value is the chapter's finish_yn. The loop runs over the full list, so the
    // restricted book too must open its page and accept a new chapter from its writer.
    const int finish = Begin(key).second;
    EXPECT_EQ(finish, b.value("book_nm", "") == "여름 끝의 편지" ? 0 : -1);
  }
}

// The books each case of the pick is shown with keep their keys, for the driver scripts and the screens' tests.
TEST_F(SampleWriterStudioTest, EachCaseOfThePickKeepsItsBook) {
  struct Case {
    const char* name;
    int key;
    const char* linkUrl;
    int adult;
    int writingStatus;
  };
  // The rows pin the shelf's special books: the one with a link elsewhere, the adult one, and
  // 3004, the only row with writing status 0, whose chapter is unfinished. Moving a trait to
  // another book means updating this table along with whatever relies on the key.
  const Case cases[] = {
      {"별빛 우체국 ✉️", 3001, "https://blog.naver.com/byeolbit", 0, 1},
      {"달의 뒷면에서", 3002, "", 1, 1},
      {"고양이 탐정 🐈", 3003, "", 0, 1},
      {"여름 끝의 편지", 3004, "", 0, 0},
      {"푸른 달의 기사단 ⚔️", 3005, "", 0, 1},
      {"달빛 계약서 🌙", 3032, "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto book =
        std::find_if(shelf_.begin(), shelf_.end(), [&](const Json& b) { return b.value("book_nm", "") == c.name; });
    // The book is looked up by name and then checked by key, so a changed key is reported as a
    // mismatch while a renamed book stops the test here, before the end iterator would be
    // dereferenced.
    ASSERT_NE(book, shelf_.end());
    EXPECT_EQ(book->value("book_key", 0), c.key);
    EXPECT_EQ(book->value("link_url", "?"), c.linkUrl);
    EXPECT_EQ(book->value("adult_type", -1), c.adult);
    EXPECT_EQ(book->value("writing_status", -1), c.writingStatus);
    // The cover's number is the book's key less 3000: book 3001 has "book/writer/1.png" and book
    // 3032 has "book/writer/32.png".
    EXPECT_EQ(book->value("illust_img_url", ""), "book/writer/" + std::to_string(c.key - 3000) + ".png");
  }
}

TEST_F(SampleWriterStudioTest, TheWorldOffersTheCategoriesOfTheAskedKinds) {
  struct Case {
    const char* name;
    const char* list;
    const char* detail;
    int err;
    std::vector<int> categories;
  };
  // The first list names the kinds of category, and the second matters for Custom ones, kind 0:
  // "2,0" with "2" finds 3013, "0" with "0" finds 3015, while Place 3012 comes back even with "2".
  // Order matters as well: "2,0,3,4" gives 3011, 3013, 3012, 3014, following the kinds asked for
  // and not the keys. A kind the world lacks is an empty success; a malformed list is refused.
  const Case cases[] = {
      {"characters: Character and the Custom one of character entries", "2,0", "2", result::kOk, {3011, 3013}},
      {"Character alone", "2", "2", result::kOk, {3011}},
      {"Place", "3", "2", result::kOk, {3012}},
      {"Event", "4", "2", result::kOk, {3014}},
      {"Custom of its own entries", "0", "0", result::kOk, {3015}},
      {"every section", "2,0,3,4", "2", result::kOk, {3011, 3013, 3012, 3014}},
      {"a kind the world lacks", "5", "2", result::kOk, {}},
      {"trailing comma", "2,", "2", result::kBadField, {}},
      {"blank", "2, 0", "2", result::kBadField, {}},
      {"no kinds", "", "2", result::kBadField, {}},
      {"no detail kind", "2", "", result::kBadField, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = Post("/api/studio/plot/worlditemlist",
                    {{"world_key", "301"}, {"list_catalog_key", c.list}, {"detail_catalog_key", c.detail}}, writer_);
    ASSERT_EQ(Err(a), c.err);
    if (c.err == result::kOk) {
      EXPECT_EQ(Keys(a.json["worldlist"], "world_list_key"), c.categories);
    }
  }
  // A world that doesn't exist is not an error on this route: the reply is a success with an empty
  // list, unlike an unknown category in "plot/list", which is refused.
  Answer elsewhere = Post("/api/studio/plot/worlditemlist",
                          {{"world_key", "999"}, {"list_catalog_key", "2,0"}, {"detail_catalog_key", "2"}}, writer_);
  EXPECT_EQ(Err(elsewhere), result::kOk);
  EXPECT_TRUE(elsewhere.json["worldlist"].empty());
}

// The Character category holds more than the picker's page of 20; entries come with and without pictures.
TEST_F(SampleWriterStudioTest, ACategoryPagesAndSearchesItsEntries) {
  struct Case {
    const char* name;
    const char* category;
    const char* search;
    const char* page;
    const char* paginate;
    int err;
    size_t shown;
    int total;
    int lastPage;
  };
  // Category 3011 has 24 entries, so with 20 to a page there are two pages, the second holding 24
  // - 20 = 4. A page past the end is empty but keeps the totals, and a search with no match still
  // reports last_page 1, not 0. In the refused rows the last three numbers are placeholders that
  // are not compared.
  const Case cases[] = {
      {"first page of characters", "3011", "", "1", "20", result::kOk, 20, 24, 2},
      {"the rest", "3011", "", "2", "20", result::kOk, 4, 24, 2},
      {"past the end", "3011", "", "3", "20", result::kOk, 0, 24, 2},
      {"search by emoji", "3011", "✨", "1", "20", result::kOk, 1, 1, 1},
      {"search by a Korean word", "3011", "소년", "1", "20", result::kOk, 2, 2, 1},
      {"search finding nothing", "3011", "없는 이름", "1", "20", result::kOk, 0, 0, 1},
      {"a short list of the overview", "3013", "", "1", "10", result::kOk, 3, 3, 1},
      {"unknown category", "9999", "", "1", "20", kNoStudioWorld, 0, 0, 0},
      {"page 0", "3011", "", "0", "20", result::kBadField, 0, 0, 0},
      {"page size over 100", "3011", "", "1", "101", result::kBadField, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a =
        Post("/api/studio/plot/list",
             {{"world_list_key", c.category}, {"searchtitle", c.search}, {"paginate", c.paginate}, {"page", c.page}},
             writer_);
    ASSERT_EQ(Err(a), c.err);
    if (c.err != result::kOk) continue;
    const Json& page = a.json["character"];
    EXPECT_EQ(page["data"].size(), c.shown);
    EXPECT_EQ(page.value("total", -1), c.total);
    EXPECT_EQ(page.value("last_page", -1), c.lastPage);
  }
  // A Custom category reports catalog 0 for itself while its entries report 2. Code that links an
  // entry has to take the catalog from the entry, not from the category it was listed under.
  Answer custom = Post("/api/studio/plot/list",
                       {{"world_list_key", "3013"}, {"searchtitle", ""}, {"paginate", "20"}, {"page", "1"}}, writer_);
  EXPECT_EQ(custom.json.value("catalog_key", -1), 0);
  EXPECT_EQ(custom.json.value("title", ""), "동물 친구들 🐾");
  int withPicture = 0, withoutPicture = 0;
  for (const Json& e : custom.json["character"]["data"]) {
    // Both branches are int variables, so the conditional yields the variable itself and ++ raises
    // whichever counter was chosen.
    EXPECT_EQ(e.value("catalog_key", -1), 2) << "character entries of a Custom category are linked as characters";
    (e.value("img_url", "").empty() ? withoutPicture : withPicture)++;
  }
  EXPECT_GT(withPicture, 0);
  EXPECT_GT(withoutPicture, 0);
}

// A new chapter of the book with book-level links shows them per section, unsaved for the chapter; a new chapter of
// any other book shows none.
TEST_F(SampleWriterStudioTest, ANewChapterOfTheLinkedBookShowsTheBooksRecords) {
  struct Case {
    const char* name;
    std::string book;
    std::vector<int> character, place, event;
  };
  // The two books differ only in their book-level links: one has a link in each of the three
  // sections, the other has none. Without the second row, a backend that showed the same records
  // for every book would pass.
  const Case cases[] = {
      {"book with links", BookNamed("푸른 달의 기사단 ⚔️"), {90001}, {90011}, {90041}},
      {"book without", BookNamed("달빛 계약서 🌙"), {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [chapter, finish] = Begin(c.book);
    EXPECT_EQ(finish, -1);
    // Pairs each catalog with the case's expected keys: 2 for characters, 3 for places, 4 for
    // events. The vectors are pointed to and not copied; they live in cases, which outlasts this
    // loop.
    const std::pair<const char*, const std::vector<int>*> sections[] = {
        {"2", &c.character}, {"3", &c.place}, {"4", &c.event}};
    for (const auto& [catalog, expected] : sections) {
      SCOPED_TRACE(catalog);
      Answer own = Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, catalog), writer_);
      ASSERT_EQ(Err(own), result::kOk);
      // The chapter's own list stays empty even for the linked book. The book's links are offered
      // through "plot/booklist" and do not become the chapter's until they are inserted there.
      EXPECT_TRUE(own.json["book_chapter_plot"]["data"].empty());
      Answer book = Post(
          "/api/studio/plot/booklist",
          {{"book_key", c.book}, {"catalog_key", catalog}, {"searchtitle", ""}, {"page", "1"}, {"paginate", "100"}},
          writer_);
      ASSERT_EQ(Err(book), result::kOk);
      const Json& records = book.json["book_plot"]["data"];
      EXPECT_EQ(Keys(records, "world_list_detail_key"), *expected);
      for (const Json& r : records) {
        // A chapter_plot_key of 0 marks a record as not saved for a chapter, while its
        // book_plot_key is a real key. The two must not be confused, since removing a link needs
        // the key of the right kind.
        EXPECT_EQ(r.value("chapter_plot_key", -1), 0);
        EXPECT_GT(r.value("book_plot_key", 0), 0);
        EXPECT_FALSE(r.value("title", "").empty());
      }
    }
  }
}

// The whole flow on the first listed book: links saved and removed, stage and planned count, the notice to the
// entries' owners; a second "emptychapter" reaches the same chapter and every value reads back; published, the book
// opens to readers with it.
TEST_F(SampleWriterStudioTest, AChapterBegunInTheFlowKeepsWhatEveryStepSaved) {
  // A book of the writer's world with no chapter out yet, so that the chapter begun is its first.
  const Answer made = Post("/api/bookinsert",
                           {{"book_nm", "달빛 아래 첫 장 🌙"},
                            {"book_type", "1"},
                            {"world_key", "301"},
                            {"adult_type", "0"},
                            {"tag", R"([{"tag_genre_key":2,"genre_nm":"판타지"}])"}},
                           writer_);
  ASSERT_EQ(Err(made), result::kOk);
  const std::string book = std::to_string(made.json.value("book_key", 0));
  const auto [chapter, finish] = Begin(book);
  ASSERT_EQ(finish, -1);
  Answer inserted = Post("/api/studio/plot/chapterinsert",
                         {{"chapter_key", chapter},
                          {"catalog_key", "2"},
                          {"plot", Plot(2, {{90001, "은빛 기사 레아"}, {90004, "별지기 소년 하루 ✨"}})}},
                         writer_);
  ASSERT_EQ(Err(inserted), result::kOk);
  const Json& data = inserted.json["data"];
  // The reply lists the new links in the order of the plot that was sent. The next lines depend on
  // it, taking the first record as 레아 and the second as 하루.
  ASSERT_EQ(Keys(data, "world_list_detail_key"), (std::vector<int>{90001, 90004}));
  const int lea = data[0].value("chapter_plot_key", 0), haru = data[1].value("chapter_plot_key", 0);
  EXPECT_GT(lea, 0);
  EXPECT_GT(haru, lea);
  // A place is linked as well, so that the character removals below can be seen to leave another
  // section alone: 90011 must still be there on the second read.
  ASSERT_EQ(
      Err(Post("/api/studio/plot/chapterinsert",
               {{"chapter_key", chapter}, {"catalog_key", "3"}, {"plot", Plot(3, {{90011, "안개의 성"}})}}, writer_)),
      result::kOk);
  struct Step {
    const char* name;
    const char* path;
    FormFields fields;
  };
  // These steps run while all three links exist, and the notice names exactly those entries as one
  // comma-separated list. The stage and the planned count are set here and checked only after the
  // removals, to show that removing links doesn't reset them.
  const Step steps[] = {
      {"stage", "/api/studio/bookstepadd", {{"chapter_key", chapter}, {"booksteps", "3"}}},
      {"planned count", "/api/studio/inchapterno", {{"book_key", book}, {"inchapterno", "12"}}},
      {"notice",
       "/api/worldbuilding/sendnoti",
       {{"chapter_key", chapter},
        {"world_list_detail_key", "90001,90004,90011"},
        {"book_nm", "달빛 아래 첫 장 🌙"},
        {"chapter_no", "1"},
        {"no_fcm", "0"}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(Err(Post(s.path, s.fields, writer_)), result::kOk);
  }
  struct Removal {
    std::string keys;
    int removed;
  };
  // Removing 하루 once reports 1 and removing it again reports 0, still as a success, so a repeated
  // request does no harm. A list with an unknown key isn't refused as a whole: 레아 goes, 999999 is
  // ignored, and the count is 1.
  const Removal removals[] = {
      {std::to_string(haru), 1}, {std::to_string(haru), 0}, {std::to_string(lea) + ",999999", 1}};
  for (const Removal& r : removals) {
    SCOPED_TRACE(r.keys);
    Answer a =
        Post("/api/studio/plot/chapterdelete", {{"chapter_key", chapter}, {"chapter_plot_key", r.keys}}, writer_);
    EXPECT_EQ(Err(a), result::kOk);
    EXPECT_EQ(a.json.value("update", -1), r.removed);
  }
  // A link added after the removals shows that the section can still be filled. Characters went
  // from {90001, 90004} to none and now to {90005}, which is what the second read expects.
  ASSERT_EQ(Err(Post("/api/studio/plot/chapterinsert",
                     {{"chapter_key", chapter}, {"catalog_key", "2"}, {"plot", Plot(2, {{90005, "안개 마녀 세린"}})}},
                     writer_)),
            result::kOk);

  // The second read, as the flow makes it when the writer comes back to the book.
  const auto [again, finishAgain] = Begin(book);
  EXPECT_EQ(again, chapter);
  EXPECT_EQ(finishAgain, -1);
  Answer stage = Post("/api/studio/booksteplist", {{"chapter_key", chapter}}, writer_);
  EXPECT_EQ(stage.json.value("booksteps", -1), 3);
  EXPECT_EQ(stage.json.value("in_chapter_no", -1), 12);
  // Section 4 was never written to and must be empty, so that links put under the wrong catalog
  // would show up here.
  const std::pair<const char*, std::vector<int>> sections[] = {{"2", {90005}}, {"3", {90011}}, {"4", {}}};
  for (const auto& [catalog, expected] : sections) {
    SCOPED_TRACE(catalog);
    Answer links = Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, catalog), writer_);
    EXPECT_EQ(Keys(links.json["book_chapter_plot"]["data"], "world_list_detail_key"), expected);
  }

  ASSERT_EQ(Err(Post("/api/storechapter_V2",
                     {{"book_key", book},
                      {"chapter_key", chapter},
                      {"chapter_title", "1화. 계약 🌙"},
                      {"content", "<p>달빛 아래 서명했다.</p>"}},
                     writer_)),
            result::kOk);
  // The text is stored before this call, since publishing sends only the keys and the writer's
  // word. Until then finish_yn stays -1 in spite of the links and the stage saved for the chapter.
  ASSERT_EQ(Err(Post("/api/publish", {{"book_key", book}, {"chapter_key", chapter}, {"writer_word", ""}}, writer_)),
            result::kOk);
  const std::string reader = backend_->SeedAccount({});
  Answer page = Post("/api/bookpage", {{"book_key", book}}, reader);
  ASSERT_EQ(Err(page), result::kOk);
  // "frist_page_key" is the field's actual spelling, so the lookup has to match it. It holds the
  // first published chapter's key, which is why the test makes a book of its own instead of using
  // one from the shelf that may have chapters out.
  EXPECT_EQ(page.json["book"].value("frist_page_key", 0), std::stoi(chapter));
  EXPECT_EQ(page.json["book"].value("in_chapter_no", 0), 12);
  Answer readerLinks = Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, "2"), reader);
  EXPECT_EQ(Keys(readerLinks.json["book_chapter_plot"]["data"], "world_list_detail_key"), std::vector<int>{90005});
  // This stays at the end, because asking again begins another chapter in the book and would
  // disturb the reads above.
  EXPECT_NE(Begin(book).first, chapter) << "a published chapter is not offered again";
}

// The unfinished chapter is resumed straight into the editor; the stages behind it read it when the writer steps back.
TEST_F(SampleWriterStudioTest, TheUnfinishedChapterAnswersTheStagesBehindTheEditor) {
  // The route is called directly and not through Begin, since the test reads the title, the world
  // and isRegistered from the reply as well as the key and finish_yn.
  Answer resumed = Post("/api/emptychapter", {{"book_key", BookNamed("여름 끝의 편지")}}, writer_);
  ASSERT_EQ(Err(resumed), result::kOk);
  EXPECT_EQ(resumed.json.value("finish_yn", -1), 0);
  EXPECT_FALSE(resumed.json.value("isRegistered", true));
  EXPECT_EQ(resumed.json.value("chapter_title", ""), "1화. 쓰다 만 편지");
  EXPECT_EQ(resumed.json.value("world_key", 0), 301);
  const std::string chapter = std::to_string(resumed.json.value("chapter_key", 0));
  Answer stage = Post("/api/studio/booksteplist", {{"chapter_key", chapter}}, writer_);
  ASSERT_EQ(Err(stage), result::kOk);
  // The unfinished chapter has text but no stage and no links. The stage screens must get valid,
  // empty answers for it, not an error, when they are reached from the editor.
  EXPECT_EQ(stage.json.value("booksteps", 0), -1);
  for (const char* catalog : {"2", "3", "4"}) {
    SCOPED_TRACE(catalog);
    Answer links = Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, catalog), writer_);
    ASSERT_EQ(Err(links), result::kOk);
    EXPECT_TRUE(links.json["book_chapter_plot"]["data"].empty());
  }
}

// Another user's chapter and book, keys that are nowhere, and the fixture's books: refused with the routes' codes,
// and nothing of the writer's changes.
TEST_F(SampleWriterStudioTest, AForeignOrUnknownKeyIsRefused) {
  const std::string book = BookNamed("달빛 계약서 🌙");
  // The chapter is begun by its writer beforehand, so it exists when the stranger names it. The
  // "foreign" rows therefore test ownership and the "unknown" rows test missing keys, although
  // both get the same code on the studio routes.
  const std::string chapter = Begin(book).first;
  const std::string stranger = backend_->SeedAccount({});
  struct Case {
    const char* name;
    const char* path;
    FormFields fields;
    int err;
  };
  const FormFields notice{{"chapter_key", chapter},
                          {"world_list_detail_key", "90001"},
                          {"book_nm", "달빛 계약서 🌙"},
                          {"chapter_no", "1"},
                          {"no_fcm", "0"}};
  // The code depends on the route, not just on the situation. For the same foreign book,
  // "inchapterno" answers kNoStudioBook while "emptychapter" answers kNoBook.
  const Case cases[] = {
      {"foreign chapter: link",
       "/api/studio/plot/chapterinsert",
       {{"chapter_key", chapter}, {"catalog_key", "2"}, {"plot", Plot(2, {{90001, "레아"}})}},
       kNoStudioChapter},
      {"foreign chapter: unlink",
       "/api/studio/plot/chapterdelete",
       {{"chapter_key", chapter}, {"chapter_plot_key", "1"}},
       kNoStudioChapter},
      {"foreign chapter: stage",
       "/api/studio/bookstepadd",
       {{"chapter_key", chapter}, {"booksteps", "1"}},
       kNoStudioChapter},
      {"foreign chapter: notice", "/api/worldbuilding/sendnoti", notice, kNoStudioChapter},
      {"foreign book: planned count",
       "/api/studio/inchapterno",
       {{"book_key", book}, {"inchapterno", "3"}},
       kNoStudioBook},
      {"foreign book: new chapter", "/api/emptychapter", {{"book_key", book}}, kNoBook},
      {"unknown chapter: links", "/api/studio/plot/chapterlist", ChapterLinks("999999", "2"), kNoStudioChapter},
      {"unknown chapter: stage read", "/api/studio/booksteplist", {{"chapter_key", "999999"}}, kNoStudioChapter},
      {"unknown book: book links",
       "/api/studio/plot/booklist",
       {{"book_key", "999999"}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "20"}},
       kNoStudioBook},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post(c.path, c.fields, stranger)), c.err);
  }
  FormFields unknownNotice = notice;
  // This relies on chapter_key being the first field of notice. The request is then sent by the
  // writer, so the refusal can only be about the unknown chapter and not about who is asking.
  unknownNotice[0].second = "999999";
  EXPECT_EQ(Err(Post("/api/worldbuilding/sendnoti", unknownNotice, writer_)), kNoStudioChapter);
  // The sample list's books are not this writer's: no new chapter in them.
  EXPECT_EQ(Err(Post("/api/emptychapter", {{"book_key", "201"}}, writer_)), kNoBook);

  // The chapter was begun with no stage, no planned count and no links, so any value written by a
  // refused request would stand out here.
  Answer stage = Post("/api/studio/booksteplist", {{"chapter_key", chapter}}, writer_);
  EXPECT_EQ(stage.json.value("booksteps", 0), -1);
  EXPECT_EQ(stage.json.value("in_chapter_no", -1), 0);
  EXPECT_TRUE(Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, "2"), writer_)
                  .json["book_chapter_plot"]["data"]
                  .empty());
}

// A `plot` is taken whole or not at all: any bad record refuses the request and links nothing.
TEST_F(SampleWriterStudioTest, ABadPlotIsRefusedAndLinksNothing) {
  const std::string chapter = Begin(BookNamed("달빛 계약서 🌙")).first;
  std::vector<std::pair<int, std::string>> tooMany;
  // Builds 101 records with keys 91000 to 91100, one over the limit. The first 100 of them are
  // reused below as the largest plot that is accepted, so both sides of the bound are tested with
  // the same data.
  for (int i = 0; i < 101; ++i) tooMany.emplace_back(91000 + i, "인물 " + std::to_string(i));
  const std::vector<std::pair<int, std::string>> hundred(tooMany.begin(), tooMany.begin() + 100);
  struct Case {
    const char* name;
    std::string plot;
  };
  // Each row has one fault. For the cut emoji, the six bytes of "레아", two syllables of three bytes
  // each, are replaced in the finished text by the first three bytes of a four-byte emoji, leaving
  // invalid UTF-8. The lone surrogate is plain ASCII and becomes invalid only once the JSON escape
  // is decoded.
  const Case cases[] = {
      {"not JSON", "[{\"world_list_detail_key\": 90001"},
      {"an object, not an array", R"({"world_list_detail_key": 90001})"},
      {"an array of numbers", "[90001]"},
      {"over 100 records", Plot(2, tooMany)},
      {"the same entry twice", Plot(2, {{90001, "레아"}, {90002, "미로"}, {90001, "레아"}})},
      {"a record without its entry", R"([{"title": "레아"}])"},
      {"an entry key of 0", Plot(2, {{0, "레아"}})},
      {"a cut emoji", Plot(2, {{90001, "레아"}}).replace(Plot(2, {{90001, "레아"}}).find("레아"), 6, "\xF0\x9F\x8C")},
      {"a lone surrogate", R"([{"world_list_detail_key": 90001, "title": "\ud83c"}])"},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = Post("/api/studio/plot/chapterinsert",
                    {{"chapter_key", chapter}, {"catalog_key", "2"}, {"plot", c.plot}}, writer_);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(Err(a), result::kBadField);
  }
  // The row with the same entry twice has two good records before the repeated one. An empty list
  // here shows that nothing is linked before the whole plot has been checked.
  EXPECT_TRUE(Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, "2"), writer_)
                  .json["book_chapter_plot"]["data"]
                  .empty());

  // At the bound, and with emoji intact.
  Answer full = Post("/api/studio/plot/chapterinsert",
                     {{"chapter_key", chapter}, {"catalog_key", "2"}, {"plot", Plot(2, hundred)}}, writer_);
  ASSERT_EQ(Err(full), result::kOk);
  EXPECT_EQ(full.json["data"].size(), 100u);
  Answer emoji =
      Post("/api/studio/plot/chapterinsert",
           {{"chapter_key", chapter}, {"catalog_key", "3"}, {"plot", Plot(3, {{90013, "은하수 식당 🍜"}})}}, writer_);
  ASSERT_EQ(Err(emoji), result::kOk);
  // The place went under catalog 3, so this list holds it alone and the 100 characters linked just
  // before don't affect the count of 1.
  Answer places = Post("/api/studio/plot/chapterlist", ChapterLinks(chapter, "3"), writer_);
  ASSERT_EQ(places.json["book_chapter_plot"]["data"].size(), 1u);
  EXPECT_EQ(places.json["book_chapter_plot"]["data"][0].value("title", ""), "은하수 식당 🍜");
}

// Readers see a book begun here through the same library: its page at once, a chapter once published, and the planned
// count the studio keeps.
TEST_F(BookStudioTest, APublishedChapterBegunHereOpensToReaders) {
  const std::string reader = backend_->SeedAccount({});
  // Each call sends a new request as the reader, so the same expression shows the list before and
  // after every step. The lambda returns the JSON by value, which keeps it valid after the
  // temporary reply is gone.
  auto chapters = [&] { return Post("/api/bookchapterlist", {{"book_key", book_}}, reader).json["chapter"]; };
  EXPECT_EQ(chapters().size(), 0u);

  ASSERT_EQ(
      Err(Post(
          "/api/storechapter_V2",
          {{"book_key", book_}, {"chapter_key", chapter_}, {"chapter_title", "첫 화 ✨"}, {"content", "<p>안녕</p>"}},
          writer_)),
      result::kOk);
  ASSERT_EQ(Err(Post("/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "12"}}, writer_)), result::kOk);
  // Storing a chapter and setting the planned count must not show it to readers. The count goes
  // from 0 to 1 only through the publish call that follows.
  EXPECT_EQ(chapters().size(), 0u);
  ASSERT_EQ(Err(Post("/api/publish", {{"book_key", book_}, {"chapter_key", chapter_}, {"writer_word", ""}}, writer_)),
            result::kOk);

  const Json list = chapters();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].value("chapter_key", 0), std::stoi(chapter_));
  EXPECT_EQ(list[0].value("chapter_title", ""), "첫 화 ✨");
  Answer page = Post("/api/bookpage", {{"book_key", book_}}, reader);
  ASSERT_EQ(Err(page), result::kOk);
  EXPECT_EQ(page.json["book"].value("book_nm", ""), "달빛 정원 🌙");
  EXPECT_EQ(page.json["book"].value("finalchapter_no", 0), 1);
  EXPECT_EQ(page.json["book"].value("frist_page_key", 0), std::stoi(chapter_));
  EXPECT_EQ(page.json["book"].value("in_chapter_no", 0), 12);
  // The stored text is the writer's: a reader reads it on the viewer's page.
  Answer view = Post("/api/bookchapterview", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(view.json["page"].value("content", ""), "<p>안녕</p>");
  EXPECT_NE(Err(Post("/api/bookchapterview", {{"chapter_key", chapter_}}, reader)), result::kOk);
  EXPECT_EQ(Err(Post("/api/getchapterviewurl", {{"chapter_key", chapter_}, {"device", "2"}}, reader)), result::kOk);
}

// Every book of the library opens its page: the fixed samples, a book a sample list names, and one made here with its
// link; a key that is nowhere does not.
TEST_F(BookStudioTest, EveryBookOfTheLibraryOpensItsPage) {
  Answer linked =
      Post("/api/bookinsert",
           {{"book_nm", "밖으로 가는 책"}, {"book_type", "1"}, {"tag", "[]"}, {"link_url", "https://blog.naver.com/a"}},
           writer_);
  const std::string linkedKey = std::to_string(linked.json.value("book_key", 0));
  struct Case {
    const char* name;
    std::string key;
    int err;
    std::string linkUrl;
  };
  // The rows cover each source a book can come from, plus a key that matches nothing. Book 201
  // opens its page here, though another test shows that the sample writer can't begin a chapter in
  // it: reading a page doesn't require owning the book.
  const Case cases[] = {
      {"fixed sample", "1001", result::kOk, ""},
      {"listed sample", "201", result::kOk, ""},
      {"made here", book_, result::kOk, ""},
      {"made here with a link", linkedKey, result::kOk, "https://blog.naver.com/a"},
      {"nowhere", "999999", kNoStudioBook, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer page = Post("/api/bookpage", {{"book_key", c.key}}, writer_);
    EXPECT_EQ(Err(page), c.err);
    // A refused reply is not expected to carry a book, so the link is compared only where the page
    // opened. The fallback "?" separates a missing link_url from an empty one.
    if (c.err == result::kOk) {
      EXPECT_EQ(page.json["book"].value("link_url", "?"), c.linkUrl);
    }
  }
}

// The editor's address and the pages it leads to: the address is a one-time pass, the note page's
// takes only its numbers, and the note page's vote may be written again until somebody votes.
class EditorRoutesTest : public BookApiTest {
 protected:
  struct Chapter {
    int bookKey = 0;
    int chapterKey = 0;
  };
  // Returns 0 when no HTTP answer came back at all, as with a dropped connection. The fault tests
  // use that 0 as an expected value, so it must stay distinct from real statuses.
  int Get(const std::string& target) {
    auto result = client_->Get(target);
    return result ? result->status : 0;
  }
  // Makes a new book for every call, so chapters from two calls never share a book. A refused
  // begin leaves chapterKey at 0.
  Chapter NewChapter(const std::string& token) {
    Chapter c;
    c.bookKey = NewBook(token, "편집기 시험");
    c.chapterKey =
        Post("/api/emptychapter", {{"book_key", std::to_string(c.bookKey)}}, token).json.value("chapter_key", 0);
    return c;
  }
  // Every call asks for a new address and so creates another pass. A test that needs the same pass
  // twice has to keep the returned target instead of calling this again.
  std::string EditorTarget(const std::string& token, int chapterKey) {
    Answer reply = Post(
        "/api/editor/url",
        {{"chapter_key", std::to_string(chapterKey)}, {"device", "2"}, {"auto_save", "1"}, {"version", "3"}}, token);
    return Target(reply.json.value("editor_url", std::string("/?")));
  }
};

TEST_F(EditorRoutesTest, EditorAddressOpensOnceForItsWriterAndChapter) {
  Account writerAccount;
  writerAccount.nickname = "편집기작가";
  const std::string writer = backend_->SeedAccount(writerAccount);
  const std::string other = backend_->SeedAccount({});
  const Chapter mine = NewChapter(writer);
  const Chapter theirs = NewChapter(other);
  // SeedAccount returns only a token, so the user's key is looked up by nickname. That is why this
  // writer gets a nickname of their own.
  const std::string userKey = std::to_string(backend_->FindAccount("편집기작가")->userKey);

  const std::string target = EditorTarget(writer, mine.chapterKey);
  // rfind with position 0 can match only at the start, so this checks the prefix: the path, then
  // user_key, chapter_key and ticket in that order. The ticket's value is random and is checked
  // apart, by its length.
  ASSERT_EQ(
      target.rfind("/editor?user_key=" + userKey + "&chapter_key=" + std::to_string(mine.chapterKey) + "&ticket=", 0),
      0u)
      << target;
  EXPECT_EQ(TicketOf(target).size(), 32u) << "a random id, not a count";
  // This issues a second pass for the same chapter, yet the first one still opens the page further
  // down. A new address therefore doesn't cancel those given out earlier.
  EXPECT_NE(EditorTarget(writer, mine.chapterKey), target) << "each address has a pass of its own";

  // Refusals leave the pass good for its own page.
  const struct {
    // A well-formed request whose pass doesn't fit its user or chapter gets 403; one with a
    // missing, empty or non-numeric value gets 400. All of these run before the pass is used
    // properly, so the 200 that follows also proves that a refusal doesn't spend it.
    const char* name;
    std::string target;
    int status;
  } refused[] = {
      {"another writer's pass", WithValue(target, "ticket", TicketOf(EditorTarget(other, theirs.chapterKey))), 403},
      {"another chapter", WithValue(target, "chapter_key", std::to_string(theirs.chapterKey)), 403},
      {"another user", WithValue(target, "user_key", std::to_string(std::stoi(userKey) + 1)), 403},
      {"made-up pass", WithValue(target, "ticket", "0123456789abcdef0123456789abcdef"), 403},
      {"no pass", WithoutValue(target, "ticket"), 400},
      {"empty pass", WithValue(target, "ticket", ""), 400},
      {"chapter not a number", WithValue(target, "chapter_key", "1 OR 1=1"), 400},
      {"no query", "/editor", 400},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Get(c.target), c.status) << c.target;
  }
  EXPECT_EQ(Get(target), 200);
  EXPECT_EQ(Get(target), 403) << "a pass opens the page once";

  // A stranger's pass is no way into my chapter, and mine none into theirs.
  const std::string theirsTarget = EditorTarget(other, theirs.chapterKey);
  EXPECT_EQ(Get(WithValue(theirsTarget, "chapter_key", std::to_string(mine.chapterKey))), 403);
  EXPECT_EQ(Get(theirsTarget), 200);
  // The pass can't be had by asking, either: the writer gets no editor_url for the other user's
  // chapter. A missing field and an empty one both satisfy this check.
  EXPECT_EQ(Post("/api/editor/url",
                 {{"chapter_key", std::to_string(theirs.chapterKey)}, {"device", "2"}, {"auto_save", "0"}}, writer)
                .json.value("editor_url", ""),
            "")
      << "no address for another writer's chapter";
}

// A load that fails before the page is made leaves its pass good; one the backend served and lost spends it,
// and the app asks "editor/url" for a new address.
TEST_F(EditorRoutesTest, FaultsOnTheEditorPathSpendThePassOnlyWhenThePageWasMade) {
  const std::string writer = backend_->SeedAccount({});
  const Chapter c = NewChapter(writer);
  const struct {
    const char* name;
    Fault::Kind kind;
    int statusWhileFaulted;
    int statusAfter;
  } cases[] = {
      {"server error", Fault::Status, 500, 200},
      {"connection dropped", Fault::Drop, 0, 200},
      {"page made, answer lost", Fault::Applied, 0, 403},
  };
  // Each case asks for a new address, because the one before has been used up by then, either by
  // its second load or by the lost page.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string target = EditorTarget(writer, c.chapterKey);
    // The fault applies to one request, so the first Get meets it and the second reaches the
    // route. The status is left at its default, from which the first row gets its 500. In the last
    // row the route ran before the answer was lost, so the second load finds the pass spent and
    // gets 403.
    Fault fault;
    fault.kind = k.kind;
    fault.times = 1;
    backend_->SetFault("/editor", fault);
    EXPECT_EQ(Get(target), k.statusWhileFaulted);
    EXPECT_EQ(Get(target), k.statusAfter);
  }
}

// What a save met on the way decides what the backend kept: only a save the route applied is in the working
// copy, whether its answer arrived or not.
TEST_F(EditorRoutesTest, AFaultedSaveIsKeptOnlyWhenTheRouteAppliedIt) {
  const std::string writer = backend_->SeedAccount({});
  const Chapter c = NewChapter(writer);
  const std::string book = std::to_string(c.bookKey), chapter = std::to_string(c.chapterKey);
  // The second row is a failure that HTTP doesn't show: status 200 with err 5 in the body. A
  // client that looked only at the status would take that save for a success, though nothing was
  // stored.
  const struct {
    const char* name;
    Fault::Kind kind;
    int status;
    const char* body;
    bool kept;
  } cases[] = {
      {"server error", Fault::Status, 500, "", false},
      {"err 5 in a good answer", Fault::Status, 200, R"({"result":{"err":5,"msg":"점검 중"}})", false},
      {"connection dropped", Fault::Drop, 500, "", false},
      {"applied, answer lost", Fault::Applied, 500, "", true},
  };
  for (const char* path : {"/api/storetemporarychapter_V2", "/api/storechapter_V2"}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(path) + ": " + k.name);
      // The text carries the row's name, so a save that was not applied can be told from whatever
      // an earlier row left in the working copy.
      const std::string text = std::string(k.name) + " 본문";
      Fault fault;
      fault.kind = k.kind;
      fault.status = k.status;
      fault.body = k.body;
      fault.times = 1;
      backend_->SetFault(path, fault);
      // The client sees a failure in all four rows, even when the save was applied. Only the read
      // below tells the cases apart, so an error on saving doesn't prove that the text was lost.
      EXPECT_NE(
          Err(Post(path, {{"book_key", book}, {"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", text}},
                   writer)),
          result::kOk);
      // The chapter is not published, so "emptychapter" returns it again with its stored text.
      // That path has no fault set, which makes the read dependable in every row.
      const std::string stored =
          Post("/api/emptychapter", {{"book_key", book}}, writer).json.value("content", std::string());
      EXPECT_EQ(stored == text, k.kept) << stored;
    }
  }
}

// A held save is neither applied nor answered until its path is released, so that a test acts while it waits
// without racing a delay; other requests go by meanwhile.
TEST_F(EditorRoutesTest, AHeldSaveIsAppliedOnlyOnceReleased) {
  const std::string writer = backend_->SeedAccount({});
  const Chapter c = NewChapter(writer);
  const std::string book = std::to_string(c.bookKey), chapter = std::to_string(c.chapterKey);
  const std::string path = "/api/storetemporarychapter_V2";
  auto stored = [&] { return Post("/api/emptychapter", {{"book_key", book}}, writer).json.value("content", "?"); };
  Fault hold;
  hold.kind = Fault::Hold;
  hold.times = 1;
  backend_->SetFault(path, hold);
  std::optional<int> heldErr;
  // The held request blocks its caller, so it needs a thread and a client of its own while the
  // test goes on using the fixture's. The thread refers to local variables and must be joined
  // before they go. The checks up to the join are EXPECT for that reason: an ASSERT would return
  // early and destroy a thread still running.
  std::thread save([&, port = backend_->port()] {
    httplib::Client client("127.0.0.1", port);
    // The read timeout has to outlast everything the test does while the save is held, or the
    // client would give up before the release.
    client.set_read_timeout(60);
    auto result = client.Post(
        path, {{"Authorization", "Bearer " + writer}},
        UrlEncodedForm::Encode({{"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", "붙잡힌 본문"}}),
        "application/x-www-form-urlencoded");
    // Without an answer heldErr stays empty, and an empty optional never equals kOk, so a lost
    // reply fails the check below. It is read only after join, so the two threads don't touch it
    // at the same time.
    if (result) heldErr = Json::parse(result->body, nullptr, false)["result"].value("err", -1);
  });
  while (backend_->HeldCount(path) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The fallback "?" is not the expected "", so this passes only if the reply really carries an
  // empty content.
  EXPECT_EQ(stored(), "") << "not applied while held";
  EXPECT_EQ(Err(Post(path, {{"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", "지나간 본문"}}, writer)),
            result::kOk)
      << "the fault held one request; the next one goes by";
  EXPECT_EQ(backend_->HeldCount(path), 1);
  backend_->ReleaseHeld(path);
  save.join();
  EXPECT_EQ(heldErr, result::kOk) << "answered as usual once released";
  // The later request was applied first, so its "지나간 본문" is overwritten when the held save goes
  // through. Saves take effect in the order they are applied, not the order they were sent.
  EXPECT_EQ(stored(), "붙잡힌 본문") << "and applied then, after the one that went by";
  EXPECT_EQ(backend_->HeldCount(path), 0);
}

TEST_F(EditorRoutesTest, NoteAddressTakesOnlyItsOwnNumbers) {
  // The chapter must be a positive number, publishing 0 or 1, and device a number. Each refused
  // row breaks one of these rules. No sign-in is sent with the request, unlike the calls made
  // through Post.
  const struct {
    const char* query;
    int status;
  } cases[] = {
      {"chapter_key=52001&publishing=0&device=2", 200}, {"chapter_key=52001&publishing=1&device=2", 200},
      {"chapter_key=52001&publishing=2&device=2", 400}, {"chapter_key=abc&publishing=0&device=2", 400},
      {"chapter_key=0&publishing=0&device=2", 400},     {"publishing=0&device=2", 400},
      {"chapter_key=52001&publishing=0&device=x", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(Get(std::string("/editor/note2?") + c.query), c.status);
  }
}

// Whether a chapter's vote may be written again: until somebody has voted.
TEST_F(EditorRoutesTest, VoteRegReplacesAnUnansweredVoteAndKeepsAnAnsweredOne) {
  const std::string writer = backend_->SeedAccount({});
  const std::string reader = backend_->SeedAccount({});
  const Chapter c = NewChapter(writer);
  const std::string key = std::to_string(c.chapterKey);
  // Writes a vote with two options, where only the title and the first option vary between calls.
  // The end date lies far ahead, so the vote should count as open when the reader answers it.
  auto reg = [&](const std::string& title, const std::string& first) {
    return Err(Post("/api/votereg",
                    {{"chapter_key", key},
                     {"title", title},
                     {"end_dt", "2027-01-31 21:00:00"},
                     {"content_1", first},
                     {"content_2", "아니다"},
                     {"color_1", "#FF6B6B"},
                     {"color_2", "#4D96FF"}},
                    writer));
  };
  // The reply has one row per option, and the vote's title is read from the first of them. Two
  // options therefore mean two rows, which is what the size check in the loop counts.
  auto votes = [&] { return Post("/api/getvote", {{"chapter_key", key}}, writer).json["votes"]; };

  const struct {
    const char* name;
    bool voteFirst;
    int err;
    const char* titleAfter;
  } steps[] = {
      {"first vote", false, result::kOk, "첫 질문"},
      {"replaced while nobody voted", false, result::kOk, "두 번째 질문"},
      {"refused once a reader voted", true, result::book::kVoteExists, "두 번째 질문"},
  };
  const char* titles[] = {"첫 질문", "두 번째 질문", "세 번째 질문"};
  // The steps build on each other and must run in this order: the second replaces the vote of the
  // first, and the third tries to replace that one after an answer. The index also picks the title
  // from titles, so both arrays need the same length.
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].name);
    if (steps[i].voteFirst) {
      // "getvote" shows no option keys: the reader tries keys until one is this vote's.
      int err = -1;
      // Wrong keys are refused without counting, and the loop stops at the first one accepted, so
      // exactly one vote is cast. Keys are tried upwards from 901 and stop short of 2000; the
      // assertion after the loop fails if this vote's options lie outside that range.
      for (int option = 901; option < 2000 && err != result::kOk; ++option)
        err = Err(Post("/api/vote", {{"chapter_key", key}, {"vote_list_key", std::to_string(option)}}, reader));
      ASSERT_EQ(err, result::kOk);
    }
    // In the third step the title sent is "세 번째 질문", but the answer is kVoteExists and the vote
    // read back must still be "두 번째 질문".
    EXPECT_EQ(reg(titles[i], std::string("선택 ") + std::to_string(i)), steps[i].err);
    Json now = votes();
    ASSERT_EQ(now.size(), 2u) << "a replaced vote leaves no options of the old one";
    EXPECT_EQ(now[0].value("title", ""), steps[i].titleAfter);
  }
  // Trying the keys in rising order reaches this vote's first option first, so the single vote is
  // on row 0. A refused rewrite that cleared the options would show 0 here.
  EXPECT_EQ(votes()[0].value("vote_cnt", 0), 1) << "the answered vote keeps its count";
}

}  // namespace
}  // namespace backend
