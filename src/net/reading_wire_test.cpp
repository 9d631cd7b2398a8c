// What the reading, chapter comment and studio endpoints put on the wire, written out by hand
// from the endpoint tables and checked against the loopback backend.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "net/reading_requests.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = std::vector<std::pair<std::string, std::string>>;
using C = std::function<void()>;
using R = HttpConnector::Receiver;

using testhost::WireCase;
// Both handlers of an operation end its call.
using Done = testhost::EndCall;
using ErrorDone = testhost::EndCall;

// Adds only a known reader account to the shared wire fixture. Tests that do not call SignIn() run
// as a guest, which is how the guest cases below get their paths.
class ReadingWireTest : public testhost::WireTest {
 protected:
  // Hides the base class's SignIn, hence the qualified call inside; without the qualifier the
  // one-argument call would not compile.
  void SignIn() {
    backend::Account reader;
    // The nickname is expected again as the author of an added comment and as the name shown for a
    // mention.
    reader.nickname = "책읽는고양이";
    // The purchase test depends on this amount: 300 less the price of 5 must leave 295.
    reader.coins = 300;
    WireTest::SignIn(reader);
  }
};

// Walks through a table in which each row gives a label, the call, the path, the Authorization
// value and the form fields in their exact order. std::nullopt in the fourth place means that no
// header may be sent.
TEST_F(ReadingWireTest, EveryOperationSendsItsPathTokenAndFieldsInOrder) {
  // Has to come before Bearer() is read and before the calls, or the operations with a guest path
  // would go there.
  SignIn();
  const std::string t = Bearer();
  // Shared by the two insert rows, which compare it with itself on the wire: the JSON must arrive
  // as one form value, character for character.
  const std::string plot = R"([{"book_plot_key":0,"world_list_detail_key":9}])";
  Check({
      // Reading.
      {"bookpage",
       [](HttpConnector&, C d) { ReadingRequests::ReqBookPage(1001, Done{d}, ErrorDone(d)); },
       "/api/bookpage",
       t,
       {{"book_key", "1001"}}},
      {"bookchapterlist",
       [](HttpConnector&, C d) { ReadingRequests::ReqChapterList(1001, Done{d}, ErrorDone(d)); },
       "/api/bookchapterlist",
       t,
       {{"book_key", "1001"}}},
      {"bookchapterview",
       [](HttpConnector&, C d) { ReadingRequests::ReqChapterView(5002, Done{d}, ErrorDone(d)); },
       "/api/bookchapterview",
       t,
       {{"chapter_key", "5002"}}},
      {"bookchapterreadadd",
       [](HttpConnector&, C d) { ReadingRequests::ReqMarkReadChapter(5001, Done{d}, ErrorDone(d)); },
       "/api/bookchapterreadadd",
       t,
       {{"chapter_key", "5001"}}},
      {"bookchapterlikeadd",
       [](HttpConnector&, C d) { ReadingRequests::ReqMarkLikeChapter(5003, Done{d}, ErrorDone(d)); },
       "/api/bookchapterlikeadd",
       t,
       {{"chapter_key", "5003"}}},
      {"bookchapterlikedel",
       [](HttpConnector&, C d) { ReadingRequests::ReqRemoveLikeChapter(5003, Done{d}, ErrorDone(d)); },
       "/api/bookchapterlikedel",
       t,
       {{"chapter_key", "5003"}}},
      {"mybookfavoriteadd",
       [](HttpConnector&, C d) { ReadingRequests::ReqAddFavoriteBook(1002, Done{d}, ErrorDone(d)); },
       "/api/mybookfavoriteadd",
       t,
       {{"book_key", "1002"}}},
      {"mybookfavoritedelete",
       [](HttpConnector&, C d) { ReadingRequests::ReqRemoveFavoriteBook(1002, Done{d}, ErrorDone(d)); },
       "/api/mybookfavoritedelete",
       t,
       {{"book_key", "1002"}}},
      {"mybookrecommendtag",
       [](HttpConnector&, C d) { ReadingRequests::ReqRecommendBook(5001, Done{d}, ErrorDone(d)); },
       "/api/mybookrecommendtag",
       t,
       {{"chapter_key", "5001"}}},
      {"getchapterviewurl",
       [](HttpConnector&, C d) { ReadingRequests::ReqGetChapterViewURL(2, 5001, Done{d}, ErrorDone(d)); },
       "/api/getchapterviewurl",
       t,
       {{"chapter_key", "5001"}, {"device", "2"}}},
      {"getglchapterviewurl",
       [](HttpConnector&, C d) { ReadingRequests::ReqGetGLChapterViewURL(3, 5002, Done{d}, ErrorDone(d)); },
       "/api/getglchapterviewurl",
       t,
       {{"chapter_key", "5002"}, {"device", "3"}}},
      {"getfreechapterviewurl signed in carries no header",
       [](HttpConnector&, C d) { ReadingRequests::ReqGetFreeChapterViewURL(2, 5001, Done{d}, ErrorDone(d)); },
       "/api/getfreechapterviewurl",
       std::nullopt,
       {{"chapter_key", "5001"}, {"device", "2"}}},
      {"book/chapterpay",
       [](HttpConnector&, C d) { ReadingRequests::ReqChapterPay(5004, Done{d}, ErrorDone(d)); },
       "/api/book/chapterpay",
       t,
       {{"chapter_key", "5004"}}},
      // Comments and replies.
      {"book/comment/store",
       [](HttpConnector&, C d) {
         // Non-ASCII text with a space and an exclamation mark, so the row also covers the
         // encoding and decoding of a form value.
         ReadingRequests::ReqCommentAdd(5001, "첫 화부터 몰입감이 대단해요!", Done{d}, ErrorDone(d));
       },
       "/api/book/comment/store",
       t,
       {{"chapter_key", "5001"}, {"content", "첫 화부터 몰입감이 대단해요!"}}},
      {"book/comment/delete",
       [](HttpConnector&, C d) { ReadingRequests::ReqCommentDelete(-3, Done{d}, ErrorDone(d)); },
       "/api/book/comment/delete",
       t,
       {{"comment_key", "-3"}}},
      {"book/comment/list one comment",
       [](HttpConnector&, C d) { ReadingRequests::ReqComment(5001, 7001, Done{d}, ErrorDone(d)); },
       "/api/book/comment/list",
       t,
       {{"chapter_key", "5001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "1"}, {"comment_key", "7001"}}},
      {"book/comment/list",
       [](HttpConnector&, C d) {
         // Like is expected as sort_type 2. The row also shows comment_key=0, which is sent
         // although ReqCommentList does not set it.
         ReadingRequests::ReqCommentList(5001, eListSortType::Like, 3, 20, Done{d}, ErrorDone(d));
       },
       "/api/book/comment/list",
       t,
       {{"chapter_key", "5001"}, {"sort_type", "2"}, {"page", "3"}, {"paginate", "20"}, {"comment_key", "0"}}},
      {"book/comment/likeclick",
       [](HttpConnector&, C d) { ReadingRequests::ReqLikeComment(7001, Done{d}, ErrorDone(d)); },
       "/api/book/comment/likeclick",
       t,
       {{"comment_key", "7001"}}},
      {"book/comment2/list",
       [](HttpConnector&, C d) { ReadingRequests::ReqReplyList(7001, 2, 15, Done{d}, ErrorDone(d)); },
       "/api/book/comment2/list",
       t,
       {{"comment_key", "7001"}, {"sort_type", "0"}, {"page", "2"}, {"paginate", "15"}}},
      {"book/comment2/store",
       [](HttpConnector&, C d) { ReadingRequests::ReqReplyAdd(7001, "저도 그렇게 생각해요", Done{d}, ErrorDone(d)); },
       "/api/book/comment2/store",
       t,
       {{"comment_key", "7001"}, {"content", "저도 그렇게 생각해요"}}},
      {"book/comment2/store mentioning a reply",
       [](HttpConnector&, C d) {
         // Same path as the plain reply row above, with p_comment2_key as a third field after the
         // content.
         ReadingRequests::ReqMentionedReplyAdd(7001, 8001, "@달빛 동감입니다", Done{d}, ErrorDone(d));
       },
       "/api/book/comment2/store",
       t,
       {{"comment_key", "7001"}, {"content", "@달빛 동감입니다"}, {"p_comment2_key", "8001"}}},
      {"book/comment2/delete",
       [](HttpConnector&, C d) { ReadingRequests::ReqReplyDelete(8999, Done{d}, ErrorDone(d)); },
       "/api/book/comment2/delete",
       t,
       {{"comment2_key", "8999"}}},
      {"book/comment2/likeclick",
       [](HttpConnector&, C d) { ReadingRequests::ReqLikeReply(8001, Done{d}, ErrorDone(d)); },
       "/api/book/comment2/likeclick",
       t,
       {{"comment2_key", "8001"}}},
      // Studio.
      {"studio/plot/worlditemlist",
       [](HttpConnector&, C d) {
         // The two catalog texts differ, so an exchange of the list and detail arguments would
         // fail the row.
         ReadingRequests::ReqStudioWorldItemList(301, "2,3", "2", Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/worlditemlist",
       t,
       {{"world_key", "301"}, {"list_catalog_key", "2,3"}, {"detail_catalog_key", "2"}}},
      {"studio/plot/list",
       [](HttpConnector&, C d) {
         // Page 2 and count 30 are passed in that order but expected as paginate, then page.
         ReadingRequests::ReqStudioWorldBuildingList(3011, "기사", 2, 30, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/list",
       t,
       {{"world_list_key", "3011"}, {"searchtitle", "기사"}, {"paginate", "30"}, {"page", "2"}}},
      {"studio/plot/booklist",
       [](HttpConnector&, C d) {
         // Adds catalog_key between the book and the search text, the place where the world list
         // has no field.
         ReadingRequests::ReqStudioBookWorldBuildingList(1001, 2, "", 1, 20, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/booklist",
       t,
       {{"book_key", "1001"}, {"catalog_key", "2"}, {"searchtitle", ""}, {"paginate", "20"}, {"page", "1"}}},
      {"studio/plot/bookinsert",
       [&](HttpConnector&, C d) {
         // plot is captured by reference, which works because Check runs the calls while the
         // string is still in scope.
         ReadingRequests::ReqStudioBookWorldBuildingInsert(1001, plot, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/bookinsert",
       t,
       {{"book_key", "1001"}, {"plot", plot}}},
      {"studio/plot/bookplotcnt",
       [](HttpConnector&, C d) {
         // Only the book and the catalog are sent; search text and paging belong to the list call.
         ReadingRequests::ReqStudioBookWorldBuildingCount(1001, 2, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/bookplotcnt",
       t,
       {{"book_key", "1001"}, {"catalog_key", "2"}}},
      {"studio/plot/bookdelete",
       [](HttpConnector&, C d) {
         // Two keys travel in a single book_plot_key field, with the comma as part of the value.
         ReadingRequests::ReqStudioBookWorldBuildingDelete(1001, "41,42", Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/bookdelete",
       t,
       {{"book_key", "1001"}, {"book_plot_key", "41,42"}}},
      {"studio/plot/chapterlist",
       [](HttpConnector&, C d) {
         // Chapter, catalog, page and count all have different values here, so two mixed-up
         // integers cannot cancel out.
         ReadingRequests::ReqStudioChapterWorldBuildingList(5001, 3, "성", 4, 10, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/chapterlist",
       t,
       {{"chapter_key", "5001"}, {"catalog_key", "3"}, {"searchtitle", "성"}, {"paginate", "10"}, {"page", "4"}}},
      {"studio/plot/chapterinsert",
       [&](HttpConnector&, C d) {
         // Expects catalog_key before plot, a field that the book insert row does not have.
         ReadingRequests::ReqStudioChapterWorldBuildingInsert(5001, 2, plot, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/chapterinsert",
       t,
       {{"chapter_key", "5001"}, {"catalog_key", "2"}, {"plot", plot}}},
      {"studio/plot/chapterdelete",
       [](HttpConnector&, C d) {
         // A single key is still passed as text; the vote row below sends the same 61 from an
         // integer.
         ReadingRequests::ReqStudioChapterWorldBuildingDelete(5001, "61", Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/plot/chapterdelete",
       t,
       {{"chapter_key", "5001"}, {"chapter_plot_key", "61"}}},
      {"studio/booksteplist",
       [](HttpConnector&, C d) { ReadingRequests::ReqStudioBookStepList(5002, Done{d}, ErrorDone(d), R::Other()); },
       "/api/studio/booksteplist",
       t,
       {{"chapter_key", "5002"}}},
      {"studio/bookstepadd",
       [](HttpConnector&, C d) { ReadingRequests::ReqStudioBookStepAdd(5002, 3, Done{d}, ErrorDone(d), R::Other()); },
       "/api/studio/bookstepadd",
       t,
       {{"chapter_key", "5002"}, {"booksteps", "3"}}},
      {"studio/inchapterno",
       [](HttpConnector&, C d) { ReadingRequests::ReqStudioInChapterNo(1001, 120, Done{d}, ErrorDone(d), R::Other()); },
       "/api/studio/inchapterno",
       t,
       {{"book_key", "1001"}, {"inchapterno", "120"}}},
      {"studio/characterlikeadd",
       [](HttpConnector&, C d) {
         // The path speaks of a like while the operation is named a vote, so the row ties the two
         // names together.
         ReadingRequests::ReqStudioCharacterVote(5001, 61, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/characterlikeadd",
       t,
       {{"chapter_key", "5001"}, {"chapter_plot_key", "61"}}},
      {"studio/chapterratedlist",
       [](HttpConnector&, C d) { ReadingRequests::ReqStudioCharacterStarred(5001, Done{d}, ErrorDone(d), R::Other()); },
       "/api/studio/chapterratedlist",
       t,
       {{"chapter_key", "5001"}}},
      {"studio/chapterratedadd",
       [](HttpConnector&, C d) {
         // Path and field use "rated" for what the operation calls a star rating; 4 is the number
         // of stars.
         ReadingRequests::ReqStudioCharacterStarredRate(5001, 4, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/chapterratedadd",
       t,
       {{"chapter_key", "5001"}, {"rated", "4"}}},
      {"studio/chapterratedchk",
       [](HttpConnector&, C d) {
         // Sends the chapter alone, as the header already identifies the reader.
         ReadingRequests::ReqStudioCharacterStarredRateCheck(5001, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/chapterratedchk",
       t,
       {{"chapter_key", "5001"}}},
      {"studio/survey/list",
       [](HttpConnector&, C d) {
         // The survey comes first both in the call and on the wire, with 2 and 5001 far enough
         // apart to reveal a swap.
         ReadingRequests::ReqStudioCharacterSurveyList(2, 5001, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/survey/list",
       t,
       {{"survey_key", "2"}, {"chapter_key", "5001"}}},
      {"studio/survey/chapteradd",
       [](HttpConnector&, C d) {
         // Here the chapter comes first and the chosen answer second, the other way round from the
         // survey list.
         ReadingRequests::ReqStudioCharacterSurveyAdd(5001, 21, Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/survey/chapteradd",
       t,
       {{"chapter_key", "5001"}, {"survey_list_key", "21"}}},
      {"studio/whisper/send",
       [](HttpConnector&, C d) {
         // The message leaves under content, the same field name that comments and replies use.
         ReadingRequests::ReqStudioCharacterSurveyWhisper(5001, "작가님 응원합니다", Done{d}, ErrorDone(d), R::Other());
       },
       "/api/studio/whisper/send",
       t,
       {{"chapter_key", "5001"}, {"content", "작가님 응원합니다"}}},
      {"illustlist",
       [](HttpConnector&, C d) { ReadingRequests::ReqIllustList(1, 0, Done{d}, ErrorDone(d)); },
       "/api/illustlist",
       t,
       {{"ilust_type", "1"}, {"ilust_subtype", "0"}}},
  });
}

// A guest reaches the guest form of the paths that have one, with "Bearer " and nothing after it;
// the free viewer address goes without any header. HTTP lets the server drop the trailing blank
// of a header value, so the backend sees "Bearer"; the exact header the client sends is checked
// below on the scripted transport.
TEST_F(ReadingWireTest, AGuestIsSentToTheGuestPathsWithAnEmptyBearer) {
  const std::string g = "Bearer";
  // There is no SignIn() in this test, so HasToken() is false and each operation with a guest path
  // must switch to it. The fields stay the same as for a signed-in reader.
  Check({
      {"bookpagenauth",
       [](HttpConnector&, C d) { ReadingRequests::ReqBookPage(1001, Done{d}, ErrorDone(d)); },
       "/api/bookpagenauth",
       g,
       {{"book_key", "1001"}}},
      {"bookchapterlistnauth",
       [](HttpConnector&, C d) { ReadingRequests::ReqChapterList(1001, Done{d}, ErrorDone(d)); },
       "/api/bookchapterlistnauth",
       g,
       {{"book_key", "1001"}}},
      {"bookchapterreadadd_nauth",
       [](HttpConnector&, C d) { ReadingRequests::ReqMarkReadChapter(5001, Done{d}, ErrorDone(d)); },
       "/api/bookchapterreadadd_nauth",
       g,
       {{"chapter_key", "5001"}}},
      {"book/comment/listnauth one comment",
       [](HttpConnector&, C d) { ReadingRequests::ReqComment(5001, 7001, Done{d}, ErrorDone(d)); },
       "/api/book/comment/listnauth",
       g,
       {{"chapter_key", "5001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "1"}, {"comment_key", "7001"}}},
      {"book/comment/listnauth",
       [](HttpConnector&, C d) {
         // Recent is sent as 0, so the guest list and the signed-in list agree on how a sort is
         // mapped.
         ReadingRequests::ReqCommentList(5001, eListSortType::Recent, 1, 20, Done{d}, ErrorDone(d));
       },
       "/api/book/comment/listnauth",
       g,
       {{"chapter_key", "5001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}, {"comment_key", "0"}}},
      {"book/comment2/listnauth",
       [](HttpConnector&, C d) { ReadingRequests::ReqReplyList(7001, 1, 20, Done{d}, ErrorDone(d)); },
       "/api/book/comment2/listnauth",
       g,
       {{"comment_key", "7001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}}},
      {"getfreechapterviewurl",
       [](HttpConnector&, C d) { ReadingRequests::ReqGetFreeChapterViewURL(2, 5001, Done{d}, ErrorDone(d)); },
       "/api/getfreechapterviewurl",
       std::nullopt,
       {{"chapter_key", "5001"}, {"device", "2"}}},
  });
}

// Uses its own host and the scripted transport rather than the fixture, because a request read
// there has not passed through an HTTP server that could drop the trailing blank.
TEST(ReadingWireGuestHeader, TheClientSendsBearerWithABlankAndNothingAfterIt) {
  TestHost host;
  // A generic lambda, so the same object converts to the handler type of each reply used below.
  auto noop = [](const auto&) {};
  // The path is written without the "/api/" prefix, as PathOf returns it.
  struct Case {
    const char* path;
    std::function<void(HttpConnector&)> call;
  };
  // The three calls cover an omitted error handler as well as an explicit nullptr. Their replies
  // do not matter, only the request that was sent.
  const std::vector<Case> cases = {
      {"bookpagenauth", [&](HttpConnector&) { ReadingRequests::ReqBookPage(1001, noop); }},
      {"bookchapterreadadd_nauth", [&](HttpConnector&) { ReadingRequests::ReqMarkReadChapter(5001, noop, nullptr); }},
      {"book/comment2/listnauth", [&](HttpConnector&) { ReadingRequests::ReqReplyList(7001, 1, 20, noop); }},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since the checks in the loop are the same for all rows.
    SCOPED_TRACE(c.path);
    // Runs the call and returns the request that the client passed to the transport.
    const WireRequest w = testhost::SentOnScript(host, c.call);
    EXPECT_EQ(testhost::ScriptedTransport::PathOf(w.url), c.path);
    // Compares the whole value, so both a missing blank and stray text after it would fail.
    EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), "Bearer ");
  }
}

// The comment list knows two orders on the wire: by likes (2) and by date (0).
TEST_F(ReadingWireTest, CommentSortsMapToLikesOrDate) {
  // Signed in, so the expected path is the plain list rather than listnauth.
  SignIn();
  // Pairs a sort with the text that must appear in sort_type.
  struct Sort {
    eListSortType sort;
    const char* sent;
  };
  // Register has to match Like because the mapping compares numbers and not names. The casts add
  // values at and below zero, which must fall back to date.
  const std::vector<Sort> sorts = {
      {eListSortType::Create, "0"}, {eListSortType::Like, "2"},           {eListSortType::Register, "2"},
      {eListSortType::Recent, "0"}, {static_cast<eListSortType>(0), "0"}, {static_cast<eListSortType>(-2), "0"},
  };
  for (const Sort& s : sorts) {
    // Prints the enum's number, the value on which the mapping decides.
    SCOPED_TRACE(static_cast<int>(s.sort));
    // A table of one row per sort. Everything but sort_type stays fixed, so a failure points at
    // the mapping.
    Check(
        {{"book/comment/list",
          [&](HttpConnector&, C d) { ReadingRequests::ReqCommentList(5002, s.sort, 1, 20, Done{d}, ErrorDone(d)); },
          "/api/book/comment/list",
          Bearer(),
          {{"chapter_key", "5002"}, {"sort_type", s.sent}, {"page", "1"}, {"paginate", "20"}, {"comment_key", "0"}}}});
  }
}

// The texts editors build for the plot links: a JSON array of whole records, and keys joined by
// commas with no blanks and no trailing comma.
TEST(ReadingWireTexts, PlotAndKeyTextsCarryEveryFieldAndNoStrayCommas) {
  // The base record for the whole test. The fields not set here must still appear in the text with
  // their zero or empty values.
  StudioWorldBuildingData knight;
  knight.world_key = 301;
  knight.world_list_key = 3011;
  knight.catalog_key = 2;
  knight.world_list_detail_key = 90001;
  // The quotes inside the title check that the writer escapes them; unescaped they would end the
  // JSON string early.
  knight.title = "은빛 기사 \"레아\"";
  // Copies the knight and changes just the entry key and title, which is enough to tell the
  // records apart after reading them back.
  StudioWorldBuildingData castle = knight;
  castle.world_list_detail_key = 90002;
  castle.title = "안개의 성";
  // Stands for a record that is linked already: unlike the other two it has a book_plot_key and a
  // sort other than 0.
  StudioWorldBuildingData linked = knight;
  linked.book_plot_key = 41;
  linked.sort = 3;

  // The exact text of one record: thirteen fields in fixed order and no blanks. In the raw literal
  // a backslash before a quote is a real character, the JSON escape for the title.
  const std::string one =
      R"({"book_plot_key":0,"chapter_plot_key":0,"chapter_key":0,"user_key":0,"world_key":301,"world_list_key":3011,)"
      R"("catalog_key":2,"world_list_detail_key":90001,"title":"은빛 기사 \"레아\"","intro":"","content":"",)"
      R"("img_url":"","sort":0})";
  EXPECT_EQ(StudioPlotText({knight}), "[" + one + "]");
  // No records still gives a valid JSON array.
  EXPECT_EQ(StudioPlotText({}), "[]");
  // A record whose text is not UTF-8 cannot travel as JSON; it is left out rather than failing.
  StudioWorldBuildingData broken = knight;
  // The bytes 0xFF and 0xFE never occur in valid UTF-8, so this title cannot be written as JSON
  // text.
  broken.title = "\xff\xfe";
  // The broken record is placed first on purpose: dropping it must not leave a comma in front of
  // the one that remains.
  EXPECT_EQ(StudioPlotText({broken, knight}), "[" + one + "]");

  // Three records read back as three whole records, the zero link keys included.
  StudioBookWorldBuildingInsert_Ack back;
  // Wraps the text in a data field to give it the shape of an insert reply, so the reader for
  // replies also checks the writer.
  ASSERT_TRUE(msg::ReadJson(R"({"data":)" + StudioPlotText({knight, castle, linked}) + "}", back));
  // Stops the test on a wrong count, as the lines below index up to the third record.
  ASSERT_EQ(back.data.size(), 3u);
  EXPECT_EQ(back.data[0].title, "은빛 기사 \"레아\"");
  EXPECT_EQ(back.data[1].world_list_detail_key, 90002);
  // The non-zero link key and sort must survive the round trip, not just the fields that all three
  // records share.
  EXPECT_EQ(back.data[2].book_plot_key, 41);
  EXPECT_EQ(back.data[2].sort, 3);

  // A list of keys and the joined text expected for it.
  struct Keys {
    std::vector<int32_t> keys;
    const char* text;
  };
  // One key gives no comma and three give two. Zero and negative keys are written like others
  // rather than skipped.
  for (const Keys& k : std::vector<Keys>{{{61}, "61"}, {{41, 42, 43}, "41,42,43"}, {{}, ""}, {{-1, 0}, "-1,0"}}) {
    EXPECT_EQ(StudioKeyText(k.keys), k.text);
  }
}

// The studio operations hand their receiver to the queue: a page that is gone gets no reply, while
// the illustration list, which takes none, always delivers.
TEST(ReadingWireReceivers, StudioRepliesForADisposedPageAreWithheld) {
  // Needs the test screens registered, because the case is about a real page that can be disposed.
  TestHost host(testhost::WithTestScreens());
  host.host().ChangeStateAsync<testhost::StateA>();
  // The state change is asynchronous, so it must settle before the page can be looked up.
  ASSERT_TRUE(host.Settle());
  auto* page = host.host().GetUILoaded<testhost::PageA>();
  // Ends the test here if the page did not load, since a null page would be used below.
  ASSERT_NE(page, nullptr);
  // delivered is the expected outcome, compared with what the handler records.
  struct Case {
    const char* name;
    R receiver;
    bool delivered;
  };
  // The receiver for the page is made while the page still exists. That row disposes it, and the
  // second row does not use the page at all, so the order of the rows is sound.
  for (const Case& c : std::vector<Case>{{"a disposed page", R::Of(page), false}, {"any other", R::Other(), true}}) {
    SCOPED_TRACE(c.name);
    // Keeps the reply back so that the page can be disposed after the request is sent but before
    // its answer arrives.
    host.backend().Hold("studio/booksteplist");
    bool delivered = false;
    // The handler only sets a flag, which is all that is needed to see whether the reply was let
    // through.
    ReadingRequests::ReqStudioBookStepList(
        5002, [&](const StudioBookStepList_Ack&) { delivered = true; }, nullptr, c.receiver);
    // Must stand between the call and Release(): disposing later could let the reply arrive while
    // the page still exists.
    if (!c.delivered) page->Dispose();
    // Sends a successful, well-formed reply, so a withheld delivery can only be due to the
    // receiver.
    host.backend().Release("studio/booksteplist", 200, R"({"result":{"err":0},"in_chapter_no":12,"booksteps":2})");
    // Replies are delivered while frames run, so the flag is meaningful only after a few of them.
    host.RunFrames(3);
    EXPECT_EQ(delivered, c.delivered);
  }
}

// ---- replies ----------------------------------------------------------------------------------

using ReadingWireReplies = ReadingWireTest;

// Follows one reader through a book on the loopback backend, which keeps its state between calls.
// The steps therefore depend on each other and on their order.
TEST_F(ReadingWireReplies, ABooksPageChaptersAndPurchasesReadBackAsTheReaderLeftThem) {
  SignIn();
  using E = HttpConnector::ErrorHandler;
  // Each call fetches the page anew, so the checks see what the backend stored and not an older
  // copy.
  auto page = [&] { return Await<BookPage_Ack>([&](auto ok, E err) { ReadingRequests::ReqBookPage(1001, ok, err); }); };
  // Kept as the starting point for comparing the favorite counter later.
  BookPage_Ack before = page();
  EXPECT_EQ(before.result.err, 0);
  EXPECT_EQ(before.book.book_nm, "달빛 아래 서점");
  // The key of the book's first chapter; the field keeps its spelling from the message type.
  EXPECT_EQ(before.book.frist_page_key, 5001);
  EXPECT_EQ(before.tag, (std::vector<std::string>{"판타지", "로맨스"}));
  EXPECT_EQ(before.book.favorite, 0);

  EXPECT_EQ(Await<Common_Ack>([&](auto ok, E err) { ReadingRequests::ReqAddFavoriteBook(1001, ok, err); }).err, 0);
  // The counter is compared with the earlier reading, not with a fixed number, so the backend's
  // sample data may change.
  BookPage_Ack kept = page();
  EXPECT_EQ(kept.book.favorite, 1);
  EXPECT_EQ(kept.book.favorite_cnt, before.book.favorite_cnt + 1);
  EXPECT_EQ(Await<RemoveFavoriteBook_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqRemoveFavoriteBook(1001, ok, err);
            }).result.err,
            0);
  // Reads the page once more, as the removal reply alone would not prove that the flag was
  // cleared.
  EXPECT_EQ(page().book.favorite, 0);

  ChapterList_Ack chapters =
      Await<ChapterList_Ack>([&](auto ok, E err) { ReadingRequests::ReqChapterList(1001, ok, err); });
  // Guards the indexing of chapters 0 and 2 below.
  ASSERT_EQ(chapters.chapter.size(), 5u);
  EXPECT_EQ(chapters.book_paid_chapter, 4);
  // Not read yet. The same field must be 1 after ReqMarkReadChapter and a second fetch of the
  // list.
  EXPECT_EQ(chapters.chapter[0].chapter_read_view, 0);
  EXPECT_EQ(chapters.chapter[2].vote_chk, 2);  // its vote has ended
  Default_With_EXP_Ack read =
      Await<Default_With_EXP_Ack>([&](auto ok, E err) { ReadingRequests::ReqMarkReadChapter(5001, ok, err); });
  EXPECT_EQ(read.chapter_key, 5001);
  // Only a gain is required, not an amount. The guest test expects exactly 0 for the same call.
  EXPECT_GT(read.user_exp, 0);
  // The first list is a copy from before the reading, so it has to be replaced before the flag is
  // checked again.
  chapters = Await<ChapterList_Ack>([&](auto ok, E err) { ReadingRequests::ReqChapterList(1001, ok, err); });
  EXPECT_EQ(chapters.chapter[0].chapter_read_view, 1);

  // The stored text is its writer's alone: a reader reads on the viewer's page.
  EXPECT_NE(Await<ChapterView_Ack>([&](auto ok, E err) { ReadingRequests::ReqChapterView(5002, ok, err); }).result.err,
            0);
  // A paid chapter stays shut until it is bought; buying it costs 5 of the 300 coins.
  auto viewer = [&](int key) {
    // Uses device 2 throughout and varies only the chapter, so a change in the outcome comes from
    // payment or likes.
    return Await<GetChapterViewURL_Ack>(
        [&](auto ok, E err) { ReadingRequests::ReqGetChapterViewURL(2, key, ok, err); });
  };
  // 120 is the refusal for a paid chapter that has not been bought.
  EXPECT_EQ(viewer(5004).result.err, 120);
  // 300 coins from SignIn() less 5 leaves 295.
  EXPECT_EQ(Await<ChapterPay_Ack>([&](auto ok, E err) { ReadingRequests::ReqChapterPay(5004, ok, err); }).user_coin,
            295);
  // The same request as the refused one; only the purchase lies between them.
  GetChapterViewURL_Ack open = viewer(5004);
  EXPECT_EQ(open.result.err, 0);
  // The reply links to the chapters on either side, which lets a viewer move on without the
  // chapter list.
  EXPECT_EQ(open.chapter.prev, 5003);
  EXPECT_EQ(open.chapter.next, 5005);
  // Looks only for the chapter key inside the address, leaving the rest of its form open.
  EXPECT_NE(open.chapter_url.find("5004"), std::string::npos);
  // Buying the chapter again must not charge twice, so the balance stays at 295.
  EXPECT_EQ(Await<ChapterPay_Ack>([&](auto ok, E err) { ReadingRequests::ReqChapterPay(5004, ok, err); }).user_coin,
            295);

  LikePage_Ack liked = Await<LikePage_Ack>([&](auto ok, E err) { ReadingRequests::ReqMarkLikeChapter(5003, ok, err); });
  // Implies 51 likes beforehand, the number that removing the like must restore.
  EXPECT_EQ(liked.like_cnt, 52);
  // The like also has to show up for this reader in the viewer's reply, not just in the counter.
  EXPECT_EQ(viewer(5003).chapter.like_chk, 1);
  EXPECT_EQ(Await<LikePage_Ack>([&](auto ok, E err) { ReadingRequests::ReqRemoveLikeChapter(5003, ok, err); }).like_cnt,
            51);
  EXPECT_EQ(viewer(5003).chapter.like_chk, 0);
  EXPECT_EQ(
      Await<RecommendBook_Ack>([&](auto ok, E err) { ReadingRequests::ReqRecommendBook(5001, ok, err); }).result.err,
      0);
  // Chapter 5001 needs no purchase in this test, so the call can be checked by the title alone.
  GetChapterViewURL_Ack gl =
      Await<GetChapterViewURL_Ack>([&](auto ok, E err) { ReadingRequests::ReqGetGLChapterViewURL(2, 5001, ok, err); });
  EXPECT_EQ(gl.chapter.chapter_title, "1화. 자정의 손님");
}

// Builds a small thread on chapter 5001 and takes it apart again. Each write is confirmed by a
// fresh read, and the keys returned by one step feed the next.
TEST_F(ReadingWireReplies, CommentsRepliesAndLikesShowOnTheNextRead) {
  SignIn();
  using E = HttpConnector::ErrorHandler;
  auto comments = [&] {
    // Twenty entries a page hold all the comments of this test, so the size of the data and the
    // total should agree.
    return Await<CommentList_Ack>(
        [&](auto ok, E err) { ReadingRequests::ReqCommentList(5001, eListSortType::Recent, 1, 20, ok, err); });
  };
  CommentList_Ack first = comments();
  ASSERT_EQ(first.comment.data.size(), 3u);
  EXPECT_EQ(first.comment.total, 3);
  // Three entries fit on a page of twenty, so the first page is also the last.
  EXPECT_EQ(first.comment.last_page, 1);
  EXPECT_EQ(first.nick_nm.nick_nm, "새벽서점주인");
  EXPECT_EQ(first.comment.data[0].comment_key, 7001);  // pinned first
  EXPECT_LT(first.comment.data[0].fix_sort, 99);
  // Agrees with the guest test, where listing the replies to 7001 gives a total of 2.
  EXPECT_EQ(first.comment.data[0].comment2_cnt, 2);

  CommentAdd_Ack added = Await<CommentAdd_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqCommentAdd(5001, "종소리가 아직도 들려요", ok, err); });
  // The key of the new comment, used for all later steps so that the backend's sample comments
  // stay untouched.
  const int mine = added.comment_key;
  EXPECT_GT(mine, 0);
  EXPECT_GT(added.user_exp, 0);
  CommentList_Ack after = comments();
  // Three from the sample data plus the new one.
  ASSERT_EQ(after.comment.data.size(), 4u);
  EXPECT_EQ(after.comment.data[1].comment_key, mine);  // newest after the pinned one
  // The author's name is filled in from the signed-in account, since the request carries only the
  // chapter and the text.
  EXPECT_EQ(after.comment.data[1].nick_nm, "책읽는고양이");
  EXPECT_EQ(after.comment.data[1].content, "종소리가 아직도 들려요");

  auto like = [&](int key) {
    // Called twice with the same key below, to see the like switch on and then off.
    return Await<LikeComment_Ack>([&](auto ok, E err) { ReadingRequests::ReqLikeComment(key, ok, err); });
  };
  LikeComment_Ack on = like(mine);
  EXPECT_EQ(on.status, 1);
  EXPECT_EQ(on.like_cnt, 1);
  // The single-comment read must also show the reader's own like, not just the reply to the click.
  CommentList_Ack one =
      Await<CommentList_Ack>([&](auto ok, E err) { ReadingRequests::ReqComment(5001, mine, ok, err); });
  ASSERT_EQ(one.comment.data.size(), 1u);
  EXPECT_EQ(one.comment.data[0].status, 1);
  // A second click takes the like back, so both the status and the counter return to 0.
  LikeComment_Ack off = like(mine);
  EXPECT_EQ(off.status, 0);
  EXPECT_EQ(off.like_cnt, 0);

  CommentAdd_Ack reply =
      Await<CommentAdd_Ack>([&](auto ok, E err) { ReadingRequests::ReqReplyAdd(mine, "스스로 답글", ok, err); });
  // comment_key names the parent and not the new reply, which is easy to mix up when reading the
  // acknowledgement.
  EXPECT_EQ(reply.comment_key, mine);
  // The reply's own key, needed to mention it, like it and delete it.
  const int replyKey = reply.comment_key2;
  EXPECT_GT(replyKey, 0);
  // The acknowledgement is ignored on purpose; the thread read below shows whether the mention was
  // stored.
  Await<CommentAdd_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqMentionedReplyAdd(mine, replyKey, "@책읽는고양이 네", ok, err); });
  auto replies = [&] {
    return Await<CommentList_Ack>([&](auto ok, E err) { ReadingRequests::ReqReplyList(mine, 1, 20, ok, err); });
  };
  CommentList_Ack thread = replies();
  ASSERT_EQ(thread.comment.data.size(), 2u);
  // Replies are listed in the order they were written, so the plain one precedes the mention.
  EXPECT_EQ(thread.comment.data[0].comment2_key, replyKey);
  // Ties the second reply to the first by key. The name in the next check comes from the server,
  // as the request sends no separate name field.
  EXPECT_EQ(thread.comment.data[1].p_comment2_key, replyKey);
  EXPECT_EQ(thread.comment.data[1].mention_nick_nm, "책읽는고양이");
  EXPECT_EQ(Await<LikeComment_Ack>([&](auto ok, E err) { ReadingRequests::ReqLikeReply(replyKey, ok, err); }).status,
            1);
  // Index 0 is still the first reply, as a like does not reorder the thread.
  EXPECT_EQ(replies().comment.data[0].like_cnt, 1);
  EXPECT_EQ(Await<Default_Ack>([&](auto ok, E err) { ReadingRequests::ReqReplyDelete(replyKey, ok, err); }).result.err,
            0);
  // Only the mentioned reply goes; the one that mentions it is still counted.
  EXPECT_EQ(replies().comment.total, 1);

  // Only the author deletes; a deleted comment is gone from the single-comment read too.
  EXPECT_EQ(Await<Default_Ack>([&](auto ok, E err) { ReadingRequests::ReqCommentDelete(7001, ok, err); }).result.err,
            141);
  EXPECT_EQ(Await<Default_Ack>([&](auto ok, E err) { ReadingRequests::ReqCommentDelete(mine, ok, err); }).result.err,
            0);
  // A read of a deleted comment is not an error but an empty list with total 0.
  EXPECT_EQ(
      Await<CommentList_Ack>([&](auto ok, E err) { ReadingRequests::ReqComment(5001, mine, ok, err); }).comment.total,
      0);
  // Back at the three sample comments, so the test's own comment left nothing behind in the list.
  EXPECT_EQ(comments().comment.total, 3);

  // The decorated entry carries its colour and period.
  CommentList_Ack byLikes = Await<CommentList_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqCommentList(5001, eListSortType::Like, 1, 20, ok, err); });
  ASSERT_EQ(byLikes.comment.data.size(), 3u);
  EXPECT_EQ(byLikes.comment.data[1].comment_key, 7002);
  EXPECT_EQ(byLikes.comment.data[1].colour, "FFB400");
  // Checks only that a period is present, since its text is not fixed by this test.
  EXPECT_FALSE(byLikes.comment.data[1].end_dt.empty());
}

// Never signs in, so the first and the last two operations take their guest paths, while the
// viewer address uses the free endpoint.
TEST_F(ReadingWireReplies, AGuestReadsFreeChaptersAndIsStoppedAtPaidOnes) {
  using E = HttpConnector::ErrorHandler;
  EXPECT_EQ(Await<BookPage_Ack>([&](auto ok, E err) { ReadingRequests::ReqBookPage(1002, ok, err); }).book.book_nm,
            "검은 숲의 기록");
  auto freeUrl = [&](int key) {
    return Await<GetChapterViewURL_Ack>(
        [&](auto ok, E err) { ReadingRequests::ReqGetFreeChapterViewURL(2, key, ok, err); });
  };
  EXPECT_EQ(freeUrl(5001).result.err, 0);
  // The free endpoint does not open a paid chapter; it gives the same code as the signed-in viewer
  // call before payment.
  EXPECT_EQ(freeUrl(5004).result.err, 120);
  Default_With_EXP_Ack read =
      Await<Default_With_EXP_Ack>([&](auto ok, E err) { ReadingRequests::ReqMarkReadChapter(5001, ok, err); });
  EXPECT_EQ(read.result.err, 0);
  // Marking as read succeeds for a guest but earns nothing.
  EXPECT_EQ(read.user_exp, 0);
  EXPECT_EQ(Await<CommentList_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqReplyList(7001, 1, 20, ok, err);
            }).comment.total,
            2);
}

// Runs the studio operations as pairs of change and read-back. Links are created first because
// counting, voting and unlinking need the keys they return.
TEST_F(ReadingWireReplies, StudioLinksStagesRatingsAndSurveysReadBack) {
  SignIn();
  using E = HttpConnector::ErrorHandler;
  // One receiver for all calls that is not tied to a page, so replies are always delivered here.
  const R o = R::Other();
  // Asks for catalogs 2 and 3, and the reply has two groups, 3011 and 3012.
  StudioWorldItemList_Ack items = Await<StudioWorldItemList_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqStudioWorldItemList(301, "2,3", "2", ok, err, o); });
  ASSERT_EQ(items.worldlist.size(), 2u);
  EXPECT_EQ(items.worldlist[0].world_list_key, 3011);
  EXPECT_EQ(items.worldlist[1].world_list_key, 3012);

  // A page size of 2 makes the paging visible: 24 entries give 24 / 2 = 12 pages.
  StudioWorldBuildingList_Ack entries = Await<StudioWorldBuildingList_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqStudioWorldBuildingList(3011, "", 1, 2, ok, err, o); });
  EXPECT_EQ(entries.title, "등장인물");
  EXPECT_EQ(entries.catalog_key, 2);
  EXPECT_EQ(entries.character.total, 24);
  EXPECT_EQ(entries.character.last_page, 12);
  EXPECT_EQ(entries.character.current_page, 1);
  // The next steps take both entries, so the test stops here if the page is not full.
  ASSERT_EQ(entries.character.data.size(), 2u);

  // Link two characters to the book, count them, list them, unlink both.
  StudioBookWorldBuildingInsert_Ack linked = Await<StudioBookWorldBuildingInsert_Ack>([&](auto ok, E err) {
    // The listed records are passed on whole as JSON text, the way an editor links entries that
    // were picked from a list.
    ReadingRequests::ReqStudioBookWorldBuildingInsert(1001, StudioPlotText(entries.character.data), ok, err, o);
  });
  ASSERT_EQ(linked.data.size(), 2u);
  // A positive key shows that the server assigned one to the new link.
  EXPECT_GT(linked.data[0].book_plot_key, 0);
  // The second title must match the second input, so the records come back in the order they were
  // sent.
  EXPECT_EQ(linked.data[1].title, entries.character.data[1].title);
  auto count = [&] {
    // Restricted to catalog 2, the one that both linked characters belong to.
    return Await<StudioBookWorldBuildingCount_Ack>(
               [&](auto ok, E err) { ReadingRequests::ReqStudioBookWorldBuildingCount(1001, 2, ok, err, o); })
        .book_plot_cnt;
  };
  EXPECT_EQ(count(), 2);
  StudioBookWorldBuildingList_Ack bookList = Await<StudioBookWorldBuildingList_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqStudioBookWorldBuildingList(1001, 2, "", 1, 20, ok, err, o); });
  EXPECT_EQ(bookList.book_plot.total, 2);
  // Joins both new keys into one text, so a single request unlinks both.
  const std::string keys = StudioKeyText({linked.data[0].book_plot_key, linked.data[1].book_plot_key});
  // update counts the removed links and has to equal the number of keys sent.
  EXPECT_EQ(Await<StudioWorldBuildingDelete_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqStudioBookWorldBuildingDelete(1001, keys, ok, err, o);
            }).update,
            2);
  EXPECT_EQ(count(), 0);

  // A character linked to a chapter gets one vote from each reader.
  StudioChapterWorldBuildingInsert_Ack inChapter = Await<StudioChapterWorldBuildingInsert_Ack>([&](auto ok, E err) {
    // The braces build a list of one record, as StudioPlotText takes a list even for a single
    // link.
    ReadingRequests::ReqStudioChapterWorldBuildingInsert(5001, 2, StudioPlotText({entries.character.data[0]}), ok, err,
                                                         o);
  });
  ASSERT_EQ(inChapter.data.size(), 1u);
  // Identifies the link in this chapter, for the vote and for the removal at the end.
  const int plotKey = inChapter.data[0].chapter_plot_key;
  StudioChapterWorldBuildingList_Ack chapterList = Await<StudioChapterWorldBuildingList_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqStudioChapterWorldBuildingList(5001, 2, "", 1, 20, ok, err, o); });
  ASSERT_EQ(chapterList.book_chapter_plot.data.size(), 1u);
  EXPECT_EQ(chapterList.book_chapter_plot.data[0].chapter_plot_key, plotKey);
  auto vote = [&] {
    return Await<Default_Ack>(
               [&](auto ok, E err) { ReadingRequests::ReqStudioCharacterVote(5001, plotKey, ok, err, o); })
        .result.err;
  };
  // The first vote is accepted; the same call right after it is turned down with 150, because this
  // reader has voted.
  EXPECT_EQ(vote(), 0);
  EXPECT_EQ(vote(), 150);
  // The delete call takes keys as text, so the integer that served for voting is converted here.
  EXPECT_EQ(Await<StudioWorldBuildingDelete_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqStudioChapterWorldBuildingDelete(5001, std::to_string(plotKey), ok, err, o);
            }).update,
            1);

  // Neither acknowledgement is looked at; the step list that follows reads both values back.
  Await<Default_Ack>([&](auto ok, E err) { ReadingRequests::ReqStudioBookStepAdd(5002, 3, ok, err, o); });
  Await<Default_Ack>([&](auto ok, E err) { ReadingRequests::ReqStudioInChapterNo(1001, 120, ok, err, o); });
  // Asked for by chapter 5002, yet it also returns the 120 that was stored under book 1001.
  StudioBookStepList_Ack steps =
      Await<StudioBookStepList_Ack>([&](auto ok, E err) { ReadingRequests::ReqStudioBookStepList(5002, ok, err, o); });
  EXPECT_EQ(steps.booksteps, 3);
  EXPECT_EQ(steps.in_chapter_no, 120);

  auto myStars = [&] {
    return Await<StudioCharacterStarredRateCheck_Ack>(
               [&](auto ok, E err) { ReadingRequests::ReqStudioCharacterStarredRateCheck(5001, ok, err, o); })
        .chapter_rated_chk;
  };
  // Zero is the answer for a chapter this reader has not rated, and the rating of 4 has to replace
  // it.
  EXPECT_EQ(myStars(), 0);
  EXPECT_EQ(Await<StudioCharacterStarredRate_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqStudioCharacterStarredRate(5001, 4, ok, err, o);
            }).result.err,
            0);
  EXPECT_EQ(myStars(), 4);
  // A text, and an average over more than this reader's 4 stars, as one rating of 4 could not give
  // 4.4.
  EXPECT_EQ(Await<StudioCharacterStarred_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqStudioCharacterStarred(5001, ok, err, o);
            }).chapter_rated.avg_rated,
            "4.4");

  auto survey = [&] {
    // Survey 2 for chapter 5001, fetched once before and once after the answer.
    return Await<StudioCharacterSurveyList_Ack>(
        [&](auto ok, E err) { ReadingRequests::ReqStudioCharacterSurveyList(2, 5001, ok, err, o); });
  };
  StudioCharacterSurveyList_Ack unanswered = survey();
  EXPECT_EQ(unanswered.survey.title, "성별");
  ASSERT_EQ(unanswered.surveylist.size(), 3u);
  // No answer by this reader yet. After answering, the list must hold exactly one.
  EXPECT_TRUE(unanswered.survey_list_key.empty());
  // 21 is the key of an answer and must come back as the stored choice below.
  StudioCharacterSurveyAdd_Ack reward = Await<StudioCharacterSurveyAdd_Ack>(
      [&](auto ok, E err) { ReadingRequests::ReqStudioCharacterSurveyAdd(5001, 21, ok, err, o); });
  // Answering is rewarded; the test asks for some energy and leaves the amount open.
  EXPECT_GT(reward.energy, 0);
  StudioCharacterSurveyList_Ack answered = survey();
  ASSERT_EQ(answered.survey_list_key.size(), 1u);
  EXPECT_EQ(answered.survey_list_key[0].survey_list_key, 21);
  EXPECT_EQ(Await<Default_Ack>([&](auto ok, E err) {
              ReadingRequests::ReqStudioCharacterSurveyWhisper(5001, "다음 화도 기대할게요", ok, err, o);
            }).result.err,
            0);

  // Type 1 stands for the novel covers. The call takes no receiver, unlike the studio calls above.
  IllustList_Ack covers = Await<IllustList_Ack>([&](auto ok, E err) { ReadingRequests::ReqIllustList(1, 0, ok, err); });
  EXPECT_EQ(covers.result.err, 0);
  ASSERT_EQ(covers.illustlist.size(), 3u);
  EXPECT_EQ(covers.illustlist[0].illust_nm, "달빛 숲");
  EXPECT_FALSE(covers.illustlist[0].img_url.empty());
}

// A body of the wrong shape makes every reply type unreadable, never a crash.
template <class T>
bool Reads(std::string_view text) {
  // A new record for each body, so nothing from an earlier read can affect the outcome.
  T record;
  return msg::ReadJson(text, record).ok();
}

// Feeds one unfit body to each row's reader. Parsing must report failure, so that a caller never
// mistakes a half-filled record for a reply.
TEST(ReadingWireShapes, EveryReplyTypeRejectsABodyOfTheWrongShape) {
  struct Shape {
    const char* type;
    // A plain function pointer is enough, since each instance of Reads has the same signature
    // whatever its reply type. That lets unrelated types share one table.
    bool (*read)(std::string_view);
    const char* body;
  };
  // Most rows are valid JSON with one field of the wrong kind, such as a list where a number
  // belongs. The last three are text that is no JSON, an array in place of an object, and a body
  // that breaks off inside a string.
  const std::vector<Shape> shapes = {
      {"BookPage_Ack", Reads<BookPage_Ack>, R"({"result":{"err":0},"tag":"판타지"})"},
      {"BookPage_Ack book", Reads<BookPage_Ack>, R"({"book":7})"},
      {"ChapterList_Ack", Reads<ChapterList_Ack>, R"({"result":[1]})"},
      {"ChapterList_Ack chapter", Reads<ChapterList_Ack>, R"({"chapter":[{"chapter_key":{}}]})"},
      {"ChapterView_Ack", Reads<ChapterView_Ack>, R"({"page":"본문"})"},
      {"Default_With_EXP_Ack", Reads<Default_With_EXP_Ack>, R"({"user_exp":[3]})"},
      {"LikePage_Ack", Reads<LikePage_Ack>, R"({"like_cnt":{"n":1}})"},
      {"Common_Ack", Reads<Common_Ack>, R"({"err":[0]})"},
      {"RemoveFavoriteBook_Ack", Reads<RemoveFavoriteBook_Ack>, R"({"result":[1]})"},
      {"RecommendBook_Ack", Reads<RecommendBook_Ack>, R"({"result":5})"},
      {"GetChapterViewURL_Ack", Reads<GetChapterViewURL_Ack>, R"({"chapter":[1,2]})"},
      {"ChapterPay_Ack", Reads<ChapterPay_Ack>, R"({"user_coin":[]})"},
      {"CommentList_Ack", Reads<CommentList_Ack>, R"({"comment":{"data":{"comment_key":1}}})"},
      {"CommentList_Ack owner", Reads<CommentList_Ack>, R"({"nick_nm":[1]})"},
      {"CommentAdd_Ack", Reads<CommentAdd_Ack>, R"({"comment_key":{}})"},
      {"LikeComment_Ack", Reads<LikeComment_Ack>, R"({"status":[1]})"},
      {"StudioWorldItemList_Ack", Reads<StudioWorldItemList_Ack>, R"({"worldlist":[{"result":[1]}]})"},
      {"StudioWorldBuildingList_Ack", Reads<StudioWorldBuildingList_Ack>, R"({"character":{"data":5}})"},
      {"StudioBookWorldBuildingList_Ack", Reads<StudioBookWorldBuildingList_Ack>, R"({"book_plot":[]})"},
      {"StudioChapterWorldBuildingList_Ack", Reads<StudioChapterWorldBuildingList_Ack>,
       R"({"book_chapter_plot":{"current_page":{}}})"},
      {"StudioBookWorldBuildingInsert_Ack", Reads<StudioBookWorldBuildingInsert_Ack>, R"({"data":[[1]]})"},
      {"StudioChapterWorldBuildingInsert_Ack", Reads<StudioChapterWorldBuildingInsert_Ack>, R"({"data":{}})"},
      {"StudioBookWorldBuildingCount_Ack", Reads<StudioBookWorldBuildingCount_Ack>, R"({"book_plot_cnt":{}})"},
      {"StudioWorldBuildingDelete_Ack", Reads<StudioWorldBuildingDelete_Ack>, R"({"update":[2]})"},
      {"StudioBookStepList_Ack", Reads<StudioBookStepList_Ack>, R"({"booksteps":{"a":1}})"},
      {"StudioCharacterStarred_Ack", Reads<StudioCharacterStarred_Ack>, R"({"chapter_rated":"4.5"})"},
      {"StudioCharacterStarredRate_Ack", Reads<StudioCharacterStarredRate_Ack>, R"({"result":[1]})"},
      {"StudioCharacterStarredRateCheck_Ack", Reads<StudioCharacterStarredRateCheck_Ack>,
       R"({"chapter_rated_chk":[4]})"},
      {"StudioCharacterSurveyList_Ack", Reads<StudioCharacterSurveyList_Ack>, R"({"survey_list_key":[21]})"},
      {"StudioCharacterSurveyList_Ack survey", Reads<StudioCharacterSurveyList_Ack>, R"({"survey":[]})"},
      {"StudioCharacterSurveyAdd_Ack", Reads<StudioCharacterSurveyAdd_Ack>, R"({"energy":{}})"},
      {"IllustList_Ack", Reads<IllustList_Ack>, R"({"illustlist":{"illust_key":1}})"},
      {"IllustList_Ack result", Reads<IllustList_Ack>, R"({"result":[1]})"},
      {"not JSON", Reads<CommentList_Ack>, "<html>502 Bad Gateway</html>"},
      {"not an object", Reads<StudioBookStepList_Ack>, "[1,2,3]"},
      {"cut short", Reads<BookPage_Ack>, R"({"result":{"err":0},"book":{"book_nm":"달)"},
  };
  for (const Shape& s : shapes) {
    // Adds the row's label to the message, because the loop would otherwise not say which type
    // accepted its body.
    EXPECT_FALSE(s.read(s.body)) << s.type;
  }
}

// Client-only fields of a comment are never read from a reply, whatever the reply carries.
TEST(ReadingWireShapes, ACommentsClientOnlyFieldsAreNotReadFromTheReply) {
  CommentStructure c;
  // Mixes fields that belong to the reply with names that exist only on the client. Unknown or
  // client-only names must not make the read fail, hence the assertion.
  ASSERT_TRUE(msg::ReadJson(R"({"comment_key":7,"colour":"FFB400","end_dt":"내일","ownerName":"가짜","isReply":true,)"
                            R"("isBanished":true,"color":"#FF0000","endTime":"2024-01-01 00:00:00"})",
                            c));
  EXPECT_EQ(c.comment_key, 7);
  // colour and color are two fields: the first comes from the server as text, the second belongs
  // to the client and must keep its default.
  EXPECT_EQ(c.colour, "FFB400");
  EXPECT_EQ(c.end_dt, "내일");
  // The reply did carry a name, so finding none here shows that the field was passed over.
  EXPECT_EQ(c.ownerName, "");
  EXPECT_FALSE(c.isReply);
  EXPECT_FALSE(c.isBanished);
  // Compared with a default-made time instead of a fixed number, so the check holds whatever the
  // default year is.
  EXPECT_EQ(c.endTime.year, platform::text::LocalDateTime{}.year);
  EXPECT_EQ(c.color, platform::Color{});

  // A clone carries the client-only fields along with the rest.
  c.ownerName = "새벽서점주인";
  // Set by hand, as the client would do, because reading a reply leaves these fields alone.
  c.isReply = true;
  // The clone must carry fields from both sides: the two set by hand and the key that was read
  // from JSON.
  CommentStructure copy = c.Clone();
  EXPECT_EQ(copy.ownerName, "새벽서점주인");
  EXPECT_TRUE(copy.isReply);
  EXPECT_EQ(copy.comment_key, 7);
}

}  // namespace
