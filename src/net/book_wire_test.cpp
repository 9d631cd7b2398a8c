// The book, chapter writing, book editing and creator dashboard endpoints against the loopback
// backend: what goes on the wire, the irregular requests, and reading every reply.
#include <gtest/gtest.h>

#include <optional>

#include "app/host/i_world.h"
#include "net/book_requests.h"
#include "platform/json/json_reader.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = backend::FormFields;

// Sets the energy and leaves each other account field at its default, so a test that signs in with
// it differs from a default account in that one value.
backend::Account WithEnergy(int energy) {
  backend::Account account;
  account.energy = energy;
  return account;
}

// Shared ground for the tests that talk to the loopback backend. The host is built from the test
// screens because one test changes to testhost::StateA and disposes its PageA; without those
// screens it would have no receiver to dispose.
class BookWireTest : public testhost::WireTest {
 protected:
  // Built from the inside out: the test screens come first, and their result is passed on to be
  // joined to the real backend.
  BookWireTest() : WireTest(testhost::WithRealBackend(testhost::WithTestScreens())) {}

  // Waits for the insert to be answered before returning, so the key can be used at once in the
  // next request. It needs a signed-in user, so tests call SignIn first. The error check is an
  // EXPECT because gtest's fatal assertions cannot be used in a function that returns a value; a
  // failed insert is recorded, but the test goes on with whatever key came back.
  int NewBook(const std::string& name, const std::string& tag = "[]") {
    BookInsert_Ack a = Await<BookInsert_Ack>([&](auto done, auto fail) {
      // Mind the argument order: the link is the third argument, before the name, although it is
      // sent as the seventh field. The tag is already JSON text, and "[]" stands for a book with
      // no genre.
      BookRequests::ReqBookInsert(0, 1, "", name, "한 줄 소개", "줄거리", "cover/1.png", tag, false, done, fail,
                                  HttpConnector::Receiver::Other());
    });
    EXPECT_EQ(a.result.err, 0);
    return a.book_key;
  }
};

// ---- every operation on the wire ------------------------------------------------------------

struct WireCase {
  // Names the case in failure output. It is more than the last part of the path because several
  // cases share one path, such as the three for allstatistics.
  const char* name;
  // The connector parameter is there for the signature that ExpectSent is given. The cases below
  // leave it unnamed and go through the static BookRequests methods.
  std::function<void(HttpConnector&)> call;
  std::string path;
  // The expected values as text, since numbers and flags travel as form fields: world key 7 is "7"
  // and an adult flag of true is "1".
  Form fields;
};

