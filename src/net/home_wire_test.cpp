// What the home feed, main list, live chat, support, report and mission endpoints put on the wire,
// written out by hand from the endpoint tables, checked against what the loopback backend received;
// and how their replies read.
#include <gtest/gtest.h>

#include <optional>

#include "app/host/i_world.h"
#include "net/book_requests.h"
#include "net/home_requests.h"
#include "testing/test_host.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Builds an account with just the nickname set; the other fields keep their defaults. The nickname
// is also the handle by which a test looks the seeded account up again.
backend::Account Named(std::string nickname) {
  backend::Account a;
  a.nickname = std::move(nickname);
  return a;
}

// One request and all that is expected of it. The fields are a list of pairs and not a map, so a
// row can state the order of the form fields and a repeated name would not be lost.
struct WireCase {
  const char* name;
  std::function<void(HttpConnector&)> call;
  std::string path;
  std::string method;
  std::optional<std::string> authorization;  // nothing: no header at all
  Fields fields;
};

// Fixture for the tests that talk to the loopback backend. It narrows the base SignIn to a
// nickname and adds the two steps the tests share: send one request to its end, and compare a
// table of requests with what the backend recorded.
class HomeWireTest : public testhost::WireTest {
 protected:
  // Signs a fresh account in and returns its token.
  std::string SignIn(const std::string& nickname) { return WireTest::SignIn(Named(nickname)); }

  // Sends one request and waits until the connector is done with it.
  void Send(const std::function<void(HttpConnector&)>& call) {
    // The connector is passed to give the calls one common signature. The lambdas in this
    // fixture's tests leave it unnamed, because the request methods are static.
    call(net());
    // The tests read what a handler captured directly after Send, so they rely on the handler
    // having run once the queue is empty. Waiting here also keeps captured locals alive while the
    // request is under way. ASSERT_TRUE leaves this helper alone on a timeout, not the test that
    // called it.
    ASSERT_TRUE(host_.WaitFor([&] { return net().QueueLength() == 0; }));
  }

  // Runs the rows one by one. Each row is sent and finished before the next starts, so a recorded
  // request can be matched to its row without any key.
  void Check(const std::vector<WireCase>& cases) {
    for (const WireCase& c : cases) {
      // Adds the row's name to a failure message; without it, failures in a long table would all
      // point at the same line.
      SCOPED_TRACE(c.name);
      // Drops the requests of sign-in and of the row before, since the check below expects this
      // row's request to be the sole one recorded.
      server().ClearRequests();
      Send(c.call);
      testhost::ExpectOnlyRequest(server(), {c.method, c.path, c.authorization, c.fields});
    }
  }
};

// A result handler for tests that look at the request and not at the reply. Its parameter is
// generic, so the one object converts to the std::function of each reply type, and being a
// namespace variable it needs no capture in the lambdas.
auto noop = [](const auto&) {};

// Shorthand for one entry of a pin list: the comment's key and its place in the order, counted
// from 1.
CommentFixStructure Pin(int32_t key, int32_t sort) {
  CommentFixStructure c;
  c.key = key;
  c.sort = sort;
  return c;
}

// ---- what each operation sends ------------------------------------------------------------------

