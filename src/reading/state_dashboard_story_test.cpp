// A book's dashboard over real HTTP, as the sample writer: its requests in order, the banner on the planned length,
// the book block (counts, the outside-link notice, tags), the stars of the average, the newest messages, refused
// answers shown as the common error while the rest still loads, and the ways to the rating and message lists and
// back without a new request.
#include "reading/state_dashboard_story.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/service_requests.h"
#include "platform/text/format.h"
#include "reading/state_dashboard_message.h"
#include "reading/state_dashboard_rating.h"
#include "reading/ui_contents_dashboard_message.h"
#include "reading/ui_contents_dashboard_story.h"
#include "reading/ui_contents_unit_message.h"
#include "reading/ui_contents_unit_research.h"
#include "reading/ui_page_dashboard_rating.h"
#include "reading/ui_page_dashboard_story.h"
#include "services/world/screen_routes.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateDashboard_Story;
using testhost::Replying;
using UI::UI_Page_Dashboard_Story;

constexpr const char* kBookPage = "/api/bookpage";
constexpr const char* kRating = "/api/studio/bookchapterrated";
constexpr const char* kMessages = "/api/studio/whisper/booklist";
constexpr const char* kStatistics = "/api/studio/dashboard/bookstatistics";
constexpr const char* kCharacters = "/api/studio/dashboard/bookcharacterlike5";
// The sample book with the dashboard's figures, and the one read at an outside link.
constexpr const char* kSampleBook = "겨울 숲의 노래";
constexpr const char* kLinkBook = "별빛 우체국 ✉️";

// An accepted answer around `rest`, which has to be empty or start with a comma, because it
// follows the result object directly. Ok(R"(,"tag":[])") gives
// {"result":{"err":0,"msg":""},"tag":[]}.
std::string Ok(const std::string& rest) { return R"({"result":{"err":0,"msg":""})" + rest + "}"; }
// Closes both objects itself, so a refused answer carries the result and nothing else.
std::string Refused(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""}})"; }

// Boots the app as the sample writer against the local server and lets a test open a book's
// dashboard by the book's title. Faults have to be set before OpenStory, because the whole load
// runs inside it.
class StateDashboardStoryTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    const MyBookList_Ack shelf = Call(&ServiceRequests::ReqMyMainBookList, true, 1, 100);
    // Tests name books by title, so the keys come from the server's own shelf. Of two books with
    // one title the later key would stay.
    for (const BookStructure& b : shelf.booklist.data) keys_[b.book_nm] = b.book_key;
    // Drops the main screen's requests and the shelf call above, so that a test's order of paths
    // starts with the dashboard.
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // An unknown title gives 0 instead of throwing, so the failure shows in the test's own checks.
  int KeyOf(const std::string& name) { return keys_.count(name) ? keys_.at(name) : 0; }
  // Pushes the screen and waits until its requests have ended. Null means that the push failed,
  // the wire stayed busy or another state is on top, so callers assert the page before reading it.
  UI_Page_Dashboard_Story* OpenStory(const std::string& name = kSampleBook) {
    auto param = std::make_shared<DashboardStoryStateParam>();
    param->book_key = KeyOf(name);
    if (!Open("StateDashboard_Story", param) || !WaitForQuietWire("the story dashboard's load")) return nullptr;
    auto* state = Current<StateDashboard_Story>();
    return state ? state->uiDashboard() : nullptr;
  }
  // Goes back to the main screen, so that the next pass of a loop opens a new dashboard and loads
  // it from the answers set for that pass.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // The fill of each star slider in the order of the block, from 0 for empty to 1 for full.
  static std::vector<float> Stars(UI::UI_Contents_Dashboard_Story* block) {
    std::vector<float> stars;
    for (platform::Slider* s : block->sliderRating) stars.push_back(s->value());
    return stars;
  }
  // A loaded popup can be hidden, so being loaded is not enough: its object has to be active too.
  bool ErrorShown() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeSelf();
  }

  // Book title to book key, filled once in SetUp.
  std::map<std::string, int> keys_;
};