// Runs one table through one signed-in session. The book keys (3001 to 3028) and chapter keys
// (52001 to 52016) differ from case to case, so a request that mixes up its book and chapter
// arguments, or carries a value over from another case, does not match.
TEST_F(BookWireTest, EveryOperationSendsItsPathTokenAndFieldsInOrder) {
  // Must come before the requests: most of the calls are given no token, so the one expected in
  // the header is that of the session opened here.
  const std::string token = SignIn();
  // Both handlers are copies of the same object, which has to convert to each reply callback in
  // the table as well as to the error handler. The table judges what is sent, not which handler is
  // called.
  const auto ok = end;
  const auto err = end;
  const auto other = HttpConnector::Receiver::Other();
  // The lambdas capture locals by reference, so the table must be used inside this test. Some
  // expected fields have no matching argument: the single and multi statistics pass sts_type
  // through (1 gives "1"), while the view variants take no type and send "4" on their own.
  const std::vector<WireCase> cases = {
      // Book creation and chapter writing.
      {"bookinsert",
       [&](HttpConnector&) {
         // The argument order and the field order differ here: link_url is passed third but
         // expected after the image. Distinct texts for name, introduction and summary make a swap
         // between those three strings show up.
         BookRequests::ReqBookInsert(7, 1, "https://blog.naver.com/moon", "달의 정원", "한 줄 소개", "긴 줄거리",
                                     "cover/3.png", R"([{"tag_genre_key":2,"genre_nm":"판타지"}])", true, ok, err,
                                     other);
       },
       "/api/bookinsert",
       {{"world_key", "7"},
        {"book_type", "1"},
        {"book_nm", "달의 정원"},
        {"book_one_intro", "한 줄 소개"},
        {"book_summary", "긴 줄거리"},
        {"illust_img_url", "cover/3.png"},
        {"link_url", "https://blog.naver.com/moon"},
        {"tag", R"([{"tag_genre_key":2,"genre_nm":"판타지"}])"},
        {"adult_type", "1"}}},
      {"pagelist",
       [&](HttpConnector&) { BookRequests::ReqPageList(3001, ok, err); },
       "/api/pagelist",
       {{"book_key", "3001"}}},
      {"chapterlist",
       [&](HttpConnector&) { BookRequests::ReqChapterListRegistered(3002, ok, err); },
       "/api/chapterlist",
       {{"book_key", "3002"}}},
      {"emptychapter",
       [&](HttpConnector&) { BookRequests::ReqEmptyChapter(3003, ok, err); },
       "/api/emptychapter",
       {{"book_key", "3003"}}},
      {"storechapter",
       [&](HttpConnector&) { BookRequests::ReqStoreChapter(3004, 52001, "1화", "본문입니다.", ok, err); },
       "/api/storechapter",
       {{"book_key", "3004"}, {"chapter_key", "52001"}, {"chapter_title", "1화"}, {"content", "본문입니다."}}},
      {"storechapter_V2",
       [&](HttpConnector&) { BookRequests::ReqStoreChapter_V2(3005, 52002, "2화", "<p>본문</p>", ok, err); },
       "/api/storechapter_V2",
       {{"book_key", "3005"}, {"chapter_key", "52002"}, {"chapter_title", "2화"}, {"content", "<p>본문</p>"}}},
      {"storepagelist",
       [&](HttpConnector&) { BookRequests::ReqStorePageList(3006, "81001,81002", ok, err); },
       "/api/storepagelist",
       {{"book_key", "3006"}, {"page_keys", "81001,81002"}}},
      {"storetemporarychapter",
       [&](HttpConnector&) { BookRequests::ReqStoreTemporaryPage(52003, "임시 제목", "초안", ok, err); },
       "/api/storetemporarychapter",
       {{"chapter_key", "52003"}, {"chapter_title", "임시 제목"}, {"content", "초안"}}},
      {"storetemporarychapter_V2",
       [&](HttpConnector&) { BookRequests::ReqStoreTemporaryPage_V2(52004, "임시 2", "초안 2", ok, err); },
       "/api/storetemporarychapter_V2",
       {{"chapter_key", "52004"}, {"chapter_title", "임시 2"}, {"content", "초안 2"}}},
      {"publish",
       [&](HttpConnector&) { BookRequests::ReqPublishChapter(3007, 52005, "읽어 주셔서 감사합니다", ok, err); },
       "/api/publish",
       {{"book_key", "3007"}, {"chapter_key", "52005"}, {"writer_word", "읽어 주셔서 감사합니다"}}},
      {"uploadMedia",
       [&](HttpConnector&) { BookRequests::ReqChapterMediaUpload(3008, 52006, 4, 0, "PNG-BYTES", ok, err); },
       "/api/uploadMedia",
       {{"book_key", "3008"}, {"chapter_key", "52006"}, {"chapter_no", "4"}, {"type", "0"}}},
      {"removeMediae",
       [&](HttpConnector&) {
         // Several media addresses share one mediaUrl field, separated by semicolons, and are
         // expected to go out exactly as the caller joined them.
         BookRequests::ReqChapterMediaeDelete(3009, 52007, 5, "http://x/chapter/1;http://x/chapter/2", ok, err);
       },
       "/api/removeMediae",
       {{"book_key", "3009"},
        {"chapter_key", "52007"},
        {"chapter_no", "5"},
        {"mediaUrl", "http://x/chapter/1;http://x/chapter/2"}}},
      {"getMediae",
       [&](HttpConnector&) { BookRequests::ReqChapterMediae_Req(52008, ok, err); },
       "/api/getMediae",
       {{"chapter_key", "52008"}}},
      {"vote",
       [&](HttpConnector&) { BookRequests::ReqVote(52009, 902, ok, err); },
       "/api/vote",
       {{"chapter_key", "52009"}, {"vote_list_key", "902"}}},
      {"getvote",
       [&](HttpConnector&) { BookRequests::ReqGetVote(52010, ok, err); },
       "/api/getvote",
       {{"chapter_key", "52010"}}},
      {"emptypage",
       [&](HttpConnector&) { BookRequests::ReqEmptyPage(3010, ok, err); },
       "/api/emptypage",
       {{"book_key", "3010"}}},
      {"genrelist", [&](HttpConnector&) { BookRequests::ReqGenreList(ok); }, "/api/genrelist", {}},
      {"bookgenrelist",
       [&](HttpConnector&) { BookRequests::BookReqGenreList(3011, ok, err, other); },
       "/api/bookgenrelist",
       {{"book_key", "3011"}}},
      // Book editing, the editor's address and page binding.
      {"bookcoverupdate",
       [&](HttpConnector&) { BookRequests::ReqBookCoverUpdate(3012, "cover/9.png", ok, err); },
       "/api/bookcoverupdate",
       {{"book_key", "3012"}, {"illust_img_url", "cover/9.png"}}},
      {"booknmcheck",
       [&](HttpConnector&) { BookRequests::ReqBookNmCheck("별의 노래", ok, err); },
       "/api/booknmcheck",
       {{"book_nm", "별의 노래"}}},
      {"editor/url",
       [&](HttpConnector&) { BookRequests::ReqEdiotrUrl(52011, 2, 1, 14, ok, err); },
       "/api/editor/url",
       {{"chapter_key", "52011"}, {"device", "2"}, {"auto_save", "1"}, {"version", "14"}}},
      {"editor/url_V2",
       [&](HttpConnector&) { BookRequests::ReqEdiotrUrl_V2(52012, 2, 0, ok, err); },
       "/api/editor/url_V2",
       {{"chapter_key", "52012"}, {"device", "2"}, {"auto_save", "0"}}},
      {"editor/url_V3",
       [&](HttpConnector&) { BookRequests::ReqEdiotrUrl_V3(52013, 1, 1, ok, err); },
       "/api/editor/url_V3",
       {{"chapter_key", "52013"}, {"device", "1"}, {"auto_save", "1"}}},
      {"booknmedit",
       [&](HttpConnector&) { BookRequests::ReqBookNameEdit(3013, "새 제목", ok, err); },
       "/api/booknmedit",
       {{"book_key", "3013"}, {"book_nm", "새 제목"}}},
      {"booktagedit",
       [&](HttpConnector&) {
         // The genre list is JSON inside a form field. The request passes the text through as it
         // is; building it from GenreInfo records is the work of GenreTagJson, tested further
         // down.
         BookRequests::ReqBookTagEdit(3014, R"([{"tag_genre_key":1,"genre_nm":"로맨스"}])", ok, err);
       },
       "/api/booktagedit",
       {{"book_key", "3014"}, {"tag", R"([{"tag_genre_key":1,"genre_nm":"로맨스"}])"}}},
      {"bookintroedit",
       [&](HttpConnector&) { BookRequests::ReqBookIntroEdit(3015, "다시 쓴 소개", ok, err); },
       "/api/bookintroedit",
       {{"book_key", "3015"}, {"intro", "다시 쓴 소개"}}},
      {"bookimgedit",
       [&](HttpConnector&) { BookRequests::ReqBookImageEdit(3016, "upload/1/3.png", ok, err); },
       "/api/bookimgedit",
       {{"book_key", "3016"}, {"img_url", "upload/1/3.png"}}},
      {"deleteTemporaryChapter",
       [&](HttpConnector&) { BookRequests::ReqDeleteTemporaryChapter(3017, 52014, ok, err); },
       "/api/deleteTemporaryChapter",
       {{"book_key", "3017"}, {"chapter_key", "52014"}}},
      {"bookwhitedomain",
       [&](HttpConnector&) { BookRequests::ReqBookWhiteDomain(ok, err); },
       "/api/bookwhitedomain",
       {}},
      {"pagelisttobind",
       [&](HttpConnector&) { BookRequests::ReqPageListToBind(20, 1, 3018, ok, err); },
       "/api/pagelisttobind",
       {{"paginate", "20"}, {"page", "1"}, {"book_key", "3018"}}},
      {"pagelistbound",
       [&](HttpConnector&) { BookRequests::ReqPageListBound(10, 2, 3019, 52015, ok, err); },
       "/api/pagelistbound",
       {{"paginate", "10"}, {"page", "2"}, {"book_key", "3019"}, {"chapter_key", "52015"}}},
      {"chapterlistbound",
       [&](HttpConnector&) { BookRequests::ReqChapterListBound(30, 3, 3020, ok, err); },
       "/api/chapterlistbound",
       {{"paginate", "30"}, {"page", "3"}, {"book_key", "3020"}}},
      {"bind",
       [&](HttpConnector&) { BookRequests::ReqBind(52016, "묶은 회차", "작가의 말", "81003,81001", ok, err); },
       "/api/bind",
       {{"chapter_key", "52016"},
        {"chapter_title", "묶은 회차"},
        {"writer_word", "작가의 말"},
        {"page_list", "81003,81001"}}},
      // The writing assistant's energy, book deletion and the creator dashboard.
      {"quib/check",
       [&](HttpConnector&) { BookRequests::ReqQuibCheck(2, ok, err); },
       "/api/quib/check",
       {{"type", "2"}}},
      {"quib/use", [&](HttpConnector&) { BookRequests::ReqQuibUse(3, ok, err); }, "/api/quib/use", {{"type", "3"}}},
      {"quib/restore",
       [&](HttpConnector&) { BookRequests::ReqQuibRestore(17, ok, err); },
       "/api/quib/restore",
       {{"energy_use_key", "17"}}},
      {"mybookdelete",
       [&](HttpConnector&) { BookRequests::ReqBookDelete(3021, ok, err); },
       "/api/mybookdelete",
       {{"book_key", "3021"}}},
      {"allstatistics single",
       [&](HttpConnector&) { BookRequests::ReqDashboard_Statistics_Single(1, ok, err); },
       "/api/studio/dashboard/allstatistics",
       {{"sts_type", "1"}}},
      {"allstatistics multi",
       [&](HttpConnector&) { BookRequests::ReqDashboard_Statistics_Multi(2, ok, err); },
       "/api/studio/dashboard/allstatistics",
       {{"sts_type", "2"}}},
      {"allstatistics view",
       [&](HttpConnector&) { BookRequests::ReqDashboard_Statistics_View(ok, err); },
       "/api/studio/dashboard/allstatistics",
       {{"sts_type", "4"}}},
      {"allcharacterlike5",
       [&](HttpConnector&) { BookRequests::ReqDashboard_PopularCharacter(ok, err); },
       "/api/studio/dashboard/allcharacterlike5",
       {}},
      {"bookstatistics single",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryStatistics_Single(3, 3022, ok, err); },
       "/api/studio/dashboard/bookstatistics",
       {{"sts_type", "3"}, {"book_key", "3022"}}},
      {"bookstatistics multi",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryStatistics_Multi(2, 3023, ok, err); },
       "/api/studio/dashboard/bookstatistics",
       {{"sts_type", "2"}, {"book_key", "3023"}}},
      {"bookstatistics view",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryStatistics_View(3024, ok, err); },
       "/api/studio/dashboard/bookstatistics",
       {{"sts_type", "4"}, {"book_key", "3024"}}},
      {"bookcharacterlike5",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryPopularCharacter(3025, ok, err); },
       "/api/studio/dashboard/bookcharacterlike5",
       {{"book_key", "3025"}}},
      {"bookchapterrated",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryRating(3026, ok, err); },
       "/api/studio/bookchapterrated",
       {{"book_key", "3026"}}},
      {"bookchapterratedlist",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryRatingList(3027, 2, 30, ok, err); },
       "/api/studio/bookchapterratedlist",
       {{"book_key", "3027"}, {"page", "2"}, {"paginate", "30"}}},
      {"whisper/booklist",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryMessageList(3028, 1, 5, ok, err); },
       "/api/studio/whisper/booklist",
       {{"book_key", "3028"}, {"page", "1"}, {"paginate", "5"}}},
      {"whisper/userblock",
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryMessageBlock(7001, 8, 3, "욕설", ok, err); },
       "/api/studio/whisper/userblock",
       {{"whisper_key", "7001"}, {"c_report_type", "8"}, {"c_report_key", "3"}, {"content", "욕설"}}},
  };
  for (const WireCase& c : cases) {
    // The cases share one assertion line, so without the trace a failure would not tell which
    // operation it belongs to.
    SCOPED_TRACE(c.name);
    // The recorded request that ExpectSent returns is not used here. For uploadMedia this means
    // that the four form fields are compared but the bytes of the file part are not; the irregular
    // table covers those.
    ExpectSent(c.call, {"POST", c.path, "Bearer " + token, c.fields});
  }
}