TEST_F(HomeWireTest, SignedInRequestsSendTheirFieldsInOrder) {
  // Signing in comes first because most rows expect this account's token. The backend hands the
  // token out, so it is taken from the sign-in and not written into the table.
  const std::string token = SignIn("홈피드독자");
  const std::string bearer = "Bearer " + token;
  // Support needs a second account to receive it. The backend assigns the user key, so it is
  // looked up by nickname after seeding.
  server().SeedAccount(Named("응원받는작가"));
  // Kept as text because the recorded form fields are text. The support row turns it back into an
  // integer for the call, so both sides of the comparison come from the same key.
  const std::string writer = std::to_string(server().FindAccount("응원받는작가")->userKey);
  // The module rows all expect five fields at one path, with page 1 and a fixed paginate where the
  // method takes no page. The trailing integers are the ones to watch: the call (105, 3, 1, 27)
  // must arrive as hometab_key 105, page 1, paginate 27 and tag_genre_key 3. Rows with
  // std::nullopt are the lists that go out without an Authorization header even though an account
  // is signed in.
  Check({
      {"hometab",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleList(noop); },
       "/api/home/hometab",
       "POST",
       bearer,
       {{"home_category_key", "0"}}},
      {"hometab of a category",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleList(4, noop); },
       "/api/home/hometab",
       "POST",
       bearer,
       {{"home_category_key", "4"}}},
      {"banner",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_Banner(101, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "101"}, {"page", "1"}, {"paginate", "20"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"guide",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_Guide(302, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "302"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"tip box",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_TipBox(112, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "112"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"random world",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_RandomWorld(901, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "901"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"world list",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_WorldList(303, 2, 5, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "303"}, {"page", "2"}, {"paginate", "5"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"book list",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_BookList(103, 1, 18, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "103"}, {"page", "1"}, {"paginate", "18"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"writer list",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_WriterList(404, 3, 10, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "404"}, {"page", "3"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"image buttons",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_ImageButtonList(902, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "902"}, {"page", "1"}, {"paginate", "20"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"world details",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_WorldDetailList(203, 1, 12, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "203"}, {"page", "1"}, {"paginate", "12"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"categories",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_CategoryList(903, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "903"}, {"page", "1"}, {"paginate", "20"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"recommended worlds",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_RecommendWorldList(102, 1, 5, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "102"}, {"page", "1"}, {"paginate", "5"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"popular characters",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_PopularCharacterList(106, 1, 10, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "106"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"popular writers",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_PopularWriterList(107, 2, 7, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "107"}, {"page", "2"}, {"paginate", "7"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"writer's books",
       [](HttpConnector&) { HomeRequests::ReqStoryListOfWriter(9001, 1, 2, noop); },
       "/api/home/bookreadcntsort",
       "POST",
       bearer,
       {{"user_key", "9001"}, {"page", "1"}, {"paginate", "2"}}},
      {"survey choices",
       [](HttpConnector&) { HomeRequests::ReqStoryRecommendItems(2, noop); },
       "/api/studio/surveylist",
       "POST",
       bearer,
       {{"survey_key", "2"}}},
      {"recommended stories",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_RecommendStoryList(104, "2,5", 1, 4, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "104"}, {"page", "1"}, {"paginate", "4"}, {"survey_list_key", "2,5"}, {"tag_genre_key", "0"}}},
      {"latest world talk",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_WorldTalk_Latest(204, 1, 1, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "204"}, {"page", "1"}, {"paginate", "1"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}}},
      {"books by genre",
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(105, 3, 1, 27, noop); },
       "/api/home/hometablist",
       "POST",
       bearer,
       {{"hometab_key", "105"}, {"page", "1"}, {"paginate", "27"}, {"survey_list_key", ""}, {"tag_genre_key", "3"}}},

      {"designed novels",
       [](HttpConnector&) { HomeRequests::ReqDesignedNovelList(noop); },
       "/api/mainbooklist",
       "POST",
       bearer,
       {{"mainbook_type", "2"}}},
      {"updated novels",
       [](HttpConnector&) { HomeRequests::ReqUpatedNovelList(2, 30, noop); },
       "/api/updatebooklist",
       "POST",
       bearer,
       {{"page", "2"}, {"paginate", "30"}}},
      {"top 3 worlds",
       [](HttpConnector&) { HomeRequests::ReqTop3World(noop); },
       "/api/mainworldlist",
       "POST",
       bearer,
       {{"mainworld_type", "1"}}},
      {"designed worlds",
       [](HttpConnector&) { HomeRequests::ReqDesignedWorldList(noop); },
       "/api/mainworldlist",
       "POST",
       bearer,
       {{"mainworld_type", "2"}}},
      {"popular novels",
       [](HttpConnector&) { HomeRequests::ReqPopularNovel(noop); },
       "/api/mainbooklist",
       "POST",
       bearer,
       {{"mainbook_type", "0"}}},
      {"featured banner",
       [](HttpConnector&) { HomeRequests::ReqFeaturedBanner(noop, nullptr); },
       "/api/featurebanner",
       "POST",
       std::nullopt,
       {}},
      {"editors' pick",
       [](HttpConnector&) { HomeRequests::ReqEditorsPick(1, noop, nullptr); },
       "/api/editorspick",
       "POST",
       std::nullopt,
       {{"mainbook_type", "1"}}},
      {"genres",
       [](HttpConnector&) { HomeRequests::ReqMainGenre(noop, nullptr); },
       "/api/maintagget",
       "POST",
       std::nullopt,
       {}},
      {"genre's books",
       [](HttpConnector&) { HomeRequests::ReqMainGenreBookList(2, 1, 30, noop); },
       "/api/maintaglist",
       "POST",
       std::nullopt,
       {{"tagkey", "2"}, {"page", "1"}, {"paginate", "30"}}},
      {"tag's worlds",
       [](HttpConnector&) { HomeRequests::ReqMainTagWorldList(3, 2, 30, noop); },
       "/api/maintaglist_V1",
       "POST",
       std::nullopt,
       {{"c_world_tag_key", "3"}, {"page", "2"}, {"paginate", "30"}}},
      {"weekly top 10",
       [](HttpConnector&) { HomeRequests::ReqWeekRankTop10(noop, nullptr); },
       "/api/weekranktop10",
       "POST",
       std::nullopt,
       {}},
      {"books in writing",
       [](HttpConnector&) { HomeRequests::ReqBookWritingList(true, 1, 30, noop); },
       "/api/mybookwritinglist",
       "POST",
       bearer,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "0"}}},
      {"live list",
       [](HttpConnector&) { HomeRequests::ReqHome_LiveList(1, 20, noop); },
       "/api/live/list",
       "POST",
       bearer,
       {{"page", "1"}, {"paginate", "20"}}},
      {"live post",
       [](HttpConnector&) { HomeRequests::ReqHome_LiveSubmit("오늘도 좋은 하루!", noop); },
       "/api/live/store",
       "POST",
       bearer,
       {{"content", "오늘도 좋은 하루!"}}},
      {"live report",
       [](HttpConnector&) { HomeRequests::ReqHome_LiveReport(5002, noop); },
       "/api/live/update",
       "POST",
       bearer,
       {{"live_key", "5002"}}},

      {"support",
       [&](HttpConnector&) { HomeRequests::ReqUseSupportItem(31, std::stoi(writer), "힘내세요 작가님", noop); },
       "/api/item/support",
       "POST",
       bearer,
       {{"itembuy_key", "31"}, {"wuser_key", writer}, {"message", "힘내세요 작가님"}}},
      {"heart count",
       [](HttpConnector&) { HomeRequests::ReqGetReceiveHeartCount(noop); },
       "/api/support/getheartcnt",
       "POST",
       bearer,
       {}},
      {"received hearts",
       [](HttpConnector&) { HomeRequests::ReqGetReciveHeartList(1, 30, noop); },
       "/api/support/getheartlist",
       "POST",
       bearer,
       {{"page", "1"}, {"paginate", "30"}}},
      {"sent hearts",
       [](HttpConnector&) { HomeRequests::ReqGetSendHeartList(2, 15, noop); },
       "/api/support/sendheartlist",
       "POST",
       bearer,
       {{"page", "2"}, {"paginate", "15"}}},
      {"answer a heart",
       [](HttpConnector&) { HomeRequests::ReqSubmitHeart(7001, 4, noop); },
       "/api/support/getheartsubmit",
       "POST",
       bearer,
       {{"support_key", "7001"}, {"emoticon", "4"}}},
      {"pair experience",
       [](HttpConnector&) { HomeRequests::ReqGainAsPair(11, 2, "같이 성장해요", noop, nullptr); },
       "/api/level/gainaspair",
       "POST",
       bearer,
       {{"world_key", "11"}, {"exp_type", "2"}, {"content", "같이 성장해요"}}},
      {"report reasons",
       [](HttpConnector&) { HomeRequests::ReqReportList(4, noop); },
       "/api/reportlist",
       "POST",
       bearer,
       {{"c_report_type", "4"}}},
      {"report",
       [](HttpConnector&) { HomeRequests::ReqReport(4, 3101, 3, "광고 글입니다", noop); },
       "/api/reportadd",
       "POST",
       bearer,
       {{"report_type", "4"}, {"target_key", "3101"}, {"c_report_key", "3"}, {"content", "광고 글입니다"}}},
      {"pin comments",
       [](HttpConnector&) {
         // The enum goes out as its number, 2 for WorldCategory, and the JSON text arrives
         // unchanged in the field fixudpate. The raw string literal keeps its quotes readable on
         // both sides.
         HomeRequests::ReqCommentFix(eCommentType::WorldCategory, R"([{"key":88,"sort":1}])", noop);
       },
       "/api/common/fixsort",
       "POST",
       bearer,
       {{"key_type", "2"}, {"fixudpate", R"([{"key":88,"sort":1}])"}}},
      {"block reason",
       [](HttpConnector&) { HomeRequests::ReqBlockDesc(eReportType::World, 12, noop); },
       "/api/blockdesc",
       "POST",
       bearer,
       {{"report_type", "2"}, {"target_key", "12"}}},
      {"terms",
       [](HttpConnector&) { HomeRequests::ReqViewTerms(2, noop); },
       "/api/viewterms",
       "POST",
       bearer,
       {{"service_type", "0"}, {"terms_type", "2"}, {"os_type", "1"}, {"countrycode", "KR"}}},
      {"event check",
       [](HttpConnector&) { HomeRequests::ReqEventCheck(noop); },
       "/api/event/signupcheck",
       "POST",
       bearer,
       {{"event_type", "0"}}},
      {"event join",
       [](HttpConnector&) { HomeRequests::ReqEventJoin(noop); },
       "/api/event/signup",
       "POST",
       bearer,
       {{"event_type", "0"}}},
      {"achievements",
       [](HttpConnector&) { HomeRequests::ReqAchievementList(201, noop); },
       "/api/mission/mylist",
       "POST",
       bearer,
       {{"mission_type", "0"}, {"sort", "0"}, {"book_key", "201"}}},
      {"missions",
       [](HttpConnector&) { HomeRequests::ReqMissionList(noop); },
       "/api/mission/mylist",
       "POST",
       bearer,
       {{"mission_type", "1"}, {"sort", "0"}, {"book_key", "0"}}},
  });
}

// The forms a signed-out user reaches without a token. The HTTP server trims the blank that ends
// the guest's "Bearer " header; the exact header is checked on the scripted transport below.
TEST_F(HomeWireTest, AGuestReachesTheGuestFormsAndTheOpenLists) {
  // Nobody signs in here, so the token is empty. The two mission calls then switch to the
  // mylistnauth path and still send an Authorization header, while the open lists send none. Both
  // kinds of guest request have to stay distinct, which is why the table holds rows of each.
  Check({
      {"achievements",
       [](HttpConnector&) { HomeRequests::ReqAchievementList(0, noop); },
       "/api/mission/mylistnauth",
       "POST",
       "Bearer",
       {{"mission_type", "0"}, {"sort", "0"}, {"book_key", "0"}}},
      {"missions",
       [](HttpConnector&) { HomeRequests::ReqMissionList(noop); },
       "/api/mission/mylistnauth",
       "POST",
       "Bearer",
       {{"mission_type", "1"}, {"sort", "0"}, {"book_key", "0"}}},
      {"featured banner",
       [](HttpConnector&) { HomeRequests::ReqFeaturedBanner(noop, nullptr); },
       "/api/featurebanner",
       "POST",
       std::nullopt,
       {}},
      {"genre's books",
       [](HttpConnector&) { HomeRequests::ReqMainGenreBookList(1, 1, 30, noop); },
       "/api/maintaglist",
       "POST",
       std::nullopt,
       {{"tagkey", "1"}, {"page", "1"}, {"paginate", "30"}}},
  });
}

// Uses a scripted transport in place of the loopback server, so the header can be read exactly as
// the client wrote it, before a server parses it.
TEST(HomeWireGuestHeader, AGuestSendsBearerWithNothingAfterIt) {
  TestHost host;
  // Each lambda has a type of its own, and a braced list in a range-for needs one common type. The
  // unary plus turns both into plain function pointers, which is possible because neither captures
  // anything.
  for (auto call : {+[](HttpConnector&) { HomeRequests::ReqMissionList(noop); },
                    +[](HttpConnector&) { HomeRequests::ReqAchievementList(0, noop); }}) {
    // The script answers with err 1 to let the request finish; the test looks at the request and
    // not at how this answer is read.
    const WireRequest w = testhost::SentOnScript(host, call, R"({"result":{"err":1}})");
    EXPECT_EQ(w.url, "http://backend.test/api/mission/mylistnauth");
    // The blank after Bearer belongs to the expected value. The loopback tests above see it
    // trimmed and compare with the bare word.
    EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), "Bearer ");
  }
}

// ---- the irregular cases --------------------------------------------------------------------------

struct OneFieldCase {
  // One field of one request, for rules where the rest of the form is beside the point. A row
  // names the path too, because the same call can go elsewhere when nobody is signed in.
  const char* name;
  // Whether the row runs with the account's token or with an empty one. The test sets this before
  // each row, so a row does not depend on the rows before it.
  bool signedIn;
  std::function<void(HttpConnector&)> call;
  std::string path;
  std::string field;
  std::string value;
};

// Checks values that the client maps, fixes or builds itself. For example, including restricted
// books is the argument true but block_status 0 on the wire, and leaving them out is false and
// block_status 1.
TEST_F(HomeWireTest, MappedFlagsConstantsAndClientBuiltTexts) {
  const std::vector<OneFieldCase> cases = {
      {"restricted books included", true, [](HttpConnector&) { HomeRequests::ReqBookWritingList(true, 1, 5, noop); },
       "/api/mybookwritinglist", "block_status", "0"},
      {"restricted books left out", true, [](HttpConnector&) { HomeRequests::ReqBookWritingList(false, 1, 5, noop); },
       "/api/mybookwritinglist", "block_status", "1"},
      {"home tab without a category", true, [](HttpConnector&) { HomeRequests::ReqHomeModuleList(noop); },
       "/api/home/hometab", "home_category_key", "0"},
      {"editors' pick type", false, [](HttpConnector&) { HomeRequests::ReqEditorsPick(2, noop, nullptr); },
       "/api/editorspick", "mainbook_type", "2"},
      {"terms service type whatever the page", true, [](HttpConnector&) { HomeRequests::ReqViewTerms(3, noop); },
       "/api/viewterms", "service_type", "0"},
      {"terms os type whatever the page", true, [](HttpConnector&) { HomeRequests::ReqViewTerms(0, noop); },
       "/api/viewterms", "os_type", "1"},
      {"terms country of the text language", true, [](HttpConnector&) { HomeRequests::ReqViewTerms(1, noop); },
       "/api/viewterms", "countrycode", "KR"},
      {"recommendation choices as one comma list", true,
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_RecommendStoryList(104, "1,6", 1, 4, noop); },
       "/api/home/hometablist", "survey_list_key", "1,6"},
      {"world list leaves the genre 0", true,
       [](HttpConnector&) { HomeRequests::ReqHomeModuleDetail_WorldList(303, 1, 10, noop); }, "/api/home/hometablist",
       "tag_genre_key", "0"},
      {"missions never set a book", true, [](HttpConnector&) { HomeRequests::ReqMissionList(noop); },
       "/api/mission/mylist", "book_key", "0"},
      {"block reason of a page", true,
       [](HttpConnector&) { HomeRequests::ReqBlockDesc(eReportType::World_Category, 3101, noop); }, "/api/blockdesc",
       "report_type", "4"},
      {"story board pins", true, [](HttpConnector&) { HomeRequests::ReqCommentFix(eCommentType::Story, "[]", noop); },
       "/api/common/fixsort", "key_type", "3"},
      {"pinning puts the new comment first", true,
       [](HttpConnector&) {
         // ListText writes the entries in the order given. Putting the new comment first therefore
         // means renumbering the others: key 41 gets sort 1, and 17 and 9 follow with 2 and 3.
         HomeRequests::ReqCommentFix(eCommentType::WorldTalk,
                                     CommentFixStructure::ListText({Pin(41, 1), Pin(17, 2), Pin(9, 3)}), noop);
       },
       "/api/common/fixsort", "fixudpate", R"([{"key":41,"sort":1},{"key":17,"sort":2},{"key":9,"sort":3}])"},
      {"releasing sends one record", true,
       [](HttpConnector&) {
         // Releasing names just the comment that leaves the pins. Its sort is kReleaseSort, which
         // appears as 99 in the expected text, and the remaining pins are not sent again.
         HomeRequests::ReqCommentFix(eCommentType::WorldTalk,
                                     CommentFixStructure::ListText({Pin(17, CommentFixStructure::kReleaseSort)}), noop);
       },
       "/api/common/fixsort", "fixudpate", R"([{"key":17,"sort":99}])"},
      {"guest achievements", false, [](HttpConnector&) { HomeRequests::ReqAchievementList(201, noop); },
       "/api/mission/mylistnauth", "mission_type", "0"},
  };
  // One sign-in serves the whole table. The token is kept here because the rows for guests blank
  // the one that the client holds.
  const std::string token = SignIn("규칙확인");
  for (const OneFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes the token straight into the user's state, which is where the requests take it from.
    // Setting it in both directions for each row restores it after a guest row, so rows can be
    // added or moved freely.
    host_.host().GetWorld<IWorldUser>()->User()->token = c.signedIn ? token : "";
    server().ClearRequests();
    Send(c.call);
    // Keeps the recorded requests in a local vector, so the checks below all work on one list.
    std::vector<backend::RecordedRequest> got = server().Requests();
    // Stops the test unless exactly one request was recorded; indexing got[0] below would be out
    // of range for an empty list.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, c.path);
    EXPECT_EQ(got[0].Field(c.field), c.value);
  }
}

// Proves that these lists leave the header out by design and not for want of a token: the account
// is signed in, so a token is there to be sent.
TEST_F(HomeWireTest, OpenListsSendNoTokenWhileSignedIn) {
  SignIn("토큰없는목록");
  // The six calls of the open group. A further list that goes out without a token belongs here as
  // well as in the table of sent fields.
  const std::vector<std::function<void(HttpConnector&)>> calls = {
      [](HttpConnector&) { HomeRequests::ReqFeaturedBanner(noop, nullptr); },
      [](HttpConnector&) { HomeRequests::ReqEditorsPick(0, noop, nullptr); },
      [](HttpConnector&) { HomeRequests::ReqMainGenre(noop, nullptr); },
      [](HttpConnector&) { HomeRequests::ReqMainGenreBookList(1, 1, 30, noop); },
      [](HttpConnector&) { HomeRequests::ReqMainTagWorldList(1, 1, 30, noop); },
      [](HttpConnector&) { HomeRequests::ReqWeekRankTop10(noop, nullptr); },
  };
  // Clears after signing in, so the count below covers just the listed calls.
  server().ClearRequests();
  for (const auto& call : calls) Send(call);
  std::vector<backend::RecordedRequest> got = server().Requests();
  // The count has to match first. The loop below checks whatever was recorded, so with nothing
  // recorded it would pass without checking anything.
  ASSERT_EQ(got.size(), calls.size());
  // std::nullopt means that the header is absent. A header with an empty value, or the guest's
  // bare Bearer, would not equal it. The path is printed because the loop has no trace of its own.
  for (const backend::RecordedRequest& r : got) EXPECT_EQ(r.authorization, std::nullopt) << r.path;
}

// ---- replies ----------------------------------------------------------------------------------------

// Each operation's reply as the loopback backend gives it, with a few of its values.
TEST_F(HomeWireTest, RepliesReadTheBackendsAnswers) {
  SignIn("답장읽기");
  server().SeedAccount(Named("받는작가"));
  // The handlers capture this by reference. That holds because the cases run inside this test,
  // while the local is still alive.
  const int writerKey = server().FindAccount("받는작가")->userKey;
  // Shared by the cases below and reset before each. It tells a reply that was read and checked
  // from one that never reached its handler.
  bool done = false;
  // Called last in a handler on purpose. A failed ASSERT inside a handler returns from that
  // handler only, so done stays false and the loop reports the case a second time. Common_Ack is
  // the result part that the replies carry as a member.
  auto expectOk = [&](const Common_Ack& r) {
    EXPECT_EQ(r.err, 0) << r.msg;
    done = true;
  };
  struct ReplyCase {
    const char* name;
    std::function<void(HttpConnector&)> call;
  };
  // The rows run from top to bottom against one backend, and some build on earlier ones: the
  // inserted book is what the writing list shows, and the support sent is what the sent hearts
  // show. Moving such a pair apart is fine, reversing it is not.
  const std::vector<ReplyCase> cases = {
      {"hometab",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleList(1, [&](const HomeModuleList_Ack& a) {
           // The first tab is indexed right below, so an empty list has to end the handler here.
           ASSERT_FALSE(a.hometab.empty());
           // The module key arrives as a plain integer, hence the cast of the enum for the
           // comparison.
           EXPECT_EQ(a.hometab[0].hmodule_key, static_cast<int>(eHomeModule::Banner));
           EXPECT_EQ(a.hometab[0].title, "메인 배너");
           expectOk(a.result);
         });
       }},
      {"banner",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_Banner(101, [&](const HomeModuleBannerList_Ack& a) {
           ASSERT_EQ(a.banner.data.size(), 3u);
           EXPECT_EQ(a.banner.data[1].world_key, 11);
           EXPECT_EQ(a.banner.total, 3);
           expectOk(a.result);
         });
       }},
      {"guide",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_Guide(302, [&](const HomeModuleDetail_Guide_Ack& a) {
           ASSERT_FALSE(a.wheresorty.data.empty());
           EXPECT_EQ(a.wheresorty.data[0].hometablist_type, 10);
           expectOk(a.result);
         });
       }},
      {"tip box",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_TipBox(112, [&](const TipBox_Ack& a) { expectOk(a.result); });
       }},
      {"random world",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_RandomWorld(901, [&](const WorldViewList_Random_Ack& a) {
           EXPECT_EQ(a.worldlist.title, "바다 밑 도서관");
           expectOk(a.result);
         });
       }},
      {"world list pages",
       [&](HttpConnector&) {
         // Asks for the second page with two rows a page. One row and last_page 2 together show a
         // list of three worlds, so the case covers a page that is only partly filled.
         HomeRequests::ReqHomeModuleDetail_WorldList(303, 2, 2, [&](const WorldViewList_Ack& a) {
           ASSERT_EQ(a.worldlist.data.size(), 1u);
           EXPECT_EQ(a.worldlist.data[0].world_key, 27);
           EXPECT_EQ(a.worldlist.last_page, 2);
           expectOk(a.result);
         });
       }},
      {"book list",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_BookList(103, 1, 10, [&](const StoryList_Ack& a) {
           ASSERT_EQ(a.booklist.data.size(), 10u);
           EXPECT_EQ(a.booklist.data[0].book_nm, "왕관을 쓴 고양이");
           expectOk(a.result);
         });
       }},
      {"writer list",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_WriterList(404, 1, 10, [&](const WriterList_Ack& a) {
           ASSERT_FALSE(a.writelist.data.empty());
           EXPECT_EQ(a.writelist.data[0].nick_nm, "달빛작가");
           expectOk(a.result);
         });
       }},
      {"image buttons",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_ImageButtonList(902,
                                                           [&](const ImageButtonList_Ack& a) { expectOk(a.result); });
       }},
      {"world details",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_WorldDetailList(203, 1, 12, [&](const HomeModuleWorldDetailList_Ack& a) {
           ASSERT_EQ(a.worlddetail.data.size(), 12u);
           EXPECT_EQ(a.worlddetail.data[0].nbti, "INFJ");
           // The third row has no image and reads as an empty text, so a view has to cope with an
           // empty img_url.
           EXPECT_EQ(a.worlddetail.data[2].img_url, "");
           // rank_Mod is filled on the client, so it must still be 0 when the reply arrives.
           EXPECT_EQ(a.worlddetail.data[0].rank_Mod, 0);
           expectOk(a.result);
         });
       }},
      {"categories",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_CategoryList(
             903, [&](const HomeModuleCategoryList_Ack& a) { expectOk(a.result); });
       }},
      {"recommended worlds",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_RecommendWorldList(102, 1, 5, [&](const Home_RecommendWorldList_Ack& a) {
           ASSERT_FALSE(a.worldlist.data.empty());
           EXPECT_EQ(a.worldlist.data[0].usercnt, 128);
           expectOk(a.result);
         });
       }},
      {"popular characters",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_PopularCharacterList(106, 1, 10,
                                                                [&](const Home_PopularCharacterList_Ack& a) {
                                                                  ASSERT_FALSE(a.booklist.data.empty());
                                                                  EXPECT_EQ(a.booklist.data[0].title, "세레나 공주");
                                                                  EXPECT_EQ(a.booklist.data[0].cnt, 2310);
                                                                  expectOk(a.result);
                                                                });
       }},
      {"popular writers",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_PopularWriterList(107, 1, 10, [&](const Home_PopularUserList_Ack& a) {
           ASSERT_FALSE(a.writelist.data.empty());
           EXPECT_EQ(a.writelist.data[1].intro, "기계와 사람 사이의 이야기를 씁니다.");
           expectOk(a.result);
         });
       }},
      {"writer's books most read first",
       [&](HttpConnector&) {
         // Page size 2 against three books shows that total counts beyond the rows returned. The
         // order 201 before 206 is the read count order, highest first.
         HomeRequests::ReqStoryListOfWriter(9001, 1, 2, [&](const StorySimpleList_Ack& a) {
           ASSERT_EQ(a.booklist.data.size(), 2u);
           EXPECT_EQ(a.booklist.data[0].book_key, 201);
           EXPECT_EQ(a.booklist.data[1].book_key, 206);
           EXPECT_EQ(a.booklist.total, 3);
           expectOk(a.result);
         });
       }},
      {"age choices",
       [&](HttpConnector&) {
         HomeRequests::ReqStoryRecommendItems(1, [&](const StoryRecommendItems_Ack& a) {
           // Survey 1 offers three ages. Their keys are what a caller joins into the comma list
           // used by the recommended stories.
           ASSERT_EQ(a.surveylist.size(), 3u);
           EXPECT_EQ(a.surveylist[1].title, "20대");
           expectOk(a.result);
         });
       }},
      {"recommended stories",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_RecommendStoryList(104, "2,5", 1, 4,
                                                              [&](const Home_RecommendStoryList_Ack& a) {
                                                                // Three rows for a page size of 4: fewer rows than
                                                                // asked for is a normal answer and means that the
                                                                // list ended.
                                                                ASSERT_EQ(a.booklist.data.size(), 3u);
                                                                // The average is held as text, so it is compared
                                                                // with a string and no rounding comes into play.
                                                                EXPECT_EQ(a.booklist.data[0].rated_avg, "4.8");
                                                                expectOk(a.result);
                                                              });
       }},
      {"latest world talk",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_WorldTalk_Latest(204, 1, 1, [&](const Home_WorldTalkList_Ack& a) {
           ASSERT_EQ(a.worldtalk.data.size(), 1u);
           EXPECT_EQ(a.worldtalk.data[0].nick_nm, "궁정기록관");
           expectOk(a.result);
         });
       }},
      {"books by genre",
       [&](HttpConnector&) {
         HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(105, 2, 1, 27, [&](const StoryList_Ack& a) {
           // The page is full at 27 rows. The call's second argument is the genre, 2 here, and the
           // page follows it, so swapping them would ask for other books.
           ASSERT_EQ(a.booklist.data.size(), 27u);
           EXPECT_EQ(a.booklist.data[1].book_key, 1107);
           expectOk(a.result);
         });
       }},
      {"designed novels",
       [&](HttpConnector&) {
         // This and the next three cases check just the result code and that the handler ran.
         HomeRequests::ReqDesignedNovelList([&](const GetNovelListInHome_Ack& a) { expectOk(a.result); });
       }},
      {"popular novels",
       [&](HttpConnector&) {
         HomeRequests::ReqPopularNovel([&](const GetNovelListInHome_Ack& a) { expectOk(a.result); });
       }},
      {"top 3 worlds",
       [&](HttpConnector&) {
         HomeRequests::ReqTop3World([&](const GetWorldListInHome_Ack& a) { expectOk(a.result); });
       }},
      {"designed worlds",
       [&](HttpConnector&) {
         HomeRequests::ReqDesignedWorldList([&](const GetWorldListInHome_Ack& a) { expectOk(a.result); });
       }},
      {"updated novels",
       [&](HttpConnector&) {
         HomeRequests::ReqUpatedNovelList(1, 30, [&](const WorldBookList_Ack& a) {
           ASSERT_FALSE(a.booklist.data.empty());
           EXPECT_EQ(a.booklist.data[0].writing_status, 1);
           expectOk(a.result);
         });
       }},
      {"featured banner",
       [&](HttpConnector&) {
         // Here and in the next three cases the arrival of the reply is the whole check, so done
         // is set directly and no result code is looked at.
         HomeRequests::ReqFeaturedBanner([&](const FeaturedBanner_Ack&) { done = true; }, nullptr);
       }},
      {"editors' pick",
       [&](HttpConnector&) {
         HomeRequests::ReqEditorsPick(
             1, [&](const EditorsPick_Ack&) { done = true; }, nullptr);
       }},
      {"genres",
       [&](HttpConnector&) { HomeRequests::ReqMainGenre([&](const MainGenre_Ack&) { done = true; }, nullptr); }},
      {"weekly top 10",
       [&](HttpConnector&) {
         HomeRequests::ReqWeekRankTop10([&](const WeekRankTop10_Ack&) { done = true; }, nullptr);
       }},
      {"genre's books",
       [&](HttpConnector&) {
         // The library's romance books, newest first.
         HomeRequests::ReqMainGenreBookList(1, 1, 30, [&](const MainTagBookList_Ack& a) {
           ASSERT_EQ(a.booklist.data.size(), 3u);
           EXPECT_EQ(a.booklist.data[0].book_nm, "달빛 아래 서점");
           EXPECT_EQ(a.booklist.data[1].book_nm, "비행선 조합 신입일지");
           expectOk(a.result);
         });
       }},
      {"tag's worlds",
       [&](HttpConnector&) {
         HomeRequests::ReqMainTagWorldList(1, 1, 30, [&](const WorldViewList_Ack& a) {
           ASSERT_EQ(a.worldlist.data.size(), 2u);
           EXPECT_EQ(a.worldlist.data[1].world_key, 14);
           expectOk(a.result);
         });
       }},
      {"a book of one's own",
       [&](HttpConnector&) {
         // Gives the fresh account its first book. The next case expects exactly one row with this
         // title and the account's own nickname, so that row depends on this one.
         BookRequests::ReqBookInsert(
             0, 1, "", "답장의 첫 이야기", "", "", "", "[]", false,
             [&](const BookInsert_Ack& a) { expectOk(a.result); }, nullptr, HttpConnector::Receiver::Other());
       }},
      {"books in writing without restricted ones",
       [&](HttpConnector&) {
         // false becomes block_status 1 on the wire, and the unrestricted book inserted just
         // before has to come through that filter.
         HomeRequests::ReqBookWritingList(false, 1, 30, [&](const MyBookWritingList_Ack& a) {
           ASSERT_EQ(a.booklist.data.size(), 1u);
           EXPECT_EQ(a.booklist.data[0].book_nm, "답장의 첫 이야기");
           EXPECT_EQ(a.booklist.data[0].nick_nm, "답장읽기");
           expectOk(a.result);
         });
       }},
      {"live list",
       [&](HttpConnector&) {
         HomeRequests::ReqHome_LiveList(1, 20, [&](const Home_LiveList_Ack& a) {
           // The sample's 45 lines, newest first: the first page ends with the 20th newest.
           ASSERT_EQ(a.live.data.size(), 20u);
           // The keys run without gaps here: 5044 is the newest, and 19 steps down gives 5025 as
           // the twentieth row.
           EXPECT_EQ(a.live.data.front().live_key, 5044);
           EXPECT_EQ(a.live.data.back().live_key, 5025);
           // date_Mod is the client's own display text, so it is empty until a view fills it.
           EXPECT_EQ(a.live.data[0].date_Mod, "");
           expectOk(a.result);
         });
       }},
      {"received heart count",
       [&](HttpConnector&) {
         HomeRequests::ReqGetReceiveHeartCount([&](const GetReceiveHeartCount_Ack& a) {
           // The same number as the rows in the received hearts below; the two endpoints have to
           // agree for the same account.
           EXPECT_EQ(a.heartcnt, 4);
           expectOk(a.result);
         });
       }},
      {"received hearts",
       [&](HttpConnector&) {
         HomeRequests::ReqGetReciveHeartList(1, 30, [&](const GetReceiveHeartList_Ack& a) {
           ASSERT_EQ(a.heartlist.data.size(), 4u);
           EXPECT_EQ(a.heartlist.data[0].message, "작가님 항상 응원합니다!");
           // isSend is not read from the reply. Its default, false, already suits a received
           // heart.
           EXPECT_FALSE(a.heartlist.data[0].isSend);
           expectOk(a.result);
         });
       }},
      {"support",
       [&](HttpConnector&) {
         // The sample heart every account holds unspent.
         HomeRequests::ReqUseSupportItem(9005, writerKey, "늘 응원해요",
                                         [&](const Default_Ack& a) { expectOk(a.result); });
       }},
      {"sent hearts",
       [&](HttpConnector&) {
         HomeRequests::ReqGetSendHeartList(1, 30, [&](const GetSendHeartList_Ack& a) {
           // One row, because the account is fresh and the support case above is the one heart it
           // has sent. The row names the receiver and not the sender.
           ASSERT_EQ(a.heartlist.data.size(), 1u);
           EXPECT_EQ(a.heartlist.data[0].nick_nm, "받는작가");
           EXPECT_EQ(a.heartlist.data[0].coin, 100);
           expectOk(a.result);
         });
       }},
      {"pair experience",
       [&](HttpConnector&) {
         HomeRequests::ReqGainAsPair(
             11, 2, "함께", [&](const LevelUpPair_Ack& a) { expectOk(a.result); }, nullptr);
       }},
      {"report reasons",
       [&](HttpConnector&) {
         HomeRequests::ReqReportList(1, [&](const ReportList_Ack& a) {
           ASSERT_FALSE(a.report_list.empty());
           EXPECT_EQ(a.report_list[0].content, "욕설 및 비방");
           expectOk(a.result);
         });
       }},
      {"report",
       [&](HttpConnector&) {
         HomeRequests::ReqReport(2, 12, 3, "홍보 세계관", [&](const Report_Ack& a) { expectOk(a.result); });
       }},
      {"block reason",
       [&](HttpConnector&) {
         // A user's reason is told to that user only: a world's is told to anyone.
         HomeRequests::ReqBlockDesc(eReportType::World, 12, [&](const BlockDesc_Ack& a) {
           EXPECT_FALSE(a.block.content.empty());
           expectOk(a.result);
         });
       }},
      {"terms",
       [&](HttpConnector&) {
         HomeRequests::ReqViewTerms(1, [&](const ViewTerms_Ack& a) {
           // The address is built from the terms type and the country: type 1 with KR ends in
           // /web/terms/1?country=KR. The base address comes from the running server, since it is
           // not fixed.
           EXPECT_EQ(a.URL, server().baseUrl() + "/web/terms/1?country=KR");
           expectOk(a.result);
         });
       }},
      {"event join",
       [&](HttpConnector&) {
         HomeRequests::ReqEventJoin([&](const EventJoin_Ack& a) {
           EXPECT_EQ(a.energy, 30);
           expectOk(a.result);
         });
       }},
      {"achievements of a book",
       [&](HttpConnector&) {
         HomeRequests::ReqAchievementList(202, [&](const Achievement_List_Ack& a) {
           // Asking for a single book narrows the achievements down to that book's own, one in
           // this case.
           ASSERT_EQ(a.mission.size(), 1u);
           EXPECT_EQ(a.mission[0].mission_key, 9);
           EXPECT_EQ(a.mission[0].mission_grade_key, 5);
           expectOk(a.result);
         });
       }},
      {"missions",
       [&](HttpConnector&) {
         HomeRequests::ReqMissionList([&](const Mission_List_Ack& a) {
           // Five missions are required first because the checks below reach up to index 4.
           ASSERT_EQ(a.mission.size(), 5u);
           EXPECT_EQ(a.mission[3].mission_exp, 100);
           EXPECT_EQ(a.mission[4].mission_key, 77);
           expectOk(a.result);
         });
       }},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case; otherwise the true left by the case before would hide a handler that
    // never ran.
    done = false;
    Send(c.call);
    EXPECT_TRUE(done);
  }
}

