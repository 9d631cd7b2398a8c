// The book routes of the loopback backend, spoken to directly over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "backend/api/book_result_codes.h"
#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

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
  const size_t question = target.find('?');
  FormFields fields = UrlEncodedForm::Parse(target.substr(question + 1));
  bool found = false;
  for (auto& [key, v] : fields) {
    if (key != name) continue;
    v = value;
    found = true;
  }
  if (!found) fields.emplace_back(name, value);
  return target.substr(0, question + 1) + UrlEncodedForm::Encode(fields);
}

std::string TicketOf(const std::string& target) {
  for (const auto& [key, value] : UrlEncodedForm::Parse(target.substr(target.find('?') + 1)))
    if (key == "ticket") return value;
  return {};
}

std::string WithoutValue(const std::string& target, const std::string& name) {
  const size_t question = target.find('?');
  FormFields fields = UrlEncodedForm::Parse(target.substr(question + 1));
  std::erase_if(fields, [&](const auto& f) { return f.first == name; });
  return target.substr(0, question + 1) + UrlEncodedForm::Encode(fields);
}

Account WithEnergy(int energy) {
  Account account;
  account.energy = energy;
  return account;
}

class BookApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    client_.reset();
    backend_->Stop();
  }

  struct Answer {
    int status = 0;
    Json json;  // discarded when the body is not JSON
  };
  Answer Post(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    auto result = client_->Post(path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, Json::parse(result->body, nullptr, false)};
  }
  Answer Post(const std::string& path, const FormFields& fields, const std::string& token) {
    return Post(path, fields, std::optional<std::string>("Bearer " + token));
  }
  // The result code, wherever the route puts it; -999 for a reply without one.
  static int Err(const Answer& a) {
    if (!a.json.is_object()) return -999;
    if (a.json.contains("result")) return a.json["result"].value("err", -998);
    return a.json.value("err", -999);
  }
  int NewBook(const std::string& token, const std::string& name) {
    Answer a = Post("/api/bookinsert", {{"book_nm", name}, {"book_type", "1"}, {"tag", "[]"}}, token);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json.value("book_key", 0);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

// The genres are public: a guest reads them, only a lost sign-in is refused.
bool IsPublic(std::string_view path) { return path == "/api/genrelist" || path == "/api/bookgenrelist"; }

TEST_F(BookApiTest, EveryRouteAnswers401WithoutAValidToken) {
  const std::optional<std::string> authorizations[] = {std::nullopt, "Bearer ", "Bearer not-a-token"};
  for (const char* path : kBookPaths) {
    for (const auto& authorization : authorizations) {
      if (IsPublic(path) && authorization != "Bearer not-a-token") continue;
      SCOPED_TRACE(std::string(path) + " with " + authorization.value_or("<no header>"));
      Answer a = Post(path, {{"book_key", "3001"}, {"type", "1"}}, authorization);
      EXPECT_EQ(a.status, 401);
      EXPECT_EQ(Err(a), result::kUnauthorized);
    }
  }
}

// A writer's books and chapters answer only to their writer.
TEST_F(BookApiTest, AnotherWritersBookIsNeitherChangedNorShown) {
  const std::string writer = backend_->SeedAccount({});
  const std::string stranger = backend_->SeedAccount({});
  const int book = NewBook(writer, "남의 작품");
  const int chapter =
      Post("/api/emptychapter", {{"book_key", std::to_string(book)}}, writer).json.value("chapter_key", 0);
  ASSERT_GT(chapter, 0);
  const std::string b = std::to_string(book), c = std::to_string(chapter);
  struct Case {
    const char* path;
    FormFields fields;
  };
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
    EXPECT_EQ(a.status, 200);
    EXPECT_NE(Err(a), result::kOk);
  }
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
  const std::string token = backend_->SeedAccount(WithEnergy(100));
  const int book = NewBook(token, "시험용 작품");
  const char* names[] = {"book_key",    "chapter_key",   "chapter_no", "page",     "paginate",      "type",
                         "tag",         "sts_type",      "page_list",  "mediaUrl", "vote_list_key", "energy_use_key",
                         "whisper_key", "c_report_type", "book_nm",    "content",  "auto_save",     "version",
                         "adult_type",  "title"};
  std::mt19937 random(20240523);
  auto junk = [&] {
    std::string text(random() % 24, '\0');
    for (char& ch : text) ch = static_cast<char>(random() % 256);
    return text;
  };
  for (const char* path : kBookPaths) {
    for (int round = 0; round < 12; ++round) {
      FormFields fields;
      for (const char* name : names) {
        if (random() % 2 == 0) continue;
        std::string value = round % 3 == 0   ? std::to_string(static_cast<int>(random()))
                            : round % 3 == 1 ? std::to_string(book)
                                             : junk();
        fields.emplace_back(name, value);
      }
      Answer a = Post(path, fields, token);
      ASSERT_EQ(a.status, 200) << path;
      ASSERT_TRUE(a.json.is_object()) << path;
    }
  }
}