// ---- the irregular requests ---------------------------------------------------------------------

struct IrregularCase {
  const char* name;
  // Runs right before the request of its own case. What it changes on the session or the server
  // stays in force for the cases after it.
  std::function<void()> setUp;
  std::function<void(HttpConnector&)> call;
  std::string path;
  // A function and not a plain string, so that it is evaluated after setUp, and each case can
  // choose between the signed-in token, a token of its own and an empty one.
  std::function<std::optional<std::string>()> authorization;
  Form fields;
  std::optional<std::string> imagePart;  // the bytes of the file part "image", when one is sent
};

// Covers what the plain table leaves out: optional values left empty, tokens supplied by the
// caller, a binary file part, joined keys and a guest session. The order of the table matters,
// because the last case signs the user out of the account that earlier cases expect.
TEST_F(BookWireTest, IrregularRequestsGoOutAsTheirCallersBuiltThem) {
  const std::string token = SignIn();
  // A second writer's session: the caller-built requests carry whatever token they were made with.
  const std::string otherToken = server().SeedAccount({});
  const auto ok = end;
  const auto err = end;
  const auto other = HttpConnector::Receiver::Other();
  // The header expected when BookRequests fills in the token itself from the current session.
  auto mine = [&] { return std::optional<std::string>("Bearer " + token); };
  auto none = [] {};
  // emptySlot is left as constructed, which means a tag_genre_key of -1 and no name. That is what
  // marks it as unused for GenreTagJson.
  GenreInfo fantasy, sf, emptySlot;
  fantasy.tag_genre_key = 2;
  fantasy.genre_nm = "판타지";
  sf.tag_genre_key = 5;
  sf.genre_nm = "SF";

  const std::vector<IrregularCase> cases = {
      {"a book that is not adult, with no genre chosen",
       none,
       [&](HttpConnector&) {
         // Empty values are still sent as fields with empty text and are not dropped from the
         // form. GenreTagJson({}) gives "[]", so the tag stays valid JSON even without a genre,
         // and false becomes "0".
         BookRequests::ReqBookInsert(0, 1, "", "제목", "", "", "", GenreTagJson({}), false, ok, err, other);
       },
       "/api/bookinsert",
       mine,
       {{"world_key", "0"},
        {"book_type", "1"},
        {"book_nm", "제목"},
        {"book_one_intro", ""},
        {"book_summary", ""},
        {"illust_img_url", ""},
        {"link_url", ""},
        {"tag", "[]"},
        {"adult_type", "0"}},
       std::nullopt},
      {"genre slots: empty ones are left out",
       none,
       [&](HttpConnector&) {
         // The unused slot sits between two used ones on purpose of the check: the result must
         // join genres 2 and 5 with a single comma and leave no gap where the slot was.
         BookRequests::ReqBookTagEdit(3100, GenreTagJson({fantasy, emptySlot, sf}), ok, err);
       },
       "/api/booktagedit",
       mine,
       {{"book_key", "3100"},
        {"tag", R"([{"tag_genre_key":2,"genre_nm":"판타지"},{"tag_genre_key":5,"genre_nm":"SF"}])"}},
       std::nullopt},
      {"a book built by the caller goes out unchanged, token included",
       none,
       [&](HttpConnector&) {
         // The request object keeps the token it is constructed with, so the header expected is
         // that of the second account although the first one is signed in.
         BookInsert_Req req(otherToken);
         req.world_key = 12;
         req.book_type = 2;
         req.book_nm = "외전";
         req.link_url = "https://youtube.com/x";
         // Here the flag is the number that goes on the wire; the conversion from bool belongs to
         // the overload with separate arguments. In the same way the unset tag goes out as empty
         // text, not as "[]".
         req.adult_type = 1;
         BookRequests::ReqBookInsert(req, ok, err);
       },
       "/api/bookinsert",
       [&] { return std::optional<std::string>("Bearer " + otherToken); },
       {{"world_key", "12"},
        {"book_type", "2"},
        {"book_nm", "외전"},
        {"book_one_intro", ""},
        {"book_summary", ""},
        {"illust_img_url", ""},
        {"link_url", "https://youtube.com/x"},
        {"tag", ""},
        {"adult_type", "1"}},
       std::nullopt},
      {"a vote built by the caller goes out unchanged, token included",
       none,
       [&](HttpConnector&) {
         // Title, end time, options and colours are plain members that go out as they are. The end
         // time is text in the form "2024-06-01 23:59:00" and is not reformatted on the way.
         VoteReg_Req req(otherToken);
         req.chapter_key = 52100;
         req.title = "누구를 믿을까?";
         req.end_dt = "2024-06-01 23:59:00";
         req.content_1 = "서하";
         req.content_2 = "도윤";
         req.color_1 = "#FF6B6B";
         req.color_2 = "#4D96FF";
         BookRequests::ReqVoteReg(req, ok, err);
       },
       "/api/votereg",
       [&] { return std::optional<std::string>("Bearer " + otherToken); },
       {{"chapter_key", "52100"},
        {"title", "누구를 믿을까?"},
        {"end_dt", "2024-06-01 23:59:00"},
        {"content_1", "서하"},
        {"content_2", "도윤"},
        {"color_1", "#FF6B6B"},
        {"color_2", "#4D96FF"}},
       std::nullopt},
      {"chapter media: four fields and the file part in one multipart body",
       none,
       [&](HttpConnector&) {
         // The explicit length is needed because the data holds a zero byte. The six bytes are
         // 0x89, P, N, G, 0x00 and 0x01; built without the length, the string would end before the
         // zero and hold four.
         BookRequests::ReqChapterMediaUpload(3101, 52101, 3, 0, std::string("\x89PNG\0\x01", 6), ok, err);
       },
       "/api/uploadMedia",
       mine,
       {{"book_key", "3101"}, {"chapter_key", "52101"}, {"chapter_no", "3"}, {"type", "0"}},
       std::string("\x89PNG\0\x01", 6)},
      {"page size and number travel as decimal text",
       none,
       [&](HttpConnector&) { BookRequests::ReqPageListBound(20, 1, 3102, 52102, ok, err); },
       "/api/pagelistbound",
       mine,
       {{"paginate", "20"}, {"page", "1"}, {"book_key", "3102"}, {"chapter_key", "52102"}},
       std::nullopt},
      {"binding one page sends its key alone",
       none,
       [&](HttpConnector&) { BookRequests::ReqBind(52103, "1화", "", JoinPageKeys({81007}), ok, err); },
       "/api/bind",
       mine,
       {{"chapter_key", "52103"}, {"chapter_title", "1화"}, {"writer_word", ""}, {"page_list", "81007"}},
       std::nullopt},
      {"binding pages keeps the order chosen, without blanks",
       none,
       [&](HttpConnector&) {
         // The keys are deliberately out of numeric order. 81009, 81002, 81005 must come out as
         // "81009,81002,81005", so sorting them or adding a blank after the comma would fail.
         BookRequests::ReqBind(52104, "2화", "끝", JoinPageKeys({81009, 81002, 81005}), ok, err);
       },
       "/api/bind",
       mine,
       {{"chapter_key", "52104"}, {"chapter_title", "2화"}, {"writer_word", "끝"}, {"page_list", "81009,81002,81005"}},
       std::nullopt},
      {"the view statistics ask for story stages themselves",
       none,
       [&](HttpConnector&) { BookRequests::ReqDashboard_StoryStatistics_View(3103, ok, err); },
       "/api/studio/dashboard/bookstatistics",
       mine,
       {{"sts_type", "4"}, {"book_key", "3103"}},
       std::nullopt},
      {"a guest deletes through the same path, with an empty bearer",
       [&] {
         // An empty token makes the session a guest's. From here on the session token no longer
         // matches what the `mine` cases expect, so such cases have to stay above this one.
         SignInAs("");
         // Gives the path a fixed answer, a 200 reply whose body holds error 40, so the case does
         // not depend on how the backend treats an empty token. The check is on the request, not
         // on this reply.
         server().AddRoute("POST", "/api/mybookdelete", [](const backend::RecordedRequest&) {
           return backend::Reply{200, R"({"result":{"err":40,"msg":"작품을 찾을 수 없습니다."}})"};
         });
       },
       // The client sends "Bearer "; HTTP takes the blank after a header value as padding.
       [&](HttpConnector&) { BookRequests::ReqBookDelete(3104, ok, err); },
       "/api/mybookdelete",
       [] { return std::optional<std::string>("Bearer"); },
       {{"book_key", "3104"}},
       std::nullopt},
  };
  for (const IrregularCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to run before c.authorization() is evaluated and before the call is made, since both may
    // depend on the session that it sets up.
    c.setUp();
    // Keeps its own copy of the recorded request, because the file part is looked up in it by
    // pointer below.
    const backend::RecordedRequest r = ExpectSent(c.call, {"POST", c.path, c.authorization(), c.fields});
    const backend::FilePart* image = r.File("image");
    // Compares presence both ways, so an image that nobody asked for fails as well as a missing
    // one. It is fatal because the comparison below reads *c.imagePart, which holds a value only
    // when the two agree.
    ASSERT_EQ(image != nullptr, c.imagePart.has_value());
    if (image) {
      // Compares whole strings with their lengths, so the zero byte and the byte after it count
      // too.
      EXPECT_EQ(image->bytes, *c.imagePart);
    }
  }
}