// State the client shows again: a second read sees what the first call changed.
TEST_F(HomeWireTest, ChangesShowOnTheNextRead) {
  SignIn("라이브작성자");
  // Starts at 0, which no posted line is expected to have, so the check after the call also
  // catches a handler that did not run.
  int postedKey = 0;
  Send([&](HttpConnector&) {
    HomeRequests::ReqHome_LiveSubmit("새 회차 기대돼요",
                                     [&](const Home_LiveSubmit_Ack& a) { postedKey = a.live.live_key; });
  });
  ASSERT_GT(postedKey, 0);
  // Rows are copied out of the reply, because the handler gets it by const reference and the
  // checks run after the handler has returned.
  std::vector<Home_LiveStructure> live;
  Send([&](HttpConnector&) {
    HomeRequests::ReqHome_LiveList(1, 20, [&](const Home_LiveList_Ack& a) { live = a.live.data; });
  });
  ASSERT_FALSE(live.empty());
  // The list is newest first, so the line just posted must be at the front, under the key that the
  // post returned.
  EXPECT_EQ(live[0].live_key, postedKey);
  EXPECT_EQ(live[0].nick_nm, "라이브작성자");

  int reportedBlock = -1;
  Send([&](HttpConnector&) {
    HomeRequests::ReqHome_LiveReport(5002, [&](const Home_LiveSubmit_Ack& a) { reportedBlock = a.live.block_type; });
  });
  EXPECT_EQ(reportedBlock, 1);

  // The event is open until joined, then shown as joined.
  std::vector<int> checks;
  // Used before and after joining. It appends each code, so the vector shows the change as a
  // sequence.
  auto check = [&](HttpConnector&) {
    HomeRequests::ReqEventCheck([&](const Default_Ack& a) { checks.push_back(a.result.err); });
  };
  Send(check);
  Send([](HttpConnector&) { HomeRequests::ReqEventJoin(noop); });
  Send(check);
  // 2 is the code before joining and 1 the code after it. Both arrive through the result handler
  // although they are not 0, so callers read err as a state here.
  EXPECT_EQ(checks, (std::vector<int>{2, 1}));

  // An answered heart reads as answered, and cannot be answered twice.
  std::vector<HeartListStructure> hearts;
  Send([&](HttpConnector&) {
    HomeRequests::ReqGetReciveHeartList(1, 30, [&](const GetReceiveHeartList_Ack& a) { hearts = a.heartlist.data; });
  });
  ASSERT_FALSE(hearts.empty());
  // The heart must be unanswered to begin with; on an answered one the first of the two answers
  // below would already be refused.
  ASSERT_EQ(hearts[0].accetp_type, 0);
  std::vector<int> answers;
  // Sends the same answer twice and collects both codes. The first has to be accepted with 0, the
  // second refused with some other code, whose exact value is left open.
  for (int i = 0; i < 2; ++i) {
    Send([&](HttpConnector&) {
      HomeRequests::ReqSubmitHeart(hearts[0].support_key, 3,
                                   [&](const Default_Ack& a) { answers.push_back(a.result.err); });
    });
  }
  EXPECT_EQ(answers.front(), 0);
  EXPECT_NE(answers.back(), 0);
  // Reads the list again into the same vector, because the rows held from before do not change
  // when the server does.
  Send([&](HttpConnector&) {
    HomeRequests::ReqGetReciveHeartList(1, 30, [&](const GetReceiveHeartList_Ack& a) { hearts = a.heartlist.data; });
  });
  // accetp_type went from 0 to 1, and the emoticon is the 3 of the accepted answer.
  EXPECT_EQ(hearts[0].accetp_type, 1);
  EXPECT_EQ(hearts[0].emoticon, 3);
}

