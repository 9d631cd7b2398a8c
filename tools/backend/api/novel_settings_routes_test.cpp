// The routes of the novel creation wizard and the novel settings screen, on the one book library: each change is
// read back through the route the screen reads it with.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/book_http_fixture.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"

namespace backend {
namespace {

using Json = nlohmann::json;

class NovelSettingsRoutesTest : public SampleWriterStudioTest {
 protected:
  Json PaidStatus(const std::string& book) {
    Answer a = Post("/api/mybookpaidstatus_V1", {{"book_key", book}}, writer_);
    EXPECT_EQ(Err(a), result::kOk) << book;
    return a.json["book"];
  }
  Json Chapters(const std::string& book, const std::string& token) {
    Answer a = Post("/api/bookchapterlist", {{"book_key", book}}, token);
    EXPECT_EQ(Err(a), result::kOk) << book;
    return a.json["chapter"];
  }
  static int Finished(const Json& chapters) {
    int n = 0;
    for (const Json& c : chapters) n += c.value("finish_yn", 0) == 1;
    return n;
  }
};

// Each status the settings screen tells apart has a book of the sample writer, with the finished chapters it counts.
TEST_F(NovelSettingsRoutesTest, TheSampleBooksShowEveryPaidStatus) {
  struct Case {
    const char* book;
    int status;
    int weekchk;
    bool hasReason;
    bool hasDate;
    int paidChapter;
    int finished;
  };
  const Case cases[] = {
      {"3003", 0, 0, false, false, 10, 1},  // not applied, short of the target
      {"3007", 0, 0, false, false, 3, 3},   // not applied, target reached
      {"3008", 1, 0, false, true, 3, 3},    // under review
      {"3009", 2, 0, false, true, 3, 3},    // accepted
      {"3010", 3, 0, true, true, 3, 3},     // rejected, waiting
      {"3011", 3, 1, true, true, 3, 3},     // rejected, may apply again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    const Json paid = PaidStatus(c.book);
    EXPECT_EQ(paid.value("book_status", -1), c.status);
    EXPECT_EQ(paid.value("weekchk", -1), c.weekchk);
    EXPECT_EQ(!paid.value("status_reason", "").empty(), c.hasReason);
    EXPECT_EQ(!paid.value("status_dt", "").empty(), c.hasDate);
    EXPECT_EQ(paid.value("paid_chapter", -1), c.paidChapter);
    EXPECT_EQ(Finished(Chapters(c.book, writer_)), c.finished);
  }
}

// An application goes under review at once; a second one is refused while it is open, and so is one for a book
// accepted or rejected within its waiting week.
TEST_F(NovelSettingsRoutesTest, AnApplicationIsTakenOnceAndASecondIsRefused) {
  struct Case {
    const char* book;
    int firstErr;
    int statusAfter;
  };
  const Case cases[] = {
      {"3007", result::kOk, 1},
      {"3008", service::kAlreadyApplied, 1},
      {"3009", service::kAlreadyApplied, 2},
      {"3010", service::kAlreadyApplied, 3},
      {"3011", result::kOk, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    const Json before = PaidStatus(c.book);
    EXPECT_EQ(Err(Post("/api/mybookpaid", {{"book_key", c.book}}, writer_)), c.firstErr);
    const Json after = PaidStatus(c.book);
    EXPECT_EQ(after.value("book_status", -1), c.statusAfter);
    if (c.firstErr == result::kOk) {
      EXPECT_EQ(after.value("weekchk", -1), 0);
      EXPECT_EQ(after.value("status_reason", "?"), "");
      EXPECT_FALSE(after.value("status_dt", "").empty());
    } else {
      EXPECT_EQ(after, before);
    }
    EXPECT_EQ(Err(Post("/api/mybookpaid", {{"book_key", c.book}}, writer_)), service::kAlreadyApplied);
    // The older route reads the same record.
    EXPECT_EQ(Post("/api/mybookpaidstatus", {{"book_key", c.book}}, writer_).json["book"], after);
  }
}

// Only the writer's own books answer: another writer's book, an unknown one and a malformed key are refused, and
// the refused application changes nothing.
TEST_F(NovelSettingsRoutesTest, PaidRoutesRefuseBooksThatAreNotTheWriters) {
  const std::string other = backend_->SeedAccount({});
  struct Case {
    const char* bookKey;
    bool asOther;
    int err;
  };
  const Case cases[] = {
      {"3007", true, service::kNoSuchBook}, {"999999", false, service::kNoSuchBook}, {"0", false, result::kBadField},
      {"-3", false, result::kBadField},     {"3006abc", false, result::kBadField},   {"", false, result::kBadField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bookKey);
    const std::string& token = c.asOther ? other : writer_;
    for (const char* path : {"/api/mybookpaid", "/api/mybookpaidstatus_V1"}) {
      EXPECT_EQ(Err(Post(path, {{"book_key", c.bookKey}}, token)), c.err) << path;
    }
  }
  EXPECT_EQ(PaidStatus("3007").value("book_status", -1), 0);
}

// The writer's chapter list holds the chapter being written as the settings screen shows it; deleting its temporary
// version takes the row out, and a second read shows it gone. Readers never see it.
TEST_F(NovelSettingsRoutesTest, DeletingTheChapterInWritingTakesItOutOfTheList) {
  const std::string reader = backend_->SeedAccount({});
  const std::string book = BookNamed("여름 끝의 편지");
  const Json before = Chapters(book, writer_);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].value("finish_yn", -1), 0);
  EXPECT_EQ(before[0].value("chapter_title", ""), "1화. 쓰다 만 편지");
  EXPECT_TRUE(Chapters(book, reader).empty());
  const std::string chapter = std::to_string(before[0].value("chapter_key", 0));