// GenreTagJson writes its JSON text itself as one exact form, which this test pins down character
// by character, together with the rule for which slots count as empty.
TEST(BookWireGenreTag, NamesAreEscapedAsJsonText) {
  GenreInfo odd;
  odd.tag_genre_key = 9;
  // Six characters: a, a quotation mark, b, one backslash, c and a line feed.
  odd.genre_nm = "a\"b\\c\n";
  EXPECT_EQ(GenreTagJson({odd}), R"([{"tag_genre_key":9,"genre_nm":"a\"b\\c\u000a"}])");
  GenreInfo zeroKey;
  // A key of 0 counts as an empty slot too, like the initial -1. The name below does not save it:
  // the whole entry is left out and "[]" remains.
  zeroKey.tag_genre_key = 0;
  zeroKey.genre_nm = "없음";
  EXPECT_EQ(GenreTagJson({zeroKey}), "[]");
}

// An unused GenreInfo has key -1, not 0, and Clear must bring a used one back to exactly that
// state.
TEST(BookWireGenreInfo, NewAndClearedReadAsEmptyAndACloneIsSeparate) {
  GenreInfo fresh;
  EXPECT_EQ(fresh.tag_genre_key, -1);
  EXPECT_EQ(fresh.genre_nm, "");
  GenreInfo g;
  g.tag_genre_key = 4;
  g.genre_nm = "미스터리";
  // Taken before Clear so that the checks after it can tell a copy from a shared record: the
  // original goes back to -1 while the clone keeps 4 and its name.
  GenreInfo copy = g.Clone();
  g.Clear();
  EXPECT_EQ(g.tag_genre_key, -1);
  EXPECT_EQ(g.genre_nm, "");
  EXPECT_EQ(copy.tag_genre_key, 4);
  EXPECT_EQ(copy.genre_nm, "미스터리");
}

// The operations that name a receiver hand it to the queue: a disposed view gets nothing, and the
// queue goes on to the next request.
TEST_F(BookWireTest, RepliesForADisposedReceiverAreDropped) {
  SignIn();
  // The genre request needs a book that exists, since the kept receiver must get a readable reply
  // to it.
  int book = NewBook("수신자 시험");
  // The change of state is asynchronous, so PageA can be fetched only once the host has settled.
  host_.host().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  auto* page = host_.host().GetUILoaded<testhost::PageA>();
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    // Sends the request for the given receiver and calls the second argument when the success
    // callback runs. No error handler is passed in the cases, so nothing else can set the flags.
    std::function<void(HttpConnector::Receiver, std::function<void()>)> call;
  };
  const std::vector<Case> cases = {
      {"bookgenrelist",
       [&](HttpConnector::Receiver r, std::function<void()> delivered) {
         // The inner lambda copies `delivered`, because that parameter belongs to this call and is
         // gone by the time the reply arrives. The flags it refers to live in the loop below,
         // which waits.
         BookRequests::BookReqGenreList(
             book, [=](const BookGenreList_Ack&) { delivered(); }, nullptr, r);
       }},
      {"bookinsert",
       [&](HttpConnector::Receiver r, std::function<void()> delivered) {
         // Uses the same pattern for the other operation that takes a receiver; the error handler
         // comes before the receiver in the argument list.
         BookRequests::ReqBookInsert(
             0, 1, "", "버려진 답", "", "", "", "[]", false, [=](const BookInsert_Ack&) { delivered(); }, nullptr, r);
       }},
  };
  // The page is shared by both passes. In the first it is disposed after its request has been
  // made; in the second it is already disposed when the request is made. The reply must be dropped
  // in both situations.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool keptDelivered = false, droppedDelivered = false;
    // The same operation with a receiver that is not tied to the page serves as the control.
    // Without it, a request that never gets any reply would look the same as a dropped one.
    c.call(HttpConnector::Receiver::Other(), [&] { keptDelivered = true; });
    c.call(HttpConnector::Receiver::Of(page), [&] { droppedDelivered = true; });
    bool next = false;
    // A marker at the end of the queue. Requests are answered in turn, so once this one arrives
    // the two before it have been dealt with, and a flag that is still false means dropped, not
    // late.
    BookRequests::ReqGenreList([&](const GenreList_Ack&) { next = true; });
    // Dispose has to come before the wait: the reply must find its receiver already gone.
    page->Dispose();
    ASSERT_TRUE(host_.WaitFor([&] { return next; }));
    EXPECT_TRUE(keptDelivered);
    EXPECT_FALSE(droppedDelivered);
  }
}

// ---- every reply read from the backend ----------------------------------------------------------