TEST_F(HomeWireTest, RefusalsTheCallersTellApart) {
  SignIn("거절확인");
  // The call gets err as a reference parameter, so each row can write its code into the loop's
  // local without the table owning any state.
  struct RefusalCase {
    const char* name;
    std::function<void(HttpConnector&, int&)> call;
    int err;
  };
  // The order counts: the guest row empties the token and nothing puts it back, so a row that
  // needs the signed-in user has to stand before it.
  const std::vector<RefusalCase> cases = {
      {"nothing to list reads as code 1",
       [](HttpConnector&, int& err) {
         HomeRequests::ReqAchievementList(999, [&](const Achievement_List_Ack& a) { err = a.result.err; });
       },
       1},
      {"a guest has no achievements",
       [&](HttpConnector&, int& err) {
         // Turns the signed-in user into a guest just before the call, so the request that follows
         // goes out without a token.
         host_.host().GetWorld<IWorldUser>()->User()->token = "";
         HomeRequests::ReqAchievementList(0, [&](const Achievement_List_Ack& a) { err = a.result.err; });
       },
       1},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A value that none of the rows expects, so a reply that never arrives shows up as a mismatch.
    int err = -100;
    // The extra lambda adapts the row's two-argument call to the one-argument form that Send
    // takes, and binds err to it.
    Send([&](HttpConnector& n) { c.call(n, err); });
    EXPECT_EQ(err, c.err);
  }
}

