// The book lists of a world, of a genre and of the writer's own books read the one library: a book made shows in
// each on the next read, each pages past 30 with its restricted book marked, and every book any of them names opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/api/book_http_fixture.h"
#include "backend/api/sample_writer.h"
#include "backend/pages/web_pages.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr int kWriterWorld = sample_writer::kWorldKey;
constexpr int kWriterGenre = sample_writer::kGenreKey;
// The one book the lists are expected to mark with a non-zero block_type.
constexpr int kRestrictedBook = 3029;

class BookLibraryListsTest : public SampleWriterStudioTest {
 protected:
  // One list request: fields holds what is particular to the route, Page() adds the paging, and
  // signedIn decides whether the writer's token is sent.
  struct List {
    const char* name;
    std::string path;
    FormFields fields;
    bool signedIn;
  };
  // block_status "0" keeps the restricted book in the writer's lists; the paging test counts on
  // finding it once in every list here.
  static std::vector<List> Lists() {
    return {
        {"the world's", "/api/worldpagehome/booklist", {{"world_key", std::to_string(kWriterWorld)}}, true},
        {"the genre's, signed out", "/api/maintaglist", {{"tagkey", std::to_string(kWriterGenre)}}, false},
        {"the writer's main books", "/api/mybooklist1", {{"block_status", "0"}}, true},
        {"the writer's books in writing", "/api/mybookwritinglist", {{"block_status", "0"}}, true},
    };
  }
  // Works on a copy of the fields, so one List can be read page after page. An object reply
  // without a booklist yields null, which counts as empty.
  Json Page(const List& list, int page, int paginate = 30) {
    FormFields fields = list.fields;
    fields.emplace_back("page", std::to_string(page));
    fields.emplace_back("paginate", std::to_string(paginate));
    Answer a = list.signedIn ? Post(list.path, fields, writer_) : Post(list.path, fields, std::nullopt);
    EXPECT_EQ(Err(a), result::kOk) << list.path;
    return a.json["booklist"]["data"];
  }
  // Hides the base fixture's two-argument Keys inside this class. Order and length are kept, and a
  // record without a book_key shows up as 0.
  static std::vector<int> Keys(const Json& books) {
    std::vector<int> keys;
    for (const Json& b : books) keys.push_back(b.value("book_key", 0));
    return keys;
  }
  static bool HasHangul(const std::string& text) {
    // Hangul syllables are U+AC00..U+D7A3: three bytes from 0xEA 0xB0 0x80 to 0xED 0x9E 0xA3.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
      // The cast is needed because plain char may be signed, and a negative value would never
      // reach 0xEA. Only the lead byte is compared: "별" is EB B3 84, so its first byte answers
      // true. Continuation bytes stop at 0xBF and cannot match.
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0xEA && c <= 0xED) return true;
    }
    return false;
  }
};

TEST_F(BookLibraryListsTest, EachListPagesPastThirtyWithItsRestrictedBookMarkedInKorean) {
  for (const List& list : Lists()) {
    SCOPED_TRACE(list.name);
    const Json first = Page(list, 1);
    const Json second = Page(list, 2);
    // A full first page and a non-empty second one together prove that the list holds more than 30
    // books.
    ASSERT_EQ(first.size(), 30u);
    ASSERT_GE(second.size(), 1u);
    EXPECT_TRUE(Page(list, 3).empty() || first.size() + second.size() > 60);
    std::vector<int> keys = Keys(first);
    for (int key : Keys(second)) keys.push_back(key);
    // The set drops repeats, so the sizes differ as soon as a key occurs twice: 9, 7, 7 gives 2
    // against 3.
    EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size()) << "no book on two pages";
    // Reading backwards must give rising keys: 9, 7, 4 is read as 4, 7, 9 and passes. This takes a
    // higher key to mean a newer book.
    EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << "newest first";
    int restricted = 0;
    for (const Json* page : {&first, &second})
      for (const Json& b : *page) {
        SCOPED_TRACE(b.value("book_key", 0));
        EXPECT_TRUE(HasHangul(b.value("book_nm", ""))) << b.value("book_nm", "");
        EXPECT_FALSE(b.value("nick_nm", "").empty());
        if (b.value("block_type", 0) != 0) {
          ++restricted;
          EXPECT_EQ(b.value("book_key", 0), kRestrictedBook);
        }
      }
    // Counted over both pages, so the test fails when the marked book is missing as well as when
    // it is repeated.
    EXPECT_EQ(restricted, 1);
  }
}

TEST_F(BookLibraryListsTest, TheWritersListsLeaveTheRestrictedBookOutWhenAsked) {
  for (const char* path : {"/api/mybooklist1", "/api/mybookwritinglist"}) {
    SCOPED_TRACE(path);
    const Json books =
        Post(path, {{"page", "1"}, {"paginate", "100"}, {"block_status", "1"}}, writer_).json["booklist"]["data"];
    // The whole list has to fit in the one page of 100 for this count to hold. The size alone
    // would not tell which book was left out, hence the key check below.
    EXPECT_EQ(books.size(), static_cast<size_t>(sample_writer::kBooks - 1));
    const std::vector<int> keys = Keys(books);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), kRestrictedBook), 0);
  }
}

