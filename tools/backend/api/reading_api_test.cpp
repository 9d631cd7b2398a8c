// The reading and studio routes of the loopback backend, spoken to over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/fault.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Handed to the backend as its snsauth option in SetUp, which is its one use in these tests.
constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

// One reply as the tests see it. When no HTTP response arrived, status stays 0 and json stays
// null; when the body was not JSON, json holds the parser's discarded value.
struct Answer {
  int status = 0;
  Json json;
  // Takes the code from a nested "result" object if there is one, else from the top level of the
  // reply. A reply without a code gives -999, so it can't pass for a 0. The reply must be a JSON
  // object: value() throws on a null or discarded one, so a test of a lost reply looks at status
  // instead.
  int err() const {
    if (json.contains("result") && json["result"].is_object()) return json["result"].value("err", -999);
    return json.value("err", -999);
  }
};

// googletest builds a new fixture for each test, so coins, likes, read marks and bookmarks left by
// one test are not there in the next. Within one test they add up, and several tests depend on the
// order of their calls.
class ReadingApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    // Start comes before the client is built, because the client needs the port of the running
    // backend.
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Five seconds without data ends a request with an empty result, so a reply that never comes
    // fails an expectation instead of hanging the run.
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // The client goes before the backend stops, so the test holds no connection to a server that
    // is shutting down.
    client_.reset();
    backend_->Stop();
  }

  // Posts a form to a path given without its "/api/" prefix. An authorization of nullopt sends no
  // header, which is a different case from an empty token such as "Bearer ". An empty requestId
  // likewise sends no X-Request-Id.
  Answer Post(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization,
              const std::string& requestId = "") {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    if (!requestId.empty()) headers.emplace("X-Request-Id", requestId);
    auto res = client_->Post(("/api/" + path).c_str(), headers, UrlEncodedForm::Encode(fields),
                             "application/x-www-form-urlencoded");
    Answer a;
    // No response at all: the caller gets status 0, which the lost-answer test expects.
    if (!res) return a;
    a.status = res->status;
    // With exceptions turned off, a body that is not JSON gives a discarded value, so status can
    // still be checked.
    a.json = Json::parse(res->body, nullptr, false);
    return a;
  }

  // Puts an account straight into the backend and returns its bare access token; callers add
  // "Bearer " themselves. Tests later find the account by this nickname, so each nickname is used
  // once within a test.
  std::string Seed(const std::string& nickname, int coins) {
    Account account;
    account.nickname = nickname;
    account.coins = coins;
    return backend_->SeedAccount(account);
  }

  // Declared before the client, so that the client is also destroyed first should TearDown not
  // have reset it.
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ReadingApiTest, SignedInRoutesTurnAwayMissingEmptyAndUnknownTokens) {
  const std::vector<std::string> paths = {"bookpage",
                                          "bookchapterlist",
                                          "bookchapterview",
                                          "bookchapterreadadd",
                                          "mybookfavoriteadd",
                                          "mybookfavoritedelete",
                                          "mybookrecommendtag",
                                          "getchapterviewurl",
                                          "getglchapterviewurl",
                                          "book/chapterpay",
                                          "book/comment/store",
                                          "book/comment/delete",
                                          "book/comment/list",
                                          "book/comment/likeclick",
                                          "book/comment2/list",
                                          "book/comment2/store",
                                          "book/comment2/delete",
                                          "book/comment2/likeclick",
                                          "studio/plot/worlditemlist",
                                          "studio/plot/list",
                                          "studio/plot/booklist",
                                          "studio/plot/bookinsert",
                                          "studio/plot/bookplotcnt",
                                          "studio/plot/bookdelete",
                                          "studio/plot/chapterlist",
                                          "studio/plot/chapterinsert",
                                          "studio/plot/chapterdelete",
                                          "studio/booksteplist",
                                          "studio/bookstepadd",
                                          "studio/inchapterno",
                                          "studio/characterlikeadd",
                                          "studio/chapterratedadd",
                                          "studio/chapterratedchk",
                                          "studio/survey/list",
                                          "studio/survey/chapteradd",
                                          "studio/whisper/send",
                                          "illustlist"};
  // The three ways to be without a sign-in: no header, a header with an empty token, and a
  // well-formed token that belongs to no account.
  const std::vector<std::optional<std::string>> badTokens = {std::nullopt, "Bearer ",
                                                             "Bearer 0000000000000000000000000000000000000000"};
  for (const std::string& path : paths) {
    for (const auto& auth : badTokens) {
      SCOPED_TRACE(path + " with " + auth.value_or("no header"));
      // Every path gets the same two keys, though some need more: a comment store without content
      // would otherwise be a bad field. A 401 here therefore also shows that the token is checked
      // before the fields.
      EXPECT_EQ(Post(path, {{"chapter_key", "5001"}, {"book_key", "1001"}}, auth).status, 401);
    }
  }
}