TEST_F(HomeWireTest, AChaptersCommentsArePinnedByItsWriterOnly) {
  SignIn("고정댓글관리");
  // Sends one pin list and returns the err code of the answer. The list is taken by value, so it
  // can be moved into ListText; Send runs the lambda once, which the move relies on.
  auto pin = [&](std::vector<CommentFixStructure> list) {
    int err = -100;
    Send([&](HttpConnector&) {
      HomeRequests::ReqCommentFix(eCommentType::Story, CommentFixStructure::ListText(std::move(list)),
                                  [&](const Default_Ack& a) { err = a.result.err; });
    });
    return err;
  };
  // 7001 is a sample comment on another writer's chapter; 4 names no comment.
  EXPECT_NE(pin({Pin(7001, 1)}), 0);
  // Releasing is refused like pinning, so the check on who owns the chapter covers both
  // directions.
  EXPECT_NE(pin({Pin(7001, CommentFixStructure::kReleaseSort)}), 0);
  EXPECT_NE(pin({Pin(4, 1)}), 0);
}

// ---- bodies of the wrong shape --------------------------------------------------------------------

template <class T>
bool Reads(const std::string& body) {
  // GetData returns a null pointer when the body does not fit the type, and this turns that into a
  // bool. The container is filled by hand with the status code, the body and the status text, so
  // no server is involved.
  return Http_Ack_Container{200, body, "OK"}.GetData<T>() != nullptr;
}