TEST_F(BookWireTest, WritingAChapterReadsBackWhatWasStored) {
  SignIn();
  // The genre list request takes no error handler, so the second callback from Await is left
  // unnamed.
  GenreList_Ack genres = Await<GenreList_Ack>([&](auto done, auto) { BookRequests::ReqGenreList(done); });
  // Fatal because the test picks the entry at index 1 below.
  ASSERT_GE(genres.genrelist.size(), 2u);
  EXPECT_EQ(genres.genrelist[0].genre_nm, "로맨스");
  const int book = NewBook("안개 숲의 계약", GenreTagJson({genres.genrelist[1]}));
  ASSERT_GT(book, 0);

  // The book's genres come back in another record than the genre list: the name is in `tag` here,
  // not in `genre_nm`.
  BookGenreList_Ack bookGenres = Await<BookGenreList_Ack>([&](auto done, auto fail) {
    BookRequests::BookReqGenreList(book, done, fail, HttpConnector::Receiver::Other());
  });
  ASSERT_EQ(bookGenres.bookgenre.size(), 1u);
  EXPECT_EQ(bookGenres.bookgenre[0].tag, genres.genrelist[1].genre_nm);

  // Asks for the chapter to write next. For a book with nothing written that is number 1, with
  // finish_yn at -1 to show that nothing has been saved in it yet.
  EmptyChapter_Ack first =
      Await<EmptyChapter_Ack>([&](auto done, auto fail) { BookRequests::ReqEmptyChapter(book, done, fail); });
  EXPECT_EQ(first.chapter_no, 1);
  EXPECT_EQ(first.finish_yn, -1);
  EXPECT_FALSE(first.isRegistered);
  const int chapter = first.chapter_key;

  // Saves a draft by chapter key alone; unlike the final store further down, it does not take the
  // book key.
  Await<Default_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqStoreTemporaryPage_V2(chapter, "첫 번째 밤", "초안", done, fail); });
  // The same request now returns the saved draft under the same key and not a further chapter.
  // finish_yn has left -1, which is how a resumed draft is told from an untouched one.
  EmptyChapter_Ack resumed =
      Await<EmptyChapter_Ack>([&](auto done, auto fail) { BookRequests::ReqEmptyChapter(book, done, fail); });
  EXPECT_EQ(resumed.chapter_key, chapter);
  EXPECT_EQ(resumed.content, "초안");
  EXPECT_NE(resumed.finish_yn, -1);

  // Sends 300 bytes so that totalSize can be checked against a known sum. The address returned in
  // imgsrv identifies the file in the two requests that follow.
  ChapterMediaUpload_Ack upload = Await<ChapterMediaUpload_Ack>([&](auto done, auto fail) {
    BookRequests::ReqChapterMediaUpload(book, chapter, 1, 0, std::string(300, 'x'), done, fail);
  });
  EXPECT_EQ(upload.result.err, 0);
  EXPECT_NE(upload.imgsrv.find("chapter/"), std::string::npos);
  EXPECT_EQ(upload.totalSize, 300);
  ChapterMediae_Ack mediae =
      Await<ChapterMediae_Ack>([&](auto done, auto fail) { BookRequests::ReqChapterMediae_Req(chapter, done, fail); });
  ASSERT_EQ(mediae.mediae.size(), 1u);
  EXPECT_EQ(mediae.mediae[0].upload_url, upload.imgsrv);
  // Deletes by address, which must be the text that the upload returned. With the 300 bytes of the
  // single file gone, files_size goes down to 0.
  ChapterMediaeDelete_Ack removed = Await<ChapterMediaeDelete_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqChapterMediaeDelete(book, chapter, 1, upload.imgsrv, done, fail); });
  EXPECT_EQ(removed.files_size, 0);

  // The text is stored before the chapter is published: publishing sends just the keys and the
  // writer's closing words, not the content.
  Await<Default_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqStoreChapter_V2(book, chapter, "첫 번째 밤", "본문", done, fail); });
  Default_With_EXP_Ack published = Await<Default_With_EXP_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqPublishChapter(book, chapter, "감사합니다", done, fail); });
  EXPECT_EQ(published.result.err, 0);
  EXPECT_EQ(published.chapter_key, chapter);
  EXPECT_GT(published.user_exp, 0);
  // The next chapter to write is a new one.
  EmptyChapter_Ack second =
      Await<EmptyChapter_Ack>([&](auto done, auto fail) { BookRequests::ReqEmptyChapter(book, done, fail); });
  // Publishing is what moves the book on. Before it, this request kept returning chapter 1; now it
  // returns number 2.
  EXPECT_EQ(second.chapter_no, 2);

  // A vote request is built by the caller and carries its own token, so the token has to be taken
  // from the signed-in user here.
  VoteReg_Req vote(host_.host().GetWorld<IWorldUser>()->User()->token);
  vote.chapter_key = chapter;
  vote.title = "누구를 믿을까?";
  vote.end_dt = "2024-06-01 23:59:00";
  vote.content_1 = "서하";
  vote.content_2 = "도윤";
  vote.color_1 = "#FF6B6B";
  vote.color_2 = "#4D96FF";
  EXPECT_EQ(
      Await<Default_With_EXP_Ack>([&](auto done, auto fail) { BookRequests::ReqVoteReg(vote, done, fail); }).result.err,
      0);
  // One registered vote comes back as a flat list with an entry per option, here two. The end time
  // is repeated in the entries, and content_1 and content_2 become the content of entries 0 and 1.
  GetVote_Ack shown = Await<GetVote_Ack>([&](auto done, auto fail) { BookRequests::ReqGetVote(chapter, done, fail); });
  ASSERT_EQ(shown.votes.size(), 2u);
  EXPECT_EQ(shown.votes[1].content, "도윤");
  // The colour comes back wrapped in JSON, and property is a string that holds this JSON, not a
  // nested object. A reader of the colour has to parse it a second time.
  EXPECT_EQ(shown.votes[0].property, R"({"color":"#FF6B6B"})");
  EXPECT_EQ(shown.votes[0].end_dt, "2024-06-01 23:59:00");

  // A reader votes; the counts come back in option order and a second vote is refused. The
  // options' keys are not in "getvote": a fresh loopback backend numbers them from 901.
  constexpr int kFirstOption = 901;
  // Signs in as a fresh account, so the votes below come from a reader and not from the book's
  // writer.
  SignIn();
  // Key 1 is no option of this vote. The refusal must not use up the reader's turn, as the next
  // vote is expected to succeed.
  EXPECT_NE(Await<Vote_Ack>([&](auto done, auto fail) { BookRequests::ReqVote(chapter, 1, done, fail); }).result.err,
            0);
  // Votes for the second option, 901 + 1 = 902. The reply lists both options, with counts 0 and 1,
  // so the caller can redraw the result without asking again.
  Vote_Ack voted =
      Await<Vote_Ack>([&](auto done, auto fail) { BookRequests::ReqVote(chapter, kFirstOption + 1, done, fail); });
  EXPECT_EQ(voted.result.err, 0);
  ASSERT_EQ(voted.votes.size(), 2u);
  EXPECT_EQ(voted.votes[0].vote_list_key, kFirstOption);
  EXPECT_EQ(voted.votes[0].vote_cnt, 0);
  EXPECT_EQ(voted.votes[1].vote_cnt, 1);
  EXPECT_GT(voted.user_exp, 0);
  // Choosing the other option does not help: the limit is per reader and vote, not per option.
  EXPECT_NE(Await<Vote_Ack>([&](auto done, auto fail) {
              BookRequests::ReqVote(chapter, kFirstOption, done, fail);
            }).result.err,
            0);
  GetVote_Ack after = Await<GetVote_Ack>([&](auto done, auto fail) { BookRequests::ReqGetVote(chapter, done, fail); });
  ASSERT_EQ(after.votes.size(), 2u);
  // Still 1 after the refused second attempt.
  EXPECT_EQ(after.votes[1].vote_cnt, 1);
}

TEST_F(BookWireTest, ChapterWithoutAVoteAnswersAnEmptyList) {
  SignIn();
  // A chapter key that this test never created. No vote is an ordinary answer, with error 0 and an
  // empty list, so callers must look at the list and not at the error to tell whether there is
  // one.
  GetVote_Ack none = Await<GetVote_Ack>([&](auto done, auto fail) { BookRequests::ReqGetVote(999999, done, fail); });
  EXPECT_EQ(none.result.err, 0);
  EXPECT_TRUE(none.votes.empty());
}

// Runs the forms without the _V2 suffix against the same backend and reads their effect back
// through ReqEmptyChapter, which shows that both forms write to the same chapter.
TEST_F(BookWireTest, OlderWritingFormsAnswerTheirShapes) {
  SignIn();
  const int book = NewBook("오래된 방식");
  // The contents of these two replies are not looked at; they share the reply type
  // PageListInfo_Ack, which accepts any JSON object.
  Await<PageListInfo_Ack>([&](auto done, auto fail) { BookRequests::ReqPageList(book, done, fail); });
  Await<PageListInfo_Ack>([&](auto done, auto fail) { BookRequests::ReqChapterListRegistered(book, done, fail); });
  EXPECT_EQ(Await<Default_Ack>([&](auto done, auto fail) { BookRequests::ReqEmptyPage(book, done, fail); }).result.err,
            0);
  // Common_Ack has its error code at the top level, so it is read as .err and not as .result.err
  // like most replies here.
  EXPECT_EQ(
      Await<Common_Ack>([&](auto done, auto fail) { BookRequests::ReqStorePageList(book, "81001", done, fail); }).err,
      0);
  // A negative book key is refused in the reply itself, so the caller meets it in the success
  // callback as a non-zero code.
  EXPECT_NE(Await<Common_Ack>([&](auto done, auto fail) { BookRequests::ReqStorePageList(-5, "", done, fail); }).err,
            0);
  const int chapter = Await<EmptyChapter_Ack>([&](auto done, auto fail) {
                        BookRequests::ReqEmptyChapter(book, done, fail);
                      }).chapter_key;
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqStoreTemporaryPage(chapter, "옛 초안", "초안 본문", d, f);
            }).result.err,
            0);
  // The draft's title must come back before the next store overwrites it.
  EXPECT_EQ(Await<EmptyChapter_Ack>([&](auto d, auto f) { BookRequests::ReqEmptyChapter(book, d, f); }).chapter_title,
            "옛 초안");
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqStoreChapter(book, chapter, "옛 제목", "옛 본문", d, f);
            }).result.err,
            0);
  // Storing is not publishing: the chapter is still the one being written, so it is returned
  // again, now with the stored title and text in place of the draft's.
  EmptyChapter_Ack stored = Await<EmptyChapter_Ack>([&](auto d, auto f) { BookRequests::ReqEmptyChapter(book, d, f); });
  EXPECT_EQ(stored.chapter_title, "옛 제목");
  EXPECT_EQ(stored.content, "옛 본문");
}