// The Naver provider's sample user is a Normal writer with a shelf of books, each case of the book pick among them;
// every one of them opens to its writer.
TEST_F(BookApiTest, TheNaverSampleUserIsAWriterWithAShelfOfBooks) {
  Answer login =
      Post("/api/login2", {{"snstype", "2"}, {"snsid", "naver-sample-user"}, {"ctype", "0"}, {"snsauth", kVerifyKey}},
           std::nullopt);
  ASSERT_EQ(Err(login), result::kOk);
  EXPECT_EQ(login.json.value("writerchk", -1), 1);
  const std::string token = login.json.value("access_token", "");
  const int writerKey = login.json.value("user_key", 0);

  Answer list = Post("/api/mybooklist1", {{"page", "1"}, {"paginate", "100"}, {"block_status", "0"}}, token);
  ASSERT_EQ(Err(list), result::kOk);
  int own = 0, linked = 0, adult = 0, writing = 0, emoji = 0, unfinished = 0, worldLinked = 0;
  for (const Json& b : list.json["booklist"]["data"]) {
    const std::string key = std::to_string(b.value("book_key", 0));
    Answer page = Post("/api/bookpage", {{"book_key", key}}, token);
    if (page.json["book"].value("user_key", 0) != writerKey) continue;
    ++own;
    linked += !b.value("link_url", "").empty();
    adult += b.value("adult_type", 0) == 1;
    writing += b.value("writing_status", 0) != 0;
    emoji += b.value("book_nm", "").find("\xF0\x9F") != std::string::npos;
    SCOPED_TRACE(b.value("book_nm", ""));
    Answer chapter = Post("/api/emptychapter", {{"book_key", key}}, token);
    EXPECT_EQ(Err(chapter), result::kOk);
    unfinished += chapter.json.value("finish_yn", -1) == 0;
    Answer links = Post("/api/studio/plot/bookplotcnt", {{"book_key", key}, {"catalog_key", "2"}}, token);
    worldLinked += links.json.value("book_plot_cnt", 0) > 0;
  }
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
  static constexpr int kNoStudioBook = 110;
  static constexpr int kNoStudioChapter = 111;

  void SetUp() override {
    BookApiTest::SetUp();
    writer_ = backend_->SeedAccount({});
    book_ = std::to_string(NewBook(writer_, "달빛 정원 🌙"));
    chapter_ = std::to_string(Post("/api/emptychapter", {{"book_key", book_}}, writer_).json.value("chapter_key", 0));
    ASSERT_NE(chapter_, "0");
  }
  FormFields Link(const std::string& detailKey, const std::string& title) const {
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

  std::string writer_, book_, chapter_;
};

TEST_F(BookStudioTest, EveryStudioRouteAnswersForAChapterBegunHere) {
  struct Case {
    const char* path;
    FormFields fields;
  };
  const Json bookPlot = Json::array({{{"world_list_detail_key", 90002}, {"catalog_key", 2}, {"title", "미로"}}});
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
  ASSERT_EQ(Err(Post("/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "12"}}, writer_)), result::kOk);

  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(steps.json.value("booksteps", -1), 3);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 12);
  Answer links = Post("/api/studio/plot/chapterlist",
                      {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}, writer_);
  ASSERT_EQ(links.json["book_chapter_plot"]["data"].size(), 1u);
  const Json& link = links.json["book_chapter_plot"]["data"][0];
  EXPECT_EQ(link.value("title", ""), "은빛 기사 레아 ⚔️");
  EXPECT_EQ(link.value("world_list_detail_key", 0), 90001);
  EXPECT_EQ(link.value("chapter_key", 0), std::stoi(chapter_));
}

// A book made here starts with no planned count; the fixed library's books keep their own.
TEST_F(BookStudioTest, AFreshChapterHasNoStageAndNoPlannedCount) {
  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(Err(steps), result::kOk);
  EXPECT_EQ(steps.json.value("booksteps", -1), 0);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 0);
  Answer fixed = Post("/api/studio/booksteplist", {{"chapter_key", "5001"}}, writer_);
  EXPECT_EQ(fixed.json.value("in_chapter_no", -1), 30);
}

// Another signed-in user reads a writer's links and stage, as readers do, but changes none of them; a chapter or
// book that is nowhere gets the studio's own codes.
TEST_F(BookStudioTest, OnlyTheWriterChangesWhatABookBegunHereKeeps) {
  ASSERT_EQ(Err(Post("/api/studio/bookstepadd", {{"chapter_key", chapter_}, {"booksteps", "1"}}, writer_)),
            result::kOk);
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
  Answer steps = Post("/api/studio/booksteplist", {{"chapter_key", chapter_}}, writer_);
  EXPECT_EQ(steps.json.value("booksteps", -1), 1);
  EXPECT_EQ(steps.json.value("in_chapter_no", -1), 0);
  Answer links = Post("/api/studio/plot/chapterlist",
                      {{"chapter_key", chapter_}, {"catalog_key", "2"}, {"page", "1"}, {"paginate", "10"}}, writer_);
  EXPECT_EQ(links.json["book_chapter_plot"]["data"].size(), 1u);
}

// Readers see a book begun here through the same library: its page at once, a chapter once published, and the planned
// count the studio keeps.
TEST_F(BookStudioTest, APublishedChapterBegunHereOpensToReaders) {
  const std::string reader = backend_->SeedAccount({});
  auto chapters = [&] { return Post("/api/bookchapterlist", {{"book_key", book_}}, reader).json["chapter"]; };
  EXPECT_EQ(chapters().size(), 0u);

  ASSERT_EQ(
      Err(Post(
          "/api/storechapter_V2",
          {{"book_key", book_}, {"chapter_key", chapter_}, {"chapter_title", "첫 화 ✨"}, {"content", "<p>안녕</p>"}},
          writer_)),
      result::kOk);
  ASSERT_EQ(Err(Post("/api/studio/inchapterno", {{"book_key", book_}, {"inchapterno", "12"}}, writer_)), result::kOk);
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
  Answer view = Post("/api/bookchapterview", {{"chapter_key", chapter_}}, reader);
  EXPECT_EQ(view.json["page"].value("content", ""), "<p>안녕</p>");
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
  int Get(const std::string& target) {
    auto result = client_->Get(target);
    return result ? result->status : 0;
  }
  Chapter NewChapter(const std::string& token) {
    Chapter c;
    c.bookKey = NewBook(token, "편집기 시험");
    c.chapterKey =
        Post("/api/emptychapter", {{"book_key", std::to_string(c.bookKey)}}, token).json.value("chapter_key", 0);
    return c;
  }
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
  const std::string userKey = std::to_string(backend_->FindAccount("편집기작가")->userKey);

  const std::string target = EditorTarget(writer, mine.chapterKey);
  ASSERT_EQ(
      target.rfind("/editor?user_key=" + userKey + "&chapter_key=" + std::to_string(mine.chapterKey) + "&ticket=", 0),
      0u)
      << target;
  EXPECT_EQ(TicketOf(target).size(), 32u) << "a random id, not a count";
  EXPECT_NE(EditorTarget(writer, mine.chapterKey), target) << "each address has a pass of its own";

  // Refusals leave the pass good for its own page.
  const struct {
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
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string target = EditorTarget(writer, c.chapterKey);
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
      const std::string text = std::string(k.name) + " 본문";
      Fault fault;
      fault.kind = k.kind;
      fault.status = k.status;
      fault.body = k.body;
      fault.times = 1;
      backend_->SetFault(path, fault);
      EXPECT_NE(
          Err(Post(path, {{"book_key", book}, {"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", text}},
                   writer)),
          result::kOk);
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
  std::thread save([&, port = backend_->port()] {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60);
    auto result = client.Post(
        path, {{"Authorization", "Bearer " + writer}},
        UrlEncodedForm::Encode({{"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", "붙잡힌 본문"}}),
        "application/x-www-form-urlencoded");
    if (result) heldErr = Json::parse(result->body, nullptr, false)["result"].value("err", -1);
  });
  while (backend_->HeldCount(path) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(stored(), "") << "not applied while held";
  EXPECT_EQ(Err(Post(path, {{"chapter_key", chapter}, {"chapter_title", "제목"}, {"content", "지나간 본문"}}, writer)),
            result::kOk)
      << "the fault held one request; the next one goes by";
  EXPECT_EQ(backend_->HeldCount(path), 1);
  backend_->ReleaseHeld(path);
  save.join();
  EXPECT_EQ(heldErr, result::kOk) << "answered as usual once released";
  EXPECT_EQ(stored(), "붙잡힌 본문") << "and applied then, after the one that went by";
  EXPECT_EQ(backend_->HeldCount(path), 0);
}

TEST_F(EditorRoutesTest, NoteAddressTakesOnlyItsOwnNumbers) {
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
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].name);
    if (steps[i].voteFirst) {
      // "getvote" shows no option keys: the reader tries keys until one is this vote's.
      int err = -1;
      for (int option = 901; option < 2000 && err != result::kOk; ++option)
        err = Err(Post("/api/vote", {{"chapter_key", key}, {"vote_list_key", std::to_string(option)}}, reader));
      ASSERT_EQ(err, result::kOk);
    }
    EXPECT_EQ(reg(titles[i], std::string("선택 ") + std::to_string(i)), steps[i].err);
    Json now = votes();
    ASSERT_EQ(now.size(), 2u) << "a replaced vote leaves no options of the old one";
    EXPECT_EQ(now[0].value("title", ""), steps[i].titleAfter);
  }
  EXPECT_EQ(votes()[0].value("vote_cnt", 0), 1) << "the answered vote keeps its count";
}

}  // namespace
}  // namespace backend