// Pairs a reply type with a body it must refuse. The type name is kept as text for the trace,
// since a function pointer says nothing useful in a failure message.
struct ShapeCase {
  const char* type;
  // A plain function pointer is enough because Reads is instantiated per type and holds no state;
  // this is what lets different reply types share one table.
  bool (*reads)(const std::string&);
  std::string wrongShape;
};

// A reply of the wrong shape must be refused as a whole and not read in part, so that a handler
// does not get half-filled data.
TEST(HomeWireShapes, EveryReplyTypeRefusesABodyOfTheWrongShape) {
  // Each body breaks one thing: an object where a list belongs, a list where an object belongs, an
  // object in place of a number, or text that is no number, as in mission_cnt. The bodies for the
  // replies without fields of their own are not objects at all, or are cut short like the single
  // brace, since there is no field to spoil.
  const std::vector<ShapeCase> cases = {
      {"HomeModuleList_Ack", Reads<HomeModuleList_Ack>, R"({"hometab":{"hometab_key":1}})"},
      {"HomeModuleBannerList_Ack", Reads<HomeModuleBannerList_Ack>, R"({"banner":[1]})"},
      {"HomeModuleDetail_Guide_Ack", Reads<HomeModuleDetail_Guide_Ack>, R"({"wheresorty":{"data":5}})"},
      {"TipBox_Ack", Reads<TipBox_Ack>, R"({"result":[1]})"},
      {"ImageButtonList_Ack", Reads<ImageButtonList_Ack>, R"({"result":7})"},
      {"HomeModuleCategoryList_Ack", Reads<HomeModuleCategoryList_Ack>, R"({"result":{"err":[0]}})"},
      {"StoryList_Ack", Reads<StoryList_Ack>, R"({"booklist":{"data":[{"book_key":{}}]}})"},
      {"WriterList_Ack", Reads<WriterList_Ack>, R"({"writelist":{"data":{}}})"},
      {"HomeModuleWorldDetailList_Ack", Reads<HomeModuleWorldDetailList_Ack>,
       R"({"worlddetail":{"data":[{"like_cnt":{}}]}})"},
      {"Home_RecommendWorldList_Ack", Reads<Home_RecommendWorldList_Ack>, R"({"worldlist":[1]})"},
      {"Home_PopularCharacterList_Ack", Reads<Home_PopularCharacterList_Ack>, R"({"booklist":{"data":[[1]]}})"},
      {"Home_PopularUserList_Ack", Reads<Home_PopularUserList_Ack>, R"({"writelist":5})"},
      {"StorySimpleList_Ack", Reads<StorySimpleList_Ack>, R"({"booklist":{"total":{}}})"},
      {"StoryRecommendItems_Ack", Reads<StoryRecommendItems_Ack>, R"({"surveylist":{"survey_list_key":1}})"},
      {"Home_RecommendStoryList_Ack", Reads<Home_RecommendStoryList_Ack>,
       R"({"booklist":{"data":[{"rated_avg":[4.5]}]}})"},
      {"Home_WorldTalkList_Ack", Reads<Home_WorldTalkList_Ack>, R"({"worldtalk":"최신"})"},
      {"GetWorldListInHome_Ack", Reads<GetWorldListInHome_Ack>, R"({"result":[1]})"},
      {"GetNovelListInHome_Ack", Reads<GetNovelListInHome_Ack>, R"({"result":"0"})"},
      {"FeaturedBanner_Ack", Reads<FeaturedBanner_Ack>, "[1]"},
      {"EditorsPick_Ack", Reads<EditorsPick_Ack>, "7"},
      {"MainGenre_Ack", Reads<MainGenre_Ack>, R"("장르")"},
      {"WeekRankTop10_Ack", Reads<WeekRankTop10_Ack>, "{"},
      {"MainTagBookList_Ack", Reads<MainTagBookList_Ack>, R"({"result":[1]})"},
      {"MyBookWritingList_Ack", Reads<MyBookWritingList_Ack>, R"({"booklist":{"data":[{"whisper":{}}]}})"},
      {"Home_LiveList_Ack", Reads<Home_LiveList_Ack>, R"({"live":{"data":[{"content":[]}]}})"},
      {"Home_LiveSubmit_Ack", Reads<Home_LiveSubmit_Ack>, R"({"live":[1]})"},
      {"GetReceiveHeartList_Ack", Reads<GetReceiveHeartList_Ack>, R"({"heartlist":{"data":[{"accetp_type":{}}]}})"},
      {"GetReceiveHeartCount_Ack", Reads<GetReceiveHeartCount_Ack>, R"({"heartcnt":{}})"},
      {"GetSendHeartList_Ack", Reads<GetSendHeartList_Ack>, R"({"heartlist":5})"},
      {"LevelUpPair_Ack", Reads<LevelUpPair_Ack>, R"({"result":[1]})"},
      {"ReportList_Ack", Reads<ReportList_Ack>, R"({"report_list":{"c_report_key":1}})"},
      {"Report_Ack", Reads<Report_Ack>, R"({"result":[{"err":0}]})"},
      {"BlockDesc_Ack", Reads<BlockDesc_Ack>, R"({"block":[]})"},
      {"ViewTerms_Ack", Reads<ViewTerms_Ack>, R"({"URL":{"href":"x"}})"},
      {"EventJoin_Ack", Reads<EventJoin_Ack>, R"({"energy":[30]})"},
      {"Achievement_List_Ack", Reads<Achievement_List_Ack>, R"({"mission":{"mission_key":1}})"},
      {"Mission_List_Ack", Reads<Mission_List_Ack>, R"({"mission":[{"mission_cnt":"열"}]})"},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.type);
    // A good body with nothing but a result must be accepted by each type. This shows that missing
    // fields are allowed, so the refusal in the next check comes from the wrong shape and not from
    // something left out.
    EXPECT_TRUE(c.reads(R"({"result":{"err":0,"msg":""}})"));
    EXPECT_FALSE(c.reads(c.wrongShape));
  }
}