  EXPECT_EQ(Err(Post("/api/deleteTemporaryChapter", {{"book_key", book}, {"chapter_key", chapter}}, writer_)),
            result::kOk);
  EXPECT_TRUE(Chapters(book, writer_).empty());
  // The chapter flow begins the same chapter afresh.
  Answer again = Post("/api/emptychapter", {{"book_key", book}}, writer_);
  EXPECT_EQ(std::to_string(again.json.value("chapter_key", 0)), chapter);
  EXPECT_EQ(again.json.value("finish_yn", -99), -1);
  EXPECT_EQ(again.json.value("content", "?"), "");
}

// A draft saved over a published chapter is all a delete takes: the row stays, finished, with what readers see.
TEST_F(NovelSettingsRoutesTest, DeletingADraftOfAPublishedChapterKeepsThePublishedText) {
  const std::string book = BookNamed("고양이 탐정 🐈");
  const std::string chapter = std::to_string(Chapters(book, writer_)[0].value("chapter_key", 0));
  auto deleteDraft = [&] {
    return Err(Post("/api/deleteTemporaryChapter", {{"book_key", book}, {"chapter_key", chapter}}, writer_));
  };
  // Nothing temporary yet: refused, and nothing changes.
  EXPECT_EQ(deleteDraft(), result::book::kNoDraft);
  ASSERT_EQ(
      Err(Post("/api/storetemporarychapter_V2",
               {{"chapter_key", chapter}, {"chapter_title", "고쳐 쓰는 중"}, {"content", "<p>초안</p>"}}, writer_)),
      result::kOk);
  EXPECT_EQ(deleteDraft(), result::kOk);
  const Json after = Chapters(book, writer_);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].value("finish_yn", -1), 1);
  EXPECT_EQ(after[0].value("chapter_title", ""), "1화. 우체국의 밤");
  Answer view = Post("/api/bookchapterview", {{"chapter_key", chapter}}, writer_);
  EXPECT_EQ(view.json["page"].value("content", ""), "<p>별빛 우체국은 자정에만 편지를 받는다.</p>");
  EXPECT_EQ(deleteDraft(), result::book::kNoDraft);
}

TEST_F(NovelSettingsRoutesTest, DeleteRefusesChaptersThatAreNotTheWritersOrNotInTheBook) {
  const std::string other = backend_->SeedAccount({});
  const std::string book = BookNamed("여름 끝의 편지");
  const std::string chapter = std::to_string(Chapters(book, writer_)[0].value("chapter_key", 0));
  struct Case {
    const char* name;
    std::string bookKey;
    std::string chapterKey;
    bool asOther;
    int err;
  };
  const Case cases[] = {
      {"another writer", book, chapter, true, result::book::kNoChapter},
      {"another book", BookNamed("고양이 탐정 🐈"), chapter, false, result::book::kNoChapter},
      {"unknown chapter", book, "999999", false, result::book::kNoChapter},
      {"no chapter key", book, "", false, result::kBadField},
      {"malformed book key", "3004x", chapter, false, result::kBadField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post("/api/deleteTemporaryChapter", {{"book_key", c.bookKey}, {"chapter_key", c.chapterKey}},
                       c.asOther ? other : writer_)),
              c.err);
  }
  EXPECT_EQ(Chapters(book, writer_).size(), 1u);
}