// What the viewer sends for a guest without a sign-in check of its own: answered with a result code, never 401,
// so that the app does not restart. A token of no account is still a lost sign-in.
TEST_F(ReadingApiTest, AGuestsLikeVoteAndBookmarkAreRefusedWithACode) {
  // err is the code a guest gets. The requests that would store something expect kSignInNeeded,
  // and the two that just read expect kOk.
  struct Case {
    std::string path;
    FormFields fields;
    int err;
  };
  const std::vector<Case> cases = {
      {"bookchapterlikeadd", {{"chapter_key", "5001"}}, result::kSignInNeeded},
      {"bookchapterlikedel", {{"chapter_key", "5001"}}, result::kSignInNeeded},
      {"vote", {{"chapter_key", "5003"}, {"vote_list_key", "1"}}, result::kSignInNeeded},
      {"mybookmarkadd", {{"chapter_key", "5001"}, {"pos_y", "120"}}, result::kSignInNeeded},
      {"mybookmarkdelete", {{"bookmark_key", "70001"}}, result::kSignInNeeded},
      {"studio/chapterratedlist", {{"chapter_key", "5001"}}, result::kOk},
      {"genrelist", {}, result::kOk},
  };
  // A bare "Bearer" without the blank counts as a guest too, along with no header and an empty
  // token.
  const std::vector<std::optional<std::string>> guests = {std::nullopt, "Bearer ", "Bearer"};
  for (const Case& c : cases) {
    for (const auto& auth : guests) {
      SCOPED_TRACE(c.path + " with " + auth.value_or("no header"));
      Answer a = Post(c.path, c.fields, auth);
      EXPECT_EQ(a.status, 200);
      EXPECT_EQ(a.err(), c.err);
    }
    SCOPED_TRACE(c.path + " with a lost sign-in");
    // An unknown token gives 401 even on the routes that serve guests, so a lost sign-in is not
    // quietly taken for a guest.
    EXPECT_EQ(Post(c.path, c.fields, "Bearer 0000000000000000000000000000000000000000").status, 401);
  }
  // The average comes as text, not as a number. The default "" makes a missing field fail the
  // comparison.
  EXPECT_EQ(Post("studio/chapterratedlist", {{"chapter_key", "5001"}}, std::nullopt)
                .json["chapter_rated"]
                .value("avg_rated", ""),
            "4.5");
}