// Replies that carry nothing of their own read as empty, whatever the server sends.
TEST(HomeWireShapes, FieldlessRepliesIgnoreWhatTheyAreSent) {
  // Valid JSON with extra banner and tag lists. Unknown names do not make a body unreadable,
  // unlike a known field of the wrong type.
  const std::string body = R"({"result":{"err":3,"msg":"x"},"banner":[{"banner_type":1}],"tag":[1,2]})";
  EXPECT_TRUE(Reads<FeaturedBanner_Ack>(body));
  EXPECT_TRUE(Reads<WeekRankTop10_Ack>(body));
  auto tip = Http_Ack_Container{200, R"({"result":{"err":0},"tipbox":[{"title":"팁"}]})", "OK"}.GetData<TipBox_Ack>();
  ASSERT_NE(tip, nullptr);
  // Writing the reply back as JSON shows all that it holds. The tipbox list is gone, and msg and
  // exception, which the body left out, appear as empty texts.
  EXPECT_EQ(msg::WriteJson(*tip), R"({"result":{"err":0,"msg":""},"exception":""})");
}

// Fields the views fill never come from the wire, even when a reply names them.
TEST(HomeWireShapes, ClientOnlyFieldsAreNotRead) {
  // The body gives the client's fields values that differ from their defaults, 4 and 71, so
  // reading them by mistake would show. cnt is the control: it must come through as 9, which
  // proves that the body was read.
  auto detail = Http_Ack_Container{200, R"({"title":"세레나","rank_Mod":4,"type_Mod":71,"cnt":9})", "OK"}
                    .GetData<HomeModuleWorldDetailStructure>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->cnt, 9);
  EXPECT_EQ(detail->rank_Mod, 0);
  // Banner is the default of type_Mod; the 71 in the body must not replace it.
  EXPECT_EQ(detail->type_Mod, eHomeModule::Banner);
  // A single row type can be read on its own, without the reply around it. Both client fields of a
  // live line are named in the body and must stay at false and empty.
  auto live = Http_Ack_Container{200, R"({"live_key":3,"isMyself_Mod":true,"date_Mod":"2024.08.02 20:01"})", "OK"}
                  .GetData<Home_LiveStructure>();
  ASSERT_NE(live, nullptr);
  EXPECT_FALSE(live->isMyself_Mod);
  EXPECT_EQ(live->date_Mod, "");
  // isSend has no _Mod ending, yet it belongs to the client as well, so the name alone does not
  // tell which fields are read from the wire.
  auto heart = Http_Ack_Container{200, R"({"support_key":1,"isSend":true})", "OK"}.GetData<HeartListStructure>();
  ASSERT_NE(heart, nullptr);
  EXPECT_FALSE(heart->isSend);
}

}  // namespace