// Each single-field edit of the settings screen shows in the "bookpage" it reloads, and a refused one changes
// nothing.
TEST_F(NovelSettingsRoutesTest, EachSettingsEditShowsInTheReloadedBookPage) {
  const std::string book = BookNamed("푸른 달의 기사단 ⚔️");
  const std::string emoji100 = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "🌙";
    return s;
  }();
  struct Case {
    const char* path;
    FormFields fields;
    int err;
    const char* field;  // of the "bookpage" book, or "tag"
    Json shown;
  };
  const Case cases[] = {
      {"/api/bookintroedit",
       {{"intro", "기사단의 마지막 임무가 시작된다."}},
       result::kOk,
       "book_summary",
       "기사단의 마지막 임무가 시작된다."},
      {"/api/bookintroedit", {{"intro", emoji100}}, result::kOk, "book_summary", emoji100},
      {"/api/bookintroedit", {{"intro", emoji100 + "a"}}, result::kBadField, "book_summary", emoji100},
      {"/api/bookintroedit", {{"intro", std::string("\xff\xfe", 2)}}, result::kBadField, "book_summary", emoji100},
      {"/api/bookintroedit", {{"intro", ""}}, result::kOk, "book_summary", ""},
      {"/api/booknmedit", {{"book_nm", "새벽의 기사단"}}, result::kOk, "book_nm", "새벽의 기사단"},
      {"/api/booknmedit", {{"book_nm", "안개 도서관"}}, result::book::kBookNameTaken, "book_nm", "새벽의 기사단"},
      {"/api/bookimgedit",
       {{"img_url", "illust/cover/moon_forest.png"}},
       result::kOk,
       "illust_img_url",
       "illust/cover/moon_forest.png"},
      {"/api/booktagedit",
       {{"tag", R"([{"tag_genre_key":9,"genre_nm":"드라마"},{"tag_genre_key":2,"genre_nm":"판타지"}])"}},
       result::kOk,
       "tag",
       Json::array({"드라마", "판타지"})},
      {"/api/booktagedit",
       {{"tag", R"([{"tag_genre_key":99,"genre_nm":"없음"}])"}},
       result::kBadField,
       "tag",
       Json::array({"드라마", "판타지"})},
      {"/api/booktagedit", {{"tag", "[]"}}, result::kOk, "tag", Json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.fields[0].second.substr(0, 40));
    FormFields fields = c.fields;
    fields.emplace_back("book_key", book);
    EXPECT_EQ(Err(Post(c.path, fields, writer_)), c.err);
    const Json page = Post("/api/bookpage", {{"book_key", book}}, writer_).json;
    const std::string field = c.field;
    EXPECT_EQ(field == "tag" ? page["tag"] : page["book"][field], c.shown);
  }
  // Another writer's edit is refused.
  const std::string other = backend_->SeedAccount({});
  EXPECT_EQ(Err(Post("/api/bookintroedit", {{"book_key", book}, {"intro", "남의 소개"}}, other)),
            result::book::kNoBook);
}

// The wizard's lists: nine genres, the type-1 illustrations under "illust/" (the settings screen tells an offered
// cover by that part), and a name of the library taken for the duplicate check.
TEST_F(NovelSettingsRoutesTest, TheWizardsListsOfferWhatItsStepsTellApart) {
  const Json genres = Post("/api/genrelist", {}, writer_).json["genrelist"];
  EXPECT_EQ(genres.size(), 9u);
  for (const Json& g : genres) EXPECT_FALSE(g.value("genre_nm", "").empty());

  const Json illusts =
      Post("/api/illustlist", {{"ilust_type", "1"}, {"ilust_subtype", "0"}}, writer_).json["illustlist"];
  ASSERT_FALSE(illusts.empty());
  for (const Json& i : illusts) EXPECT_EQ(i.value("img_url", "").rfind("illust/", 0), 0u) << i.dump();

  EXPECT_EQ(Err(Post("/api/booknmcheck", {{"book_nm", "안개 도서관"}}, writer_)), result::book::kBookNameTaken);
  EXPECT_EQ(Err(Post("/api/booknmcheck", {{"book_nm", "아무도 쓰지 않은 제목"}}, writer_)), result::kOk);
  // An uploaded own cover is never taken for an offered one.
  Answer upload = Post("/api/imgstore", {{"type", "1"}, {"image", "PNG-BYTES"}}, writer_);
  EXPECT_EQ(Err(upload), result::kOk);
  EXPECT_EQ(upload.json.value("img_url", "").find("illust/"), std::string::npos);
}