TEST_F(BookWireTest, EditingABookAndBindingPagesReadBack) {
  SignIn();
  const int book = NewBook("별의 노래");
  // The name was taken by NewBook just above, so the check must answer with an error.
  EXPECT_NE(Await<Default_Ack>([&](auto done, auto fail) {
              BookRequests::ReqBookNmCheck("별의 노래", done, fail);
            }).result.err,
            0);
  EXPECT_EQ(
      Await<Default_Ack>([&](auto done, auto fail) { BookRequests::ReqBookNmCheck("빈 제목", done, fail); }).result.err,
      0);
  // Takes the name that was just reported free. The same check before and after gives 0 and then
  // an error, which shows that it looks at the current names of books and that a rename counts.
  EXPECT_EQ(Await<Default_Ack>([&](auto done, auto fail) {
              BookRequests::ReqBookNameEdit(book, "빈 제목", done, fail);
            }).result.err,
            0);
  EXPECT_NE(
      Await<Default_Ack>([&](auto done, auto fail) { BookRequests::ReqBookNmCheck("빈 제목", done, fail); }).result.err,
      0);
  using Edit = std::function<void(std::function<void(const Default_Ack&)>, HttpConnector::ErrorHandler)>;
  // One std::function type lets operations with different arguments share a loop. The tag edit in
  // this list is the one that the read of the book's genres below relies on.
  const std::pair<const char*, Edit> edits[] = {
      {"cover", [&](auto d, auto f) { BookRequests::ReqBookCoverUpdate(book, "cover/7.png", d, f); }},
      {"tags",
       [&](auto d, auto f) { BookRequests::ReqBookTagEdit(book, R"([{"tag_genre_key":3,"genre_nm":"무협"}])", d, f); }},
      {"intro", [&](auto d, auto f) { BookRequests::ReqBookIntroEdit(book, "새 소개", d, f); }},
      {"image", [&](auto d, auto f) { BookRequests::ReqBookImageEdit(book, "upload/1/9.png", d, f); }},
  };
  for (const auto& [name, call] : edits) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Await<Default_Ack>(call).result.err, 0);
  }
  // A tag that is not JSON is refused. The read that follows still finds the single genre from the
  // loop, so the refused edit has not touched the stored one.
  EXPECT_NE(
      Await<Default_Ack>([&](auto d, auto f) { BookRequests::ReqBookTagEdit(book, "not json", d, f); }).result.err, 0);
  BookGenreList_Ack tags = Await<BookGenreList_Ack>([&](auto done, auto fail) {
    BookRequests::BookReqGenreList(book, done, fail, HttpConnector::Receiver::Other());
  });
  ASSERT_EQ(tags.bookgenre.size(), 1u);
  EXPECT_EQ(tags.bookgenre[0].tag, "무협");

  EmptyChapter_Ack chapter =
      Await<EmptyChapter_Ack>([&](auto done, auto fail) { BookRequests::ReqEmptyChapter(book, done, fail); });
  // The arguments after the chapter key are device and auto_save. The address that comes back
  // names the chapter in its query, which ties the editor to the chapter just requested.
  EdiotrUrl_Ack editor = Await<EdiotrUrl_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqEdiotrUrl_V3(chapter.chapter_key, 2, 1, done, fail); });
  EXPECT_NE(editor.editor_url.find("chapter_key=" + std::to_string(chapter.chapter_key)), std::string::npos);
  EXPECT_EQ(editor.files_size, 0);
  // This form takes a version as an extra argument, 14 here, and it must show up in the address.
  EdiotrUrl_Ack versioned =
      Await<EdiotrUrl_Ack>([&](auto d, auto f) { BookRequests::ReqEdiotrUrl(chapter.chapter_key, 2, 0, 14, d, f); });
  EXPECT_NE(versioned.editor_url.find("version=14"), std::string::npos);
  // Deleting a draft takes the book key as well as the chapter key, unlike saving one.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqDeleteTemporaryChapter(book, chapter.chapter_key, d, f);
            }).result.err,
            0);

  BookWhiteDomainList_Ack domains =
      Await<BookWhiteDomainList_Ack>([&](auto done, auto fail) { BookRequests::ReqBookWhiteDomain(done, fail); });
  // Guards the index 1 read below.
  ASSERT_GE(domains.bookwhitedomain.size(), 2u);
  EXPECT_EQ(domains.bookwhitedomain[1].site_nm, "유튜브");
  EXPECT_EQ(domains.bookwhitedomain[1].domain, "youtube.com");

  // The arguments are page size, page number and book. A new book on this backend has 8 unbound
  // pages, so with 3 to a page the first holds 3 and the last page is 8 / 3 rounded up, which is
  // 3.
  PageListToBind_Ack loose =
      Await<PageListToBind_Ack>([&](auto done, auto fail) { BookRequests::ReqPageListToBind(3, 1, book, done, fail); });
  ASSERT_EQ(loose.list.data.size(), 3u);
  EXPECT_EQ(loose.list.total, 8);
  EXPECT_EQ(loose.list.last_page, 3);
  // References into `loose`, which therefore has to stay alive and unchanged until the last use of
  // a and b.
  const BindPageInfo& a = loose.list.data[0];
  const BindPageInfo& b = loose.list.data[1];
  // Binds two pages in reverse, b before a, to the chapter key that the first page carries.
  Bind_Ack bound = Await<Bind_Ack>([&](auto done, auto fail) {
    BookRequests::ReqBind(a.chapter_key, "묶은 1화", "작가의 말", JoinPageKeys({b.page_key, a.page_key}), done, fail);
  });
  EXPECT_EQ(bound.err, 0);
  // A page that is already bound cannot be bound again.
  EXPECT_NE(Await<Bind_Ack>([&](auto d, auto f) {
              BookRequests::ReqBind(a.chapter_key, "다시", "", JoinPageKeys({a.page_key}), d, f);
            }).err,
            0);
  // The chapter now holds exactly the two pages. The first one listed is expected to be a,
  // although b was named first in the bind, so the position in this list does not follow the order
  // sent.
  PageListToBind_Ack inChapter = Await<PageListToBind_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqPageListBound(20, 1, book, a.chapter_key, done, fail); });
  ASSERT_EQ(inChapter.list.data.size(), 2u);
  EXPECT_EQ(inChapter.list.data[0].content, a.content);
  // 8 unbound pages less the 2 that were bound leaves 6.
  EXPECT_EQ(
      Await<PageListToBind_Ack>([&](auto d, auto f) { BookRequests::ReqPageListToBind(20, 1, book, d, f); }).list.total,
      6);
  // One chapter, still with the title of the first bind: the refused attempt did not rename it.
  ChapterInfoList_Ack chapters = Await<ChapterInfoList_Ack>(
      [&](auto done, auto fail) { BookRequests::ReqChapterListBound(20, 1, book, done, fail); });
  ASSERT_EQ(chapters.list.data.size(), 1u);
  EXPECT_EQ(chapters.list.data[0].chapter_title, "묶은 1화");
  EXPECT_EQ(chapters.list.data[0].writer_word, "작가의 말");
}

TEST_F(BookWireTest, WritingAssistantSpendsAndRefundsEnergyOnce) {
  SignIn(WithEnergy(5));
  // The check reports the energy without spending any, which is why its value can serve as the
  // starting point for the sums below.
  Quib_Ack check = Await<Quib_Ack>([&](auto done, auto fail) { BookRequests::ReqQuibCheck(2, done, fail); });
  EXPECT_EQ(check.result.err, 0);
  const int before = check.energy;
  // Spends one unit. The non-zero energy_use_key identifies this one use and is what a refund has
  // to quote.
  Quib_Ack used = Await<Quib_Ack>([&](auto done, auto fail) { BookRequests::ReqQuibUse(2, done, fail); });
  EXPECT_EQ(used.energy, before - 1);
  EXPECT_NE(used.energy_use_key, 0);
  // The refund request sends just the use key, yet the reply names type 2 and the old energy: the
  // backend finds the use from its key.
  Quib_Ack restored =
      Await<Quib_Ack>([&](auto done, auto fail) { BookRequests::ReqQuibRestore(used.energy_use_key, done, fail); });
  EXPECT_EQ(restored.result.err, 0);
  EXPECT_EQ(restored.energy, before);
  EXPECT_EQ(restored.type, 2);
  // The same key a second time is refused, so one use cannot be refunded twice.
  EXPECT_NE(
      Await<Quib_Ack>([&](auto d, auto f) { BookRequests::ReqQuibRestore(used.energy_use_key, d, f); }).result.err, 0);
}

TEST_F(BookWireTest, WritingAssistantWithoutEnergyAnswersNotEnough) {
  SignIn(WithEnergy(0));
  // With nothing to spend, the check already answers 1060, so a caller can learn it before trying
  // to use the assistant.
  EXPECT_EQ(Await<Quib_Ack>([&](auto d, auto f) { BookRequests::ReqQuibCheck(1, d, f); }).result.err, 1060);
  Quib_Ack use = Await<Quib_Ack>([&](auto d, auto f) { BookRequests::ReqQuibUse(1, d, f); });
  EXPECT_EQ(use.result.err, 1060);
  // A refused use has no key, so there is nothing to refund; 0 means that no energy was taken.
  EXPECT_EQ(use.energy_use_key, 0);
}