// The viewer's reply carries the reader's bookmark in the chapter, and what else they left there shows on the
// next read.
TEST_F(ReadingApiTest, ASecondReadShowsTheBookmarkAndTheAnswers) {
  const std::string token = "Bearer " + Seed("다시읽는독자", 0);
  // Asks the server anew on each call, so every use shows the state at that moment. It returns the
  // JSON alone, without the HTTP status.
  auto chapter = [&] { return Post("getchapterviewurl", {{"chapter_key", "5002"}, {"device", "2"}}, token).json; };
  // The defaults here are values the server should not send, -1 and "-", so a missing field can't
  // be mistaken for "no bookmark", which is key 0 and an empty property.
  EXPECT_EQ(chapter()["chapter"].value("bookmark_key", -1), 0);
  EXPECT_EQ(chapter()["chapter"].value("bookmark_property", "-"), "");
  const int mark =
      Post("mybookmarkadd", {{"chapter_key", "5002"}, {"pos_y", "730"}}, token).json.value("bookmark_key", 0);
  // An assertion rather than an expectation, because the key is compared and then used for the
  // delete further down.
  ASSERT_GT(mark, 0);
  ASSERT_EQ(Post("bookchapterlikeadd", {{"chapter_key", "5002"}}, token).err(), 0);
  ASSERT_EQ(Post("studio/survey/chapteradd", {{"chapter_key", "5002"}, {"survey_list_key", "21"}}, token).err(), 0);
  ASSERT_EQ(Post("studio/chapterratedadd", {{"chapter_key", "5002"}, {"rated", "4"}}, token).err(), 0);
  const Json again = chapter();
  EXPECT_EQ(again["chapter"].value("bookmark_key", 0), mark);
  // The property is JSON text inside a JSON string. Parsing it before comparing leaves spacing out
  // of the test, while the position must still be the string "730" as it was posted.
  EXPECT_EQ(Json::parse(again["chapter"].value("bookmark_property", "")), Json({{"pos_y", "730"}}));
  EXPECT_EQ(again["chapter"].value("like_chk", 0), 1);
  EXPECT_EQ(Post("studio/chapterratedchk", {{"chapter_key", "5002"}}, token).json.value("chapter_rated_chk", 0), 4);
  // The page counts the answered question.
  const std::string url = again.value("chapter_url", "");
  // The address is absolute but the client is already bound to the host, so everything before
  // "/viewer/" is cut off.
  auto page = client_->Get(url.substr(url.find("/viewer/")));
  ASSERT_TRUE(page);
  // The page carries its data as JSON escaped for HTML, so the quotes around the name are searched
  // for as &quot;.
  EXPECT_NE(page->body.find("&quot;answered&quot;:1"), std::string::npos);
  // Another reader has none of it.
  const std::string other = "Bearer " + Seed("처음읽는독자", 0);
  // The same chapter read by a second account: bookmark and like belong to a reader, not to the
  // chapter.
  const Json fresh = Post("getchapterviewurl", {{"chapter_key", "5002"}, {"device", "2"}}, other).json;
  EXPECT_EQ(fresh["chapter"].value("bookmark_key", -1), 0);
  EXPECT_EQ(fresh["chapter"].value("like_chk", -1), 0);
  // A bookmark is deleted by its own key, not by its chapter. The chapter then reports key 0
  // again, as before the first mark.
  ASSERT_EQ(Post("mybookmarkdelete", {{"bookmark_key", std::to_string(mark)}}, token).err(), 0);
  EXPECT_EQ(chapter()["chapter"].value("bookmark_key", -1), 0);
}

// The writer's read figures: each reader once per chapter, and only chapters the reader could open.
TEST_F(ReadingApiTest, AReadAddsToTheChaptersReadsOncePerReader) {
  // Reads the book's total through the guest page, so that looking at the figure needs no account.
  // The checks below also hold this request to adding nothing itself.
  const auto bookReads = [&] {
    return Post("bookpagenauth", {{"book_key", "1001"}}, std::nullopt).json["book"].value("read_cnt", -1);
  };
  // The sample book may come with reads of its own, so the cases count up from whatever it starts
  // with.
  const int before = bookReads();
  ASSERT_GE(before, 0);
  const std::string first = "Bearer " + Seed("통계독자하나", 0);
  const std::string second = "Bearer " + Seed("통계독자둘", 0);
  struct Case {
    const char* name;
    std::string path;
    std::optional<std::string> token;
    const char* chapter;
    int added;
  };
  // The order matters, since all the cases share one backend: "the same reader again" adds nothing
  // just because the case before it has already counted that reader. The total moves from before
  // to +1, +1, +2, +3, +3 and +3.
  const Case cases[] = {
      {"a first read", "bookchapterreadadd", first, "5001", 1},
      {"the same reader again", "bookchapterreadadd", first, "5001", 0},
      {"another reader", "bookchapterreadadd", second, "5001", 1},
      {"the first reader's next chapter", "bookchapterreadadd", first, "5002", 1},
      {"a paid chapter not bought", "bookchapterreadadd", first, "5004", 0},
      {"a guest", "bookchapterreadadd_nauth", std::nullopt, "5001", 0},
  };
  int expected = before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A read that is not counted is still answered with kOk, both for the unbought chapter and for
    // the guest. The figure is what tells the cases apart.
    ASSERT_EQ(Post(c.path, {{"chapter_key", c.chapter}}, c.token).err(), result::kOk);
    expected += c.added;
    EXPECT_EQ(bookReads(), expected);
  }
}