// The wizard's world step lists the worlds the writer takes part in: one they made first, then the sample worlds,
// over more than one page of 20; all but one offer Character and Custom entries to the character step, and an
// entry of any of them links to a new book.
TEST_F(NovelSettingsRoutesTest, TheWorldStepListsTheWritersWorldsEachWithCharacters) {
  ASSERT_EQ(
      Err(Post("/api/worldadd", {{"title", "새로 만든 세계 🌱"}, {"content", "작은 세계"}, {"img_url", ""}}, writer_)),
      result::kOk);
  auto page = [&](const std::string& token, int n) {
    Answer a =
        Post("/api/worldauthlist",
             {{"original_type", "5"}, {"page", std::to_string(n)}, {"paginate", "20"}, {"block_status", "1"}}, token);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json["worldlist"];
  };
  const Json first = page(writer_, 1);
  ASSERT_EQ(first["data"].size(), 20u);
  EXPECT_EQ(first["data"][0].value("title", ""), "새로 만든 세계 🌱");
  EXPECT_EQ(first["data"][1].value("world_key", 0), 301);
  Json worlds = first["data"];
  const Json second = page(writer_, 2);
  for (const Json& w : second["data"]) worlds.push_back(w);
  EXPECT_GE(worlds.size(), 23u);
  EXPECT_TRUE(page(writer_, 3)["data"].empty());

  // 302 is the sample world of one category, which the picker opens at once.
  constexpr int kOneCategoryWorld = 302;
  for (size_t i = 1; i < worlds.size(); ++i) {
    const std::string world = std::to_string(worlds[i].value("world_key", 0));
    SCOPED_TRACE(world);
    if (worlds[i].value("world_key", 0) == kOneCategoryWorld) continue;
    EXPECT_FALSE(worlds[i].value("title", "").empty());
    EXPECT_EQ(worlds[i].value("block_type", -1), 0);
    Answer categories = Post("/api/studio/plot/worlditemlist",
                             {{"world_key", world}, {"list_catalog_key", "2,0"}, {"detail_catalog_key", "2"}}, writer_);
    std::vector<int> kinds;
    for (const Json& c : categories.json["worldlist"]) {
      Answer entries = Post("/api/studio/plot/list",
                            {{"world_list_key", std::to_string(c.value("world_list_key", 0))},
                             {"searchtitle", ""},
                             {"page", "1"},
                             {"paginate", "100"}},
                            writer_);
      EXPECT_FALSE(entries.json["character"]["data"].empty());
      kinds.push_back(entries.json.value("catalog_key", -1));
    }
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 2), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 0), kinds.end());
  }

  // A new book in the last world links one of its characters.
  const Json last = worlds.back();
  const int worldKey = last.value("world_key", 0);
  Answer book = Post("/api/bookinsert",
                     {{"world_key", std::to_string(worldKey)},
                      {"book_type", "1"},
                      {"book_nm", "새벽 기차의 손님"},
                      {"book_one_intro", "book_one_intro 새벽"},
                      {"book_summary", "새벽에만 오는 손님들"},
                      {"illust_img_url", "illust/cover/red_sky.png"},
                      {"link_url", ""},
                      {"tag", "[]"},
                      {"adult_type", "0"}},
                     writer_);
  ASSERT_EQ(Err(book), result::kOk);
  const std::string bookKey = std::to_string(book.json.value("book_key", 0));
  const int detailKey = 93000 + (worldKey - 300) * 10;
  const Json plot = Json::array({{{"book_plot_key", 0},
                                  {"chapter_plot_key", 0},
                                  {"chapter_key", 0},
                                  {"user_key", 0},
                                  {"world_key", worldKey},
                                  {"world_list_key", worldKey * 10 + 1},
                                  {"catalog_key", 2},
                                  {"world_list_detail_key", detailKey},
                                  {"title", "수호자"},
                                  {"intro", nullptr},
                                  {"content", nullptr},
                                  {"img_url", ""},
                                  {"sort", 1}}});
  Answer linked = Post("/api/studio/plot/bookinsert", {{"book_key", bookKey}, {"plot", plot.dump()}}, writer_);
  ASSERT_EQ(Err(linked), result::kOk);
  ASSERT_EQ(linked.json["data"].size(), 1u);
  EXPECT_GT(linked.json["data"][0].value("book_plot_key", 0), 0);
  Answer count = Post("/api/studio/plot/bookplotcnt", {{"book_key", bookKey}, {"catalog_key", "2"}}, writer_);
  EXPECT_EQ(count.json.value("book_plot_cnt", -1), 1);
  const Json shown = Post("/api/bookpage", {{"book_key", bookKey}}, writer_).json["book"];
  EXPECT_EQ(shown.value("book_summary", ""), "새벽에만 오는 손님들");
  EXPECT_EQ(shown.value("world_key", 0), worldKey);
}