TEST_F(BookWireTest, DashboardRepliesReadWithTheirShapes) {
  SignIn();
  const int book = NewBook("대시보드 시험");
  // In the single form `sts` is one object, with sts_cnt beside it. The multi and view forms
  // return a list under the same name, so each needs its own reply type.
  Statistics_Single_Ack age =
      Await<Statistics_Single_Ack>([&](auto d, auto f) { BookRequests::ReqDashboard_Statistics_Single(1, d, f); });
  EXPECT_EQ(age.sts.title, "20대");
  EXPECT_GT(age.sts_cnt, 4);
  // The request for one book answers in the same type as the one for all books, which is checked
  // further down with the same count of two.
  Statistics_Multi_Ack gender = Await<Statistics_Multi_Ack>(
      [&](auto d, auto f) { BookRequests::ReqDashboard_StoryStatistics_Multi(2, book, d, f); });
  ASSERT_EQ(gender.sts.size(), 2u);
  EXPECT_EQ(gender.sts[1].intro, "F");
  // Reads per story stage count the user's own chapters: a new book has none read yet.
  Statistics_View_Ack stages =
      Await<Statistics_View_Ack>([&](auto d, auto f) { BookRequests::ReqDashboard_Statistics_View(d, f); });
  EXPECT_EQ(stages.result.err, 0);
  EXPECT_TRUE(stages.sts.empty());
  // Here an empty list comes with a successful reply and means that nothing has been read, not
  // that the request failed.
  EXPECT_TRUE(Await<Statistics_View_Ack>([&](auto d, auto f) {
                BookRequests::ReqDashboard_StoryStatistics_View(book, d, f);
              }).sts.empty());
  EXPECT_EQ(Await<Statistics_Single_Ack>([&](auto d, auto f) {
              BookRequests::ReqDashboard_StoryStatistics_Single(3, book, d, f);
            }).sts.title,
            "오전 6시 ~ 9시");
  EXPECT_EQ(Await<Statistics_Multi_Ack>([&](auto d, auto f) {
              BookRequests::ReqDashboard_Statistics_Multi(2, d, f);
            }).sts.size(),
            2u);

  PopularCharacter_Ack popular =
      Await<PopularCharacter_Ack>([&](auto d, auto f) { BookRequests::ReqDashboard_PopularCharacter(d, f); });
  EXPECT_EQ(popular.chapter_plot.size(), 5u);
  EXPECT_EQ(popular.chapter_plot[0].world_nm, "달빛 아래 왕국");
  // The list for one book has the same shape. It is checked just for having entries, while the
  // list for all books is checked for its exact length.
  EXPECT_FALSE(Await<PopularCharacter_Ack>([&](auto d, auto f) {
                 BookRequests::ReqDashboard_StoryPopularCharacter(book, d, f);
               }).chapter_plot.empty());

  // Nobody has rated the new book's chapter yet.
  StoryRating_Ack rating =
      Await<StoryRating_Ack>([&](auto d, auto f) { BookRequests::ReqDashboard_StoryRating(book, d, f); });
  // The average is text, so it is compared with "0", while the number of raters is a number. The
  // test has written no chapter, and the chapter title that comes back is the book's own name.
  EXPECT_EQ(rating.chapter_rated.avg_rated, "0");
  EXPECT_EQ(rating.chapter_rated.user_count, 0);
  EXPECT_EQ(rating.chapter_rated.chapter_title, "대시보드 시험");
  // The paging arguments are the other way round than in the page binding requests: here it is
  // book, page, page size, so this asks for page 1 with 5 entries. Both are ints, so a swap would
  // compile.
  StoryRatingList_Ack ratings =
      Await<StoryRatingList_Ack>([&](auto d, auto f) { BookRequests::ReqDashboard_StoryRatingList(book, 1, 5, d, f); });
  EXPECT_EQ(ratings.result.err, 0);
  EXPECT_EQ(ratings.chapter_rated.total, 0);
  // An empty list still has one page, so last_page is 1 and not 0.
  EXPECT_EQ(ratings.chapter_rated.last_page, 1);
  EXPECT_TRUE(ratings.chapter_rated.data.empty());

  // Blocking a whisper's sender takes all of that sender's whispers out of later lists.
  StoryMessageList_Ack whispers = Await<StoryMessageList_Ack>(
      [&](auto d, auto f) { BookRequests::ReqDashboard_StoryMessageList(book, 1, 30, d, f); });
  ASSERT_FALSE(whispers.whisper.data.empty());
  const StoryMessageStructure first = whispers.whisper.data[0];
  EXPECT_FALSE(first.content.empty());
  EXPECT_FALSE(first.create_dt.empty());
  int fromSender = 0;
  // Adds 1 for each whisper of the same sender, the first one included, so the count is at least
  // 1.
  for (const auto& w : whispers.whisper.data) fromSender += w.send_user_key == first.send_user_key;
  // The request names a whisper, not a user; the backend works out the sender from it. The numbers
  // are c_report_type and then c_report_key.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqDashboard_StoryMessageBlock(first.whisper_key, 8, 2, "불쾌한 내용", d, f);
            }).result.err,
            0);
  StoryMessageList_Ack later = Await<StoryMessageList_Ack>(
      [&](auto d, auto f) { BookRequests::ReqDashboard_StoryMessageList(book, 1, 30, d, f); });
  // With 6 whispers of which 2 are from the sender, for example, 4 would have to remain. Checking
  // the total as well as the entries shows that paging no longer counts the blocked ones either.
  EXPECT_EQ(later.whisper.total, whispers.whisper.total - fromSender);
  for (const auto& w : later.whisper.data) EXPECT_NE(w.send_user_key, first.send_user_key);

  // A deleted book is gone for every later request.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { BookRequests::ReqBookDelete(book, d, f); }).result.err, 0);
  // Writing to the deleted book is refused, and so is deleting it again, so anything else that
  // needs this book must run before the deletion.
  EXPECT_NE(Await<EmptyChapter_Ack>([&](auto d, auto f) { BookRequests::ReqEmptyChapter(book, d, f); }).result.err, 0);
  EXPECT_NE(Await<Default_Ack>([&](auto d, auto f) { BookRequests::ReqBookDelete(book, d, f); }).result.err, 0);
}

// ---- replies of the wrong shape -----------------------------------------------------------------

template <class T>
bool Reads(std::string_view body) {
  // A new record for each body, so nothing read from an earlier one can carry over.
  T record;
  // Reports whether the body could be read, not what was read. Being a template, it gives each
  // reply type a plain function of the same signature, which the table below can store.
  return msg::ReadJson(body, record).ok();
}