TEST_F(StateDashboardStoryTest, ItsLoadAsksTheBookItsRatingMessagesStatisticsAndCharactersInTurn) {
  UI_Page_Dashboard_Story* page = OpenStory();
  ASSERT_NE(page, nullptr);
  // The statistics path stands four times because each kind is a request of its own. Comparing the
  // whole list catches a missing, an extra and a misplaced request alike.
  const std::vector<std::string> expected = {kBookPage,   kRating,     kMessages,   kStatistics,
                                             kStatistics, kStatistics, kStatistics, kCharacters};
  EXPECT_EQ(PathsInOrderBesideTheWorkroom(), expected);
  const std::string book = std::to_string(KeyOf(kSampleBook));
  for (const char* path : {kBookPage, kRating, kMessages, kStatistics, kCharacters}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Field(path, "book_key"), book);
  }
  EXPECT_EQ(Field(kMessages, "page"), "1");
  // The load's kNewestMessages. The full message list uses the same path with 30.
  EXPECT_EQ(Field(kMessages, "paginate"), "5");
  std::vector<std::string> kinds;
  // A request without the field adds "?", which fails the comparison below and shows which one
  // lacked it.
  for (const auto& r : RequestsTo(kStatistics)) kinds.push_back(r.Field("sts_type").value_or("?"));
  EXPECT_EQ(kinds, (std::vector<std::string>{"1", "2", "3", "4"}));
  // 40 chapters planned, 31 written; the sample's readers are one man and seven women.
  EXPECT_EQ(page->txtTopBanner->text, TxtMgr::Get("Dashboard_Story_3", 9));
  EXPECT_EQ(page->contentsResearch->txtTitle->text, TxtMgr::Get("Dashboard_Research_10"));
  // One man in eight is 12.5 percent and seven women are 87.5. The line is expected to say 12 and
  // 88, which still sum to 100.
  EXPECT_EQ(page->contentsResearch->txtGender->text,
            TxtMgr::Get("Dashboard_Research_4", "여성", "남성", 12, "여성", 88));
  UI::UI_Contents_Dashboard_Story* block = page->contentsStory;
  EXPECT_EQ(block->txtTitle->text, kSampleBook);
  EXPECT_TRUE(block->objNormalCount->activeSelf());
  EXPECT_FALSE(block->objLinkCount->activeSelf());
  EXPECT_FALSE(block->txtRating->text.empty());
  // The five newest of its 30 messages.
  for (UI::UI_ContentsUnit_Message* unit : page->contentsMessage->units) EXPECT_TRUE(unit->gameObject().activeSelf());
  EXPECT_TRUE(page->contentsMessage->btnSeeMore->gameObject().activeSelf());
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateDashboardStoryTest, TheBannerComparesThePlannedLastChapterWithTheLastOneWritten) {
  struct Case {
    int planned;
    int written;
    std::string banner;
  };
  // Planned against written: 10 and 7 leave 3 to go, 7 and 10 have run past the plan, 7 and 7 are
  // level. A plan of 0 has a banner of its own and must not count as overrun, although 0 is less
  // than 5.
  const Case cases[] = {
      {0, 5, TxtMgr::Get("Dashboard_Story_0")},
      {10, 7, TxtMgr::Get("Dashboard_Story_3", 3)},
      {7, 10, TxtMgr::Get("Dashboard_Story_2")},
      {7, 7, TxtMgr::Get("Dashboard_Story_1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::Format("{0} planned, {1} written", c.planned, c.written));
    // Only the book's answer is replaced; the other requests still get the sample's. The doubled
    // braces are Format's way to write one literal brace, while {0} and {1} take the planned and
    // the written chapter.
    server().SetFault(
        kBookPage, Replying(Ok(platform::text::Format(R"(,"book":{{"book_key":1,"book_nm":"배너","in_chapter_no":{0},)"
                                                      R"("finalchapter_no":{1}}},"tag":[])",
                                                      c.planned, c.written))));
    UI_Page_Dashboard_Story* page = OpenStory();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->txtTopBanner->text, c.banner);
    Close();
  }
}

TEST_F(StateDashboardStoryTest, TheStarsFillFromTheAverageAndItsTextKeepsTwoDecimals) {
  struct Case {
    const char* avg;
    std::vector<float> stars;
    std::string text;
  };
  // Star k, counted from 0, holds the part of the average between k and k + 1. For 3.4 the first
  // three are full, the fourth holds 0.4 and the fifth nothing. The text drops trailing zeros, so
  // 5 stays "5".
  const Case cases[] = {
      {"5", {1, 1, 1, 1, 1}, "5"},
      {"0", {0, 0, 0, 0, 0}, "0"},
      {"3.4", {1, 1, 1, 0.4f, 0}, "3.4"},
      // The single-precision values nearest: 3.675 lies just below, 2.005 just above.
      {"3.675", {1, 1, 1, 0.675f, 0}, "3.67"},
      {"2.005", {1, 1, 0.005f, 0, 0}, "2.01"},
      // An average that does not read changes nothing.
      {"별점", {0, 0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.avg);
    // The average travels as a quoted string, which is what lets the last case send a word in
    // place of a number.
    server().SetFault(kRating,
                      Replying(Ok(R"(,"chapter_rated":{"avg_rated":")" + std::string(c.avg) + R"(","user_count":3})")));
    UI_Page_Dashboard_Story* page = OpenStory();
    ASSERT_NE(page, nullptr);
    const std::vector<float> stars = Stars(page->contentsStory);
    // A tolerance is needed because 3.4 less 3 in single precision is not exactly the nearest
    // value to 0.4.
    for (size_t k = 0; k < stars.size(); ++k) EXPECT_NEAR(stars[k], c.stars[k], 1e-6) << "star " << k + 1;
    EXPECT_EQ(page->contentsStory->txtRating->text, c.text);
    Close();
  }
}

TEST_F(StateDashboardStoryTest, ABookReadElsewhereShowsTheOutsideLinkAndAFirstEmptyTagHidesAllTags) {
  UI_Page_Dashboard_Story* page = OpenStory(kLinkBook);
  ASSERT_NE(page, nullptr);
  // The two count blocks exclude each other: a book with an outside link shows the link block and
  // its notice in place of the counts.
  EXPECT_FALSE(page->contentsStory->objNormalCount->activeSelf());
  EXPECT_TRUE(page->contentsStory->objLinkCount->activeSelf());
  EXPECT_EQ(page->contentsStory->txtLinkViewCount->text, TxtMgr::Get("Outlink"));
  Close();
  struct Case {
    const char* tags;
    std::vector<bool> shown;
  };
  // An empty first tag hides the filled second one as well. With two filled tags only the third
  // button stays hidden, as it has no tag.
  const Case cases[] = {
      {R"(["", "판타지"])", {false, false, false}},
      {R"(["판타지", "로맨스"])", {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tags);
    server().SetFault(kBookPage, Replying(Ok(R"(,"book":{"book_key":1,"book_nm":"태그","read_cnt":12345},"tag":)" +
                                             std::string(c.tags))));
    page = OpenStory();
    ASSERT_NE(page, nullptr);
    for (size_t j = 0; j < c.shown.size(); ++j)
      EXPECT_EQ(page->contentsStory->tags[j].btnMain->gameObject().activeSelf(), c.shown[j]) << "tag " << j;
    // Counts are grouped by thousands, so 12345 reads 12,345.
    EXPECT_EQ(page->contentsStory->txtViewCount->text, "12,345");
    Close();
  }
}

TEST_F(StateDashboardStoryTest, NoMessagesHideSeeMoreAndMoreThanTheUnitsShowTheFirstFive) {
  // An accepted answer with no messages, unlike a refused one, also brings the notice text checked
  // below.
  server().SetFault(kMessages, Replying(Ok(R"(,"whisper":{"data":[]})")));
  UI_Page_Dashboard_Story* page = OpenStory();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->contentsMessage->btnSeeMore->gameObject().activeSelf());
  EXPECT_EQ(page->contentsMessage->txtEmpty->text, TxtMgr::Get("Story_DM_Empty"));
  Close();
  std::string data;
  // Seven messages for five units. The number i + 1 serves as key, title and day, so the first is
  // key 1, "1화", of 2024-05-01, and each unit can be traced back to its message.
  for (int i = 0; i < 7; ++i)
    data +=
        (i ? "," : "") + platform::text::Format(R"({{"whisper_key":{0},"chapter_title":"{0}화","content":"속삭임 {0}",)"
                                                R"("create_dt":"2024-05-0{1} 10:00:00"}})",
                                                i + 1, i + 1);
  server().SetFault(kMessages, Replying(Ok(R"(,"whisper":{"data":[)" + data + "]}")));
  page = OpenStory();
  ASSERT_NE(page, nullptr);
  const auto& units = page->contentsMessage->units;
  // Unit i has to hold key i + 1, which shows that the answer's order is kept and that messages 6
  // and 7 are left out. The date loses its century and its time: 2024-05-01 10:00:00 becomes
  // 24.05.01.
  for (size_t i = 0; i < units.size(); ++i) {
    ASSERT_TRUE(units[i]->Data) << i;
    EXPECT_EQ(units[i]->Data->whisper_key, static_cast<int>(i) + 1);
    EXPECT_EQ(units[i]->txtDate->text, platform::text::Format("24.05.0{0}", i + 1));
  }
  EXPECT_TRUE(page->contentsMessage->txtEmpty->text.empty());
}

TEST_F(StateDashboardStoryTest, RefusedBookRatingAndMessagesShowTheCommonErrorAndTheLoadGoesOn) {
  // The three requests refused here are the first three of the load, so everything checked after
  // them depends on the load going on past a refusal.
  server().SetFault(kBookPage, Replying(Refused(40)));
  server().SetFault(kRating, Replying(Refused(40)));
  server().SetFault(kMessages, Replying(Refused(40)));
  UI_Page_Dashboard_Story* page = OpenStory();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(ErrorShown());
  // All four kinds of statistics and the characters are still asked after the refusals.
  EXPECT_EQ(RequestsTo(kStatistics).size(), 4u);
  EXPECT_EQ(RequestsTo(kCharacters).size(), 1u);
  EXPECT_TRUE(page->contentsStory->txtTitle->text.empty());
  EXPECT_FALSE(page->contentsMessage->btnSeeMore->gameObject().activeSelf());
  // A refused book leaves the screen open with an empty block. Only a push without the book's
  // parameter drops it, as the last test shows.
  EXPECT_EQ(CurrentStateName(), "StateDashboard_Story");
}

TEST_F(StateDashboardStoryTest, TheRatingAndSeeMoreButtonsOpenTheirListsAndComeBackWithoutARequest) {
  UI_Page_Dashboard_Story* page = OpenStory();
  ASSERT_NE(page, nullptr);
  // Forgets the load, so that the counts below hold only what the buttons ask.
  ForgetRequests();
  page->contentsStory->OnClickRating();
  // The second press comes while the first push is under way and must not open a second list,
  // hence the single request below.
  page->contentsStory->OnClickRating();
  ASSERT_TRUE(WaitForState("StateDashboard_Rating"));
  ASSERT_TRUE(WaitForQuietWire("the rating list"));
  EXPECT_EQ(RequestsTo("/api/studio/bookchapterratedlist").size(), 1u);
  auto* rating = Current<GameState::StateDashboard_Rating>();
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->uiDashboard()->txtStoryTitle->text, kSampleBook);
  // Clears the rating list's request, so the empty path list after the pop speaks for the way back
  // alone.
  ForgetRequests();
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateDashboard_Story"));
  ASSERT_TRUE(WaitForQuietWire("the way back"));
  EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
  page->contentsMessage->OnClickSeeMore();
  ASSERT_TRUE(WaitForState("StateDashboard_Message"));
  ASSERT_TRUE(WaitForQuietWire("the message list"));
  EXPECT_EQ(Field(kMessages, "book_key"), std::to_string(KeyOf(kSampleBook)));
  // The page size tells the full list from the block of five, as both ask the same path.
  EXPECT_EQ(Field(kMessages, "paginate"), "30");
}

TEST_F(StateDashboardStoryTest, OpenedWithoutItsBookTheScreenIsDropped) {
  // A plain LoadStateParam carries no book key. The load has to fail before its first request, and
  // the main screen stays current with the loading state cleared.
  PushOverCurrent<StateDashboard_Story>(gm(), std::make_shared<LoadStateParam>());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