// Any writer, a With writer too, has worlds to write in; a guest takes part in none.
TEST_F(NovelSettingsRoutesTest, EveryWriterHasWorldsToWriteInAndAGuestNone) {
  Account with;
  with.writerType = 2;
  const std::string withWriter = backend_->SeedAccount(with);
  const FormFields ask = {{"original_type", "5"}, {"page", "1"}, {"paginate", "20"}, {"block_status", "1"}};
  EXPECT_EQ(Post("/api/worldauthlist", ask, withWriter).json["worldlist"]["data"].size(), 20u);
  Answer guest = Post("/api/worldlist", ask, std::nullopt);
  EXPECT_EQ(Err(guest), result::kOk);
  EXPECT_TRUE(guest.json["worldlist"]["data"].empty());
}

// An outside-link novel leads only to an http(s) page of a listed site: the host is the domain or lies under it, in
// any case; the domain in another part of the address, or as the start of another host, does not count.
TEST_F(NovelSettingsRoutesTest, ANovelLinksOnlyToAListedSite) {
  struct Case {
    const char* link;
    int err;
  };
  const Case cases[] = {
      {"https://blog.naver.com/byeol", result::kOk},
      {"http://m.blog.naver.com/byeol?x=1", result::kOk},
      {"HTTPS://WWW.YOUTUBE.COM/watch", result::kOk},
      {"https://youtube.com:443/x", result::kOk},
      {"https://youtube.com.evil.example/x", result::kBadField},
      {"https://notyoutube.com/x", result::kBadField},
      {"https://evil.example/?to=youtube.com", result::kBadField},
      {"https://blog.naver.com@evil.example/", result::kBadField},
      {"javascript:alert(1)//youtube.com", result::kBadField},
      {"ftp://youtube.com/x", result::kBadField},
      {"youtube.com", result::kBadField},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string name = "밖으로 가는 이야기 " + std::to_string(++n);
    Answer a = Post("/api/bookinsert",
                    {{"world_key", "301"},
                     {"book_type", "1"},
                     {"book_nm", name},
                     {"link_url", c.link},
                     {"tag", "[]"},
                     {"adult_type", "0"}},
                    writer_);
    ASSERT_EQ(Err(a), c.err);
    if (c.err != result::kOk) continue;
    const Json page = Post("/api/bookpage", {{"book_key", std::to_string(a.json.value("book_key", 0))}}, writer_).json;
    EXPECT_EQ(page["book"].value("link_url", ""), c.link);
  }
}

// A cover is a picture of the content storage: a path of the writer's device, another address or a way out of the
// storage is refused, and the book keeps the cover it had.
TEST_F(NovelSettingsRoutesTest, ACoverEditTakesOnlyAPictureOfTheStorage) {
  const std::string book = BookNamed("시간을 파는 상점");
  struct Case {
    const char* image;
    int err;
    const char* shown;
  };
  const Case cases[] = {
      {"upload/1/7.png", result::kOk, "upload/1/7.png"},
      {"/data/user/0/gallery/cover.png", result::kBadField, "upload/1/7.png"},
      {"file:///sdcard/cover.png", result::kBadField, "upload/1/7.png"},
      {"https://evil.example/cover.png", result::kBadField, "upload/1/7.png"},
      {"illust/../../settings.json", result::kBadField, "upload/1/7.png"},
      {"", result::kBadField, "upload/1/7.png"},
      {"illust/cover/red_sky.png", result::kOk, "illust/cover/red_sky.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    EXPECT_EQ(Err(Post("/api/bookimgedit", {{"book_key", book}, {"img_url", c.image}}, writer_)), c.err);
    EXPECT_EQ(Post("/api/bookpage", {{"book_key", book}}, writer_).json["book"].value("illust_img_url", ""), c.shown);
  }
}

}  // namespace
}  // namespace backend