// Tries each type with a body whose JSON is valid but has a member of the wrong kind, with text
// that is not JSON, and with a readable body. A type that accepted a wrong shape would hand its
// callers default values as if they were an answer.
TEST(BookWireReplyShape, WrongShapesAreUnreadableAndRightOnesRead) {
  struct Case {
    const char* type;
    bool (*reads)(std::string_view);
    const char* wrong;
    const char* right;
  };
  // The pairs also mark how far reading bends. A number may arrive as decimal text, so page_key
  // "81001" is read while "x1" is not. A missing member is no error: GetVote_Ack reads without any
  // votes. A bool is no number, so a vote_cnt of true fails. PageListInfo_Ack takes any object and
  // refuses a top-level array.
  const Case cases[] = {
      {"GenreInfo", Reads<GenreInfo>, R"({"tag_genre_key":{}})", R"({"tag_genre_key":3,"genre_nm":"무협"})"},
      {"BookInsert_Ack", Reads<BookInsert_Ack>, R"({"result":[1]})", R"({"result":{"err":0},"book_key":3001})"},
      {"PageListInfo_Ack", Reads<PageListInfo_Ack>, "[1]", R"({"anything":[1,{"x":2}]})"},
      {"EmptyChapter_Ack", Reads<EmptyChapter_Ack>, R"({"finish_yn":"soon"})",
       R"({"finish_yn":-1,"isRegistered":true})"},
      {"GenreList_Ack", Reads<GenreList_Ack>, R"({"genrelist":{"a":1}})", R"({"genrelist":[{"tag_genre_key":1}]})"},
      {"BookGenreInfo", Reads<BookGenreInfo>, R"({"tag":[]})", R"({"tag":"SF"})"},
      {"BookGenreList_Ack", Reads<BookGenreList_Ack>, R"({"bookgenre":[5]})", R"({"bookgenre":[{"tag":"SF"}]})"},
      {"ChapterMediaUpload_Ack", Reads<ChapterMediaUpload_Ack>, R"({"totalSize":{}})",
       R"({"imgsrv":"u","totalSize":9})"},
      {"ChapterMediae_Ack", Reads<ChapterMediae_Ack>, R"({"mediae":"u"})", R"({"mediae":[{"upload_url":"u"}]})"},
      {"ChapterMedia", Reads<ChapterMedia>, R"({"result":7})", R"({"upload_url":"u"})"},
      {"ChapterMediaeDelete_Ack", Reads<ChapterMediaeDelete_Ack>, R"({"files_size":[]})", R"({"files_size":0})"},
      {"VoteStructure", Reads<VoteStructure>, R"({"vote_cnt":true})", R"({"vote_list_key":901,"vote_cnt":3})"},
      {"Vote_Ack", Reads<Vote_Ack>, R"({"votes":[[1]]})", R"({"votes":[{"vote_cnt":1}],"user_exp":5})"},
      {"VoteInfoStructure", Reads<VoteInfoStructure>, R"({"property":{"color":"#fff"}})", R"({"property":"{}"})"},
      {"GetVote_Ack", Reads<GetVote_Ack>, R"({"votes":{}})", R"({"result":{"err":0}})"},
      {"EdiotrUrl_Ack", Reads<EdiotrUrl_Ack>, R"({"editor_url":{}})", R"({"editor_url":"http://e","files_size":1})"},
      {"BookWhiteDomainList_Ack", Reads<BookWhiteDomainList_Ack>, R"({"bookwhitedomain":[{"site_nm":{}}]})",
       R"({"bookwhitedomain":[{"site_nm":"유튜브","domain":"youtube.com"}]})"},
      {"BindPageInfo", Reads<BindPageInfo>, R"({"page_key":"x1"})", R"({"page_key":"81001"})"},
      {"PageListToBindStructure", Reads<PageListToBindStructure>, R"({"data":[1]})", R"({"total":1,"data":[{}]})"},
      {"PageListToBind_Ack", Reads<PageListToBind_Ack>, R"({"list":[]})", R"({"result":{"err":0},"list":{"data":[]}})"},
      {"ChapterInfo", Reads<ChapterInfo>, R"({"chapter_no":[]})", R"({"chapter_no":2})"},
      {"ChapterInfoStructure", Reads<ChapterInfoStructure>, R"({"last_page":"one"})", R"({"last_page":1})"},
      {"ChapterInfoList_Ack", Reads<ChapterInfoList_Ack>, R"({"list":5})", R"({"list":{"data":[{"chapter_key":1}]}})"},
      {"Bind_Ack", Reads<Bind_Ack>, R"({"err":{}})", R"({"err":0,"msg":"success"})"},
      {"Quib_Ack", Reads<Quib_Ack>, R"({"energy":[3]})", R"({"energy":3,"energy_use_key":4,"type":0})"},
      {"StatisticsStructure", Reads<StatisticsStructure>, R"({"cnt":{}})", R"({"title":"20대","cnt":3})"},
      {"Statistics_Single_Ack", Reads<Statistics_Single_Ack>, R"({"sts":[{"cnt":1}]})",
       R"({"sts":{"cnt":1},"sts_cnt":5})"},
      {"Statistics_Multi_Ack", Reads<Statistics_Multi_Ack>, R"({"sts":{"cnt":1}})", R"({"sts":[{"cnt":1}]})"},
      {"StatisticsViewStructure", Reads<StatisticsViewStructure>, R"({"booksteps":"first"})", R"({"booksteps":0})"},
      {"Statistics_View_Ack", Reads<Statistics_View_Ack>, R"({"sts":3})", R"({"sts":[{"read_cnt":3}]})"},
      {"PopularCharacterStructure", Reads<PopularCharacterStructure>, R"({"img_url":[]})", R"({"img_url":"c/1.png"})"},
      {"PopularCharacter_Ack", Reads<PopularCharacter_Ack>, R"({"chapter_plot":{}})", R"({"chapter_plot":[]})"},
      {"StoryRatingStructure", Reads<StoryRatingStructure>, R"({"user_count":{}})", R"({"avg_rated":"4.5"})"},
      {"StoryRating_Ack", Reads<StoryRating_Ack>, R"({"chapter_rated":[]})", R"({"chapter_rated":{"user_count":3}})"},
      {"StoryRatingListStructure", Reads<StoryRatingListStructure>, R"({"data":{}})", R"({"data":[]})"},
      {"StoryRatingList_Ack", Reads<StoryRatingList_Ack>, R"({"chapter_rated":"x"})", R"({"chapter_rated":{}})"},
      {"StoryMessageStructure", Reads<StoryMessageStructure>, R"({"whisper_key":[]})", R"({"whisper_key":7001})"},
      {"StoryMessageListStructure", Reads<StoryMessageListStructure>, R"({"data":[3]})", R"({"data":[{}]})"},
      {"StoryMessageList_Ack", Reads<StoryMessageList_Ack>, R"({"whisper":1})", R"({"whisper":{"total":0}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_FALSE(c.reads(c.wrong));
    // Fails at the parser and not at a member, so it must be refused whatever fields the type has.
    EXPECT_FALSE(c.reads("not json at all"));
    EXPECT_TRUE(c.reads(c.right));
  }
}

// Fields the dashboard fills in itself keep their initial values, whatever a reply says.
TEST(BookWireReplyShape, ClientOnlyFieldsAreNeverReadFromAReply) {
  StoryRatingStructure rating;
  // The read succeeds although the reply names the client's own members: they are passed over,
  // neither stored nor treated as an error. avg_rated is text, so even "not a number" is kept as
  // it came.
  ASSERT_TRUE(msg::ReadJson(R"({"avg_rated":"not a number","rating_Mod":3.5,"count_Mod":"12명"})", rating));
  EXPECT_EQ(rating.avg_rated, "not a number");
  EXPECT_EQ(rating.rating_Mod, 0);
  EXPECT_EQ(rating.count_Mod, "");
  StatisticsStructure statistic;
  ASSERT_TRUE(msg::ReadJson(R"({"title":"20대","title_Mod":"20대 독자"})", statistic));
  EXPECT_EQ(statistic.title_Mod, "");
  StoryMessageStructure whisper;
  // A reply that says isBlocked is true leaves the member false; the same holds for the prepared
  // date text, while create_dt is the server's to send.
  ASSERT_TRUE(msg::ReadJson(R"({"create_dt":"2024-05-02 21:14:05","date_Mod":"24.05.02","isBlocked":true})", whisper));
  EXPECT_EQ(whisper.date_Mod, "");
  EXPECT_FALSE(whisper.isBlocked);
}

// An unreadable 200 reply reaches the caller by the kind of its reply type.
TEST_F(BookWireTest, UnreadableRepliesReachTheCallerByTheirKind) {
  SignIn();
  // The three paths stand for three kinds of reply type: one with a nested result, one with err at
  // its top level, and one whose failure goes to the error handler.
  for (const char* path : {"/api/emptychapter", "/api/storepagelist", "/api/chapterlistbound"}) {
    server().AddRoute("POST", path, [](const backend::RecordedRequest&) {
      // One body that is wrong for all three: result is an array for the first, err is an array
      // for the second, and list is a number for the third. The status is 200, so the failure lies
      // in reading and not in the transport.
      return backend::Reply{200, R"({"result":[1],"err":[],"list":3})"};
    });
  }
  // They start at 0, so the -1 expected at the end cannot be mistaken for a callback that was
  // never called.
  int emptyChapterErr = 0, storePageListErr = 0, chapterListErr = 0;
  bool done = false;
  // This type can carry an error itself, so the success callback is called with result.err set to
  // -1. That is why the test can pass no error handler and still learn of the failure.
  BookRequests::ReqEmptyChapter(
      1, [&](const EmptyChapter_Ack& a) { emptyChapterErr = a.result.err; }, nullptr);
  // The same path through the success callback, but the -1 sits directly in err.
  BookRequests::ReqStorePageList(
      1, "", [&](const Common_Ack& a) { storePageListErr = a.err; }, nullptr);
  // For this type the unreadable reply goes to the error handler with result_code -1. The success
  // callback also ends the wait, so a reply that was read by mistake fails on the code, which
  // would still be 0, and not on a timeout.
  BookRequests::ReqChapterListBound(
      20, 1, 1, [&](const ChapterInfoList_Ack&) { done = true; },
      [&](const Http_Ack_Error& e) {
        chapterListErr = e.result_code;
        done = true;
      });
  // Only the last request sets the flag. The queue answers in order, so the first two have had
  // their replies by then.
  ASSERT_TRUE(host_.WaitFor([&] { return done; }));
  EXPECT_EQ(emptyChapterErr, -1);
  EXPECT_EQ(storePageListErr, -1);
  EXPECT_EQ(chapterListErr, -1);
}

}  // namespace