TEST_F(ReadingApiTest, GuestPathsAnswerWithoutAToken) {
  struct Case {
    std::string path;
    FormFields fields;
  };
  // Each of these is a guest path and is sent without an Authorization header. The keys name
  // seeded samples, so an unknown key can't be the reason for a failure.
  const std::vector<Case> cases = {
      {"bookpagenauth", {{"book_key", "1001"}}},
      {"bookchapterlistnauth", {{"book_key", "1001"}}},
      {"bookchapterreadadd_nauth", {{"chapter_key", "5001"}}},
      {"book/comment/listnauth",
       {{"chapter_key", "5001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}, {"comment_key", "0"}}},
      {"book/comment2/listnauth", {{"comment_key", "7001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}}},
      {"getfreechapterviewurl", {{"chapter_key", "5001"}, {"device", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Answer a = Post(c.path, c.fields, std::nullopt);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.err(), result::kOk);
  }
}

TEST_F(ReadingApiTest, MalformedFieldsGetTheBadFieldCode) {
  const std::string token = "Bearer " + Seed("검사하는독자", 100);
  // Joins two field lists. base is taken by value, so the caller's list is left as it was.
  auto with = [](FormFields base, const FormFields& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  struct Case {
    const char* name;
    std::string path;
    FormFields fields;
  };
  // Many values sit just outside what is accepted: page sizes 0 and 101, page 0, stars 0 and 6,
  // stage 5, -1 planned chapters. Key lists are strict as well: an empty entry, a trailing comma
  // or a blank refuses the whole list.
  const std::vector<Case> cases = {
      {"book key not a number", "bookpage", {{"book_key", "천일"}}},
      {"empty comment", "book/comment/store", {{"chapter_key", "5001"}, {"content", ""}}},
      {"blank comment", "book/comment/store", {{"chapter_key", "5001"}, {"content", " \n\t"}}},
      {"comment not UTF-8", "book/comment/store", {{"chapter_key", "5001"}, {"content", "\xff\xfe"}}},
      {"page size 0", "book/comment/list", {{"chapter_key", "5001"}, {"page", "1"}, {"paginate", "0"}}},
      {"page size 101", "book/comment2/list", {{"comment_key", "7001"}, {"page", "1"}, {"paginate", "101"}}},
      {"page 0", "studio/plot/list", {{"world_list_key", "3011"}, {"page", "0"}, {"paginate", "10"}}},
      {"plot not JSON", "studio/plot/bookinsert", {{"book_key", "1001"}, {"plot", "[{"}}},
      {"plot not an array", "studio/plot/bookinsert", {{"book_key", "1001"}, {"plot", R"({"title":"a"})"}}},
      {"plot of numbers",
       "studio/plot/chapterinsert",
       {{"chapter_key", "5001"}, {"catalog_key", "2"}, {"plot", "[1]"}}},
      {"keys with an empty one", "studio/plot/bookdelete", {{"book_key", "1001"}, {"book_plot_key", "1,,2"}}},
      {"keys with a trailing comma",
       "studio/plot/chapterdelete",
       {{"chapter_key", "5001"}, {"chapter_plot_key", "1,"}}},
      {"keys with a blank", "studio/plot/bookdelete", {{"book_key", "1001"}, {"book_plot_key", "1, 2"}}},
      {"catalog keys with a blank",
       "studio/plot/worlditemlist",
       {{"world_key", "301"}, {"list_catalog_key", "2, 3"}, {"detail_catalog_key", "2"}}},
      {"six stars", "studio/chapterratedadd", {{"chapter_key", "5001"}, {"rated", "6"}}},
      {"no stars", "studio/chapterratedadd", {{"chapter_key", "5001"}, {"rated", "0"}}},
      {"story stage past the last", "studio/bookstepadd", {{"chapter_key", "5001"}, {"booksteps", "5"}}},
      {"negative planned chapters", "studio/inchapterno", {{"book_key", "1001"}, {"inchapterno", "-1"}}},
      {"unknown survey", "studio/survey/list", {{"survey_key", "4"}, {"chapter_key", "5001"}}},
      {"unknown survey choice", "studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "99"}}},
      {"empty whisper", "studio/whisper/send", {{"chapter_key", "5001"}, {"content", ""}}},
      {"unknown illustration set", "illustlist", {{"ilust_type", "3"}, {"ilust_subtype", "0"}}},
      {"studio list page size", "studio/plot/booklist",
       with({{"book_key", "1001"}, {"catalog_key", "2"}}, {{"paginate", "1000"}, {"page", "1"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = Post(c.path, c.fields, token);
    // A bad field is reported inside an ordinary reply, so HTTP stays 200 and the result code
    // alone carries the refusal. The token is valid, so no case stops at a 401.
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.err(), result::kBadField);
  }
}

TEST_F(ReadingApiTest, BuyingAChapterWithoutEnoughCoinsChargesNothing) {
  // The chapter costs 5 coins, as the pay test below shows with 12 going to 7, so this reader is
  // one coin short.
  const std::string token = "Bearer " + Seed("빈지갑", 4);
  EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5004"}}, token).err(), 130);
  // The refused pay must not leave the chapter open: its address is still withheld, with the code
  // for an unbought chapter.
  EXPECT_EQ(Post("getchapterviewurl", {{"chapter_key", "5004"}, {"device", "2"}}, token).err(), 120);
  EXPECT_EQ(backend_->FindAccount("빈지갑")->coins, 4);
  // A free chapter is not for sale.
  EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5001"}}, token).err(), 132);
}

// The answer to a pay is lost after the charge; the app sends it again, with the id it had or without one.
TEST_F(ReadingApiTest, APayWhoseAnswerWasLostChargesOnceWhenSentAgain) {
  // Each case has its own account, as the chapter must still be unbought when its first pay is
  // sent. An empty id sends no X-Request-Id.
  const struct {
    const char* name;
    const char* nickname;
    std::string id;
  } cases[] = {{"sent again as a new request", "다시보낸독자", ""},
               {"sent again with its id", "같은요청독자", "pay-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string token = "Bearer " + Seed(c.nickname, 12);
    Fault lost;
    lost.kind = Fault::Applied;
    // The fault hits one request, so the first pay loses its answer and the second gets through.
    lost.times = 1;
    // The fault is set on the full path, with the "/api/" that Post otherwise adds by itself.
    backend_->SetFault("/api/book/chapterpay", lost);
    EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5004"}}, token, c.id).status, 0) << "no answer came";
    Answer again = Post("book/chapterpay", {{"chapter_key", "5004"}}, token, c.id);
    EXPECT_EQ(again.err(), 0);
    // One charge of 5 leaves 7 of the 12 coins; a second would leave 2. The reply and the stored
    // account are both checked, so neither can hide a double charge.
    EXPECT_EQ(again.json.value("user_coin", -1), 7);
    EXPECT_EQ(backend_->FindAccount(c.nickname)->coins, 7);
    // A later pay of the bought chapter charges nothing either, and the chapter opens.
    EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5004"}}, token).json.value("user_coin", -1), 7);
    // The pay just before this carried no id in either case, so it is the recorded purchase, not a
    // repeated id, that keeps the balance at 7.
    EXPECT_EQ(Post("getchapterviewurl", {{"chapter_key", "5004"}, {"device", "2"}}, token).err(), 0);
    EXPECT_EQ(backend_->FindAccount(c.nickname)->coins, 7);
  }
}

// The viewer's address over HTTP: the text under the buyer's own pass, none under one made into another reader's.
TEST_F(ReadingApiTest, APaidChaptersPageShowsItsTextToTheBuyerOnly) {
  const std::string token = "Bearer " + Seed("산독자", 10);
  ASSERT_EQ(Post("book/chapterpay", {{"chapter_key", "5004"}}, token).err(), 0);
  const std::string url =
      Post("getchapterviewurl", {{"chapter_key", "5004"}, {"device", "2"}}, token).json.value("chapter_url", "");
  const std::string origin = "http://127.0.0.1:" + std::to_string(backend_->port());
  // An assertion, because the page lambda cuts off as many characters as the origin has and needs
  // the address to begin with it.
  ASSERT_TRUE(url.starts_with(origin + "/viewer/chapter/5004?")) << url;
  auto page = [&](const std::string& address) { return client_->Get(address.substr(origin.size())); };
  auto own = page(url);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->status, 200);
  EXPECT_NE(own->body.find("닫힌 서가 너머에서 누군가 불렀다."), std::string::npos);
  // The policy must allow scripts by nonce, which a browser matches against the nonce on each
  // script tag.
  EXPECT_NE(own->get_header_value("Content-Security-Policy").find("script-src 'nonce-"), std::string::npos);
  std::string other = url;
  // Replaces the value of user_key up to the next '&' and leaves the rest of the address alone, so
  // the pass made for the buyer is now shown with another reader's key. The test needs the buyer's
  // own key to differ from 1, or nothing would change.
  const size_t at = other.find("user_key=");
  other.replace(at, other.find('&', at) - at, "user_key=1");
  auto stranger = page(other);
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->status, 403);
  // The status is not enough by itself: the refusal page must not contain the text either.
  EXPECT_EQ(stranger->body.find("닫힌 서가 너머에서 누군가 불렀다."), std::string::npos);
}

TEST_F(ReadingApiTest, ASurveyQuestionKeepsItsFirstAnswer) {
  const std::string token = "Bearer " + Seed("설문독자", 0);
  const FormFields list = {{"survey_key", "1"}, {"chapter_key", "5001"}};
  EXPECT_TRUE(Post("studio/survey/list", list, token).json["survey_list_key"].empty());
  // Energy is read before the answer instead of assumed, so the test does not depend on what a new
  // account starts with.
  const int energy = backend_->FindAccount("설문독자")->energy;
  // Choices 12 and 13 belong to the same question. The first one sent is kept and earns one
  // energy; the other gets code 2 and changes neither the energy nor the stored choice.
  Answer first = Post("studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "12"}}, token);
  EXPECT_EQ(first.err(), 0);
  EXPECT_EQ(first.json.value("energy", -1), energy + 1);
  // A second answer to the same question is refused and earns nothing.
  EXPECT_EQ(Post("studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "13"}}, token).err(), 2);
  EXPECT_EQ(backend_->FindAccount("설문독자")->energy, energy + 1);
  Answer again = Post("studio/survey/list", list, token);
  // Asserted before the element is read, since indexing an empty array of a const or missing entry
  // would not give a usable value.
  ASSERT_EQ(again.json["survey_list_key"].size(), 1u);
  EXPECT_EQ(again.json["survey_list_key"][0].value("survey_list_key", 0), 12);
}

// The reading samples other screens are tried on, as a guest and as the writer who has an account here.
TEST_F(ReadingApiTest, TheReadingSamplesAreWhatTheScreensAreTriedOn) {
  // Counts characters of UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx.
  // "SF궁" is five bytes, 53 46 EA B6 81; the last two are skipped, which gives 3.
  auto characters = [](const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xc0) != 0x80;
    return n;
  };
  const Json school = Post("bookpagenauth", {{"book_key", "1004"}}, std::nullopt).json;
  EXPECT_EQ(school["tag"], Json({"SF", "궁중비화", "일상", "드라마"}));
  EXPECT_EQ(characters(school["book"].value("book_summary", "")), 51u);
  EXPECT_EQ(school["book"].value("favorite_cnt", 0), 1234);
  EXPECT_EQ(school["book"].value("nick_nm", ""), "푸른고래");
  // The book must point to the account that really exists under that nickname, not just show the
  // same name. The writer's login further down relies on this.
  EXPECT_EQ(school["book"].value("user_key", 0), backend_->FindAccount("푸른고래")->userKey);
  const Json genres = Post("genrelist", {}, std::nullopt).json["genrelist"];
  // One of the book's four tags is deliberately not among the genres, so screens can be tried with
  // a tag that has no match.
  for (const Json& g : genres) EXPECT_NE(g.value("genre_nm", ""), "궁중비화") << "one tag matches no genre";
  const Json drafts = Post("bookpagenauth", {{"book_key", "1006"}}, std::nullopt).json;
  EXPECT_EQ(characters(drafts["book"].value("book_summary", "")), 52u);
  EXPECT_EQ(Post("bookpagenauth", {{"book_key", "1005"}}, std::nullopt).json["book"].value("link_url", ""),
            "https://blog.naver.com/lumendeck/1005");

  const Json list = Post("bookchapterlistnauth", {{"book_key", "1004"}}, std::nullopt).json;
  EXPECT_EQ(list.value("book_paid_chapter", 0), 10);
  ASSERT_EQ(list["chapter"].size(), 12u);
  // The indexes count from 0, so element 2 is the third chapter. The odd defaults, such as "-" for
  // a date, keep a missing field apart from one that is really empty.
  EXPECT_EQ(list["chapter"][0].value("vote_chk", 0), 1);
  EXPECT_EQ(list["chapter"][2].value("block_type", 0), 2);
  EXPECT_EQ(list["chapter"][3].value("create_dt", "-"), "");
  EXPECT_EQ(list["chapter"][4].value("create_dt", ""), "24-5-7");
  const Json unpublished = Post("bookchapterlistnauth", {{"book_key", "1006"}}, std::nullopt).json["chapter"];
  // The default is 1, so a chapter that lacks the field fails like a finished one.
  for (const Json& c : unpublished) EXPECT_EQ(c.value("finish_yn", 1), 0) << "only chapters being written";
  // Not one of them opens to a reader; a link book has no chapters to open.
  EXPECT_EQ(Post("getfreechapterviewurl", {{"chapter_key", "100601"}, {"device", "2"}}, std::nullopt).err(), 111);
  EXPECT_TRUE(Post("bookchapterlistnauth", {{"book_key", "1005"}}, std::nullopt).json["chapter"].empty());

  // Chapter 9 is free, 10 is paid; the writer opens it without paying, and reads the stored text.
  EXPECT_EQ(Post("getfreechapterviewurl", {{"chapter_key", "100409"}, {"device", "2"}}, std::nullopt).err(), 0);
  EXPECT_EQ(Post("getfreechapterviewurl", {{"chapter_key", "100410"}, {"device", "2"}}, std::nullopt).err(), 120);
  // This writer is a seeded account, so the token comes from the login route instead of Seed.
  const std::optional<std::string> writer =
      "Bearer " + Post("login", {{"nick_nm", "푸른고래"}}, std::nullopt).json.value("access_token", "");
  EXPECT_EQ(Post("getchapterviewurl", {{"chapter_key", "100410"}, {"device", "2"}}, writer).err(), 0);
  const int coins = backend_->FindAccount("푸른고래")->coins;
  // The writer gets the same code as a reader who tries to buy a free chapter, and the balance
  // read before must be unchanged after.
  EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "100410"}}, writer).err(), 132) << "nothing to buy";
  EXPECT_EQ(backend_->FindAccount("푸른고래")->coins, coins);
  const Json own = Post("bookchapterview", {{"chapter_key", "100402"}}, writer).json;
  // The length is in characters, not bytes; a Hangul syllable alone takes three bytes in UTF-8.
  // This is the long text that other screens are tried with.
  EXPECT_EQ(characters(own["page"].value("content", "")), 100000u);
  // The blocked chapter's address comes with its block; its page shows the text to the writer only.
  const Json blocked = Post("getchapterviewurl", {{"chapter_key", "100403"}, {"device", "2"}}, writer).json;
  EXPECT_EQ(blocked["chapter"].value("block_type", 0), 2);
  const std::string url = blocked.value("chapter_url", "");
  auto page = client_->Get(url.substr(url.find("/viewer/")));
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("금지된 서고의 문이 열려 있었다."), std::string::npos);
  // A guest is still given an address for the blocked chapter. What is held back is the text on
  // the page, so the page itself has to be fetched and searched.
  const std::string guestUrl = Post("getfreechapterviewurl", {{"chapter_key", "100403"}, {"device", "2"}}, std::nullopt)
                                   .json.value("chapter_url", "");
  auto guestPage = client_->Get(guestUrl.substr(guestUrl.find("/viewer/")));
  ASSERT_TRUE(guestPage);
  EXPECT_EQ(guestPage->body.find("금지된 서고의 문이 열려 있었다."), std::string::npos);
}

}  // namespace
}  // namespace backend