TEST_F(BookLibraryListsTest, ANovelMadeByTheWriterShowsFirstInEveryListOnTheNextRead) {
  // The book carries a world and a genre so that the world's and the genre's lists can show it,
  // not just the writer's own. The emoji takes four bytes in UTF-8, so the name also checks that
  // such text survives the form encoding and the reply.
  const Answer made = Post("/api/bookinsert",
                           {{"book_nm", "새로 쓴 별의 노래 🌟"},
                            {"book_type", "1"},
                            {"world_key", std::to_string(kWriterWorld)},
                            {"adult_type", "0"},
                            {"tag", R"([{"tag_genre_key":2,"genre_nm":"판타지"}])"}},
                           writer_);
  ASSERT_EQ(Err(made), result::kOk);
  const int key = made.json.value("book_key", 0);
  // Zero is the default for a missing key on both sides of the comparison below, so it must be
  // ruled out first.
  ASSERT_GT(key, 0);
  for (const List& list : Lists()) {
    SCOPED_TRACE(list.name);
    const Json first = Page(list, 1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].value("book_key", 0), key);
    EXPECT_EQ(first[0].value("book_nm", ""), "새로 쓴 별의 노래 🌟");
  }
  EXPECT_EQ(Err(Post("/api/bookpage", {{"book_key", std::to_string(key)}}, writer_)), result::kOk);
  // Another world and genre do not list it.
  const List otherWorld{"world 1001", "/api/worldpagehome/booklist", {{"world_key", "1001"}}, true};
  const List otherGenre{"romance", "/api/maintaglist", {{"tagkey", "1"}}, false};
  for (const List& list : {otherWorld, otherGenre}) {
    SCOPED_TRACE(list.name);
    // Asks for 100 books so that a wrongly listed one is not missed behind a short first page.
    const std::vector<int> keys = Keys(Page(list, 1, 100));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0);
  }
}

TEST_F(BookLibraryListsTest, EveryBookTheListsNameOpensItsPage) {
  std::vector<List> lists = Lists();
  for (int world : {kWriterWorld, 1001, 2801})
    lists.push_back({"a world", "/api/worldpagehome/booklist", {{"world_key", std::to_string(world)}}, true});
  for (int genre = 1; genre <= 9; ++genre)
    lists.push_back({"a genre", "/api/maintaglist", {{"tagkey", std::to_string(genre)}}, false});
  // A book named by several lists is opened once.
  std::set<int> named;
  for (const List& list : lists)
    for (int key : Keys(Page(list, 1, 100))) named.insert(key);
  // Keeps the loop below from passing on empty or nearly empty lists.
  ASSERT_GT(named.size(), 40u);
  for (int key : named) {
    SCOPED_TRACE(key);
    const Answer page = Post("/api/bookpage", {{"book_key", std::to_string(key)}}, writer_);
    EXPECT_EQ(Err(page), result::kOk);
    EXPECT_EQ(page.json["book"].value("book_key", 0), key);
  }
}

// The Kakao sample reader's worlds (its own, 2801, and those its workroom lists) show the widget that opens the
// world's novel list: the first home page holds the table's novel-list widget (id 3, action type 3), or the world has
// no page records and shows the default page, which holds it too.
TEST_F(BookLibraryListsTest, TheKakaoReadersWorldHasTheNovelListWidget) {
  std::optional<WebPages::Provider> kakao = WebPages::FindProvider("kakao");
  ASSERT_TRUE(kakao.has_value());
  // The reader signs up through the Kakao page as the driver's scripts do, then signs in.
  ASSERT_EQ(Err(Post("/api/register4",
                     {{"snsauth", kVerifyKey},
                      {"snstype", "1"},
                      {"snsid", WebPages::SampleSnsId(*kakao)},
                      {"accessToken", "카카오-토큰"},
                      {"nicknm", "카카오독자"},
                      {"birth", "2000-01-01"},
                      {"marketing_agree", "0"},
                      {"ctype", "0"}},
                     std::nullopt)),
            result::kOk);
  const Answer login =
      Post("/api/login2",
           {{"snstype", "1"}, {"snsid", WebPages::SampleSnsId(*kakao)}, {"ctype", "0"}, {"snsauth", kVerifyKey}},
           std::nullopt);
  ASSERT_EQ(Err(login), result::kOk);
  const std::string reader = login.json.value("access_token", "");
  const Json worlds = Post("/api/myworldmakelist", {{"page", "1"}, {"paginate", "20"}, {"block_status", "0"}}, reader)
                          .json["worldlist"]["data"];
  // Starting with 2801 means the loop checks at least one world even if the workroom list is
  // empty.
  std::vector<int> keys = {2801};
  for (const Json& w : worlds) keys.push_back(w.value("world_key", 0));
  for (int world : keys) {
    SCOPED_TRACE(world);
    const Answer pages = Post("/api/worldbgpage/list", {{"world_key", std::to_string(world)}}, reader);
    ASSERT_EQ(Err(pages), result::kOk);
    const Json& data = pages.json["worldgbpage"]["data"];
    if (data.empty()) continue;  // the default page
    // position_info is a string that itself holds JSON, hence the second parse. Bad text gives a
    // discarded value, which fails the next check instead of throwing.
    const Json layout = Json::parse(data[0].value("position_info", ""), nullptr, false);
    ASSERT_TRUE(layout.is_object());
    const Json& widgets = layout["widgets"];
    // One match is enough: {"widgets":[{"tableId":1},{"tableId":3}]} passes. A widget without a
    // tableId counts as 0.
    EXPECT_TRUE(std::any_of(widgets.begin(), widgets.end(), [](const Json& w) { return w.value("tableId", 0) == 3; }))
        << layout.dump();
  }
}

}  // namespace
}  // namespace backend
