// A book's chapter ratings over real HTTP, as the sample writer: the sample's 31 rated chapters in two pages, the
// stars and two-decimal text of each average (4.25, 4.255 in single precision, one that does not read), later
// pages shown alike, a failed page asked again, a refused or empty list, and a reader's rating read back.
#include "reading/state_dashboard_rating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/text/format.h"
#include "reading/ui_contents_unit_rating.h"
#include "reading/ui_page_dashboard_rating.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"

namespace {

using GameState::StateDashboard_Rating;
using UI::UI_ContentsUnit_Rating;
using UI::UI_Page_Dashboard_Rating;

constexpr const char* kRatings = "/api/studio/bookchapterratedlist";
constexpr const char* kSampleBook = "겨울 숲의 노래";

// rest follows the result object directly and so has to start with a comma unless it is empty.
std::string Ok(const std::string& rest) { return R"({"result":{"err":0,"msg":""})" + rest + "}"; }

// Runs the rating screen against the test server; the first and last tests use the server's own
// sample ratings, the two between them replace the route's answers.
class StateDashboardRatingTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    const MyBookList_Ack shelf = Call(&ServiceRequests::ReqMyMainBookList, true, 1, 100);
    for (const BookStructure& b : shelf.booklist.data)
      if (b.book_nm == kSampleBook) book_ = b.book_key;
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // The name is passed along with the key because the page's title is taken from it. Returns null
  // when the screen did not open or its list did not settle.
  UI_Page_Dashboard_Rating* OpenRatings() {
    auto param = std::make_shared<DashboardStoryStateParam>();
    param->book_key = book_;
    param->book_nm = kSampleBook;
    if (!Open("StateDashboard_Rating", param) || !WaitForQuietWire("the rating list")) return nullptr;
    auto* state = Current<StateDashboard_Rating>();
    return state ? state->uiDashboard() : nullptr;
  }
  // Calls the handler directly and then waits, which also works when the page decides to ask
  // nothing.
  void ReachEnd(UI_Page_Dashboard_Rating* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kRatings)) pages.push_back(r.Field("page").value_or("?"));
    return pages;
  }
  // What a cell shows of row i: its stars and its text.
  static std::pair<std::vector<float>, std::string> Shown(UI_Page_Dashboard_Rating* page, size_t i) {
    // Draws the row into a cell built just for this call, so any row can be checked, also one that
    // is not scrolled into view. tree owns the cell and must outlive the reads below.
    std::unique_ptr<platform::GameObject> tree = UI_ContentsUnit_Rating::BuildTemplate();
    auto* cell = tree->GetComponent<UI_ContentsUnit_Rating>();
    cell->OnUpdateScroll(static_cast<int>(i), page->scrollView->Datas()[i], nullptr);
    std::vector<float> stars;
    for (platform::Slider* s : cell->sliderRating) stars.push_back(s->value());
    return {stars, cell->txtRating->text};
  }

  int book_ = 0;
};

TEST_F(StateDashboardRatingTest, TheSamplesThirtyOneChaptersComeInTwoPagesWithTheirAverages) {
  UI_Page_Dashboard_Rating* page = OpenRatings();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->txtStoryTitle->text, kSampleBook);
  EXPECT_EQ(Field(kRatings, "page"), "1");
  EXPECT_EQ(Field(kRatings, "paginate"), "30");
  // 30 ratings of page 1 and row 0, which is not a rating.
  ASSERT_EQ(page->scrollView->Datas().size(), 31u);
  EXPECT_EQ(Shown(page, 1).second, "4.25");
  // The average 4.255 is about 4.2550001 in single precision, just above the half, so two decimals
  // give 4.26.
  EXPECT_EQ(Shown(page, 2).second, "4.26");
  ForgetRequests();
  ReachEnd(page);
  // Page 2 brings one rating, fewer than 30, and ends the list, so this second call asks nothing.
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), std::vector<std::string>{"2"});
  ASSERT_EQ(page->scrollView->Datas().size(), 32u);
  auto last = page->scrollView->Datas().back()->Data<StoryRatingStructure>();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->chapter_title, "31화. 숲의 입구");
  EXPECT_EQ(last->count_Mod, TxtMgr::Get("Story_Rate_Count", 3));
}

// Puts the same four averages on page 1 and page 2, so that a difference between the first fill
// and a later one would show.
TEST_F(StateDashboardRatingTest, EachAverageFillsItsStarsOnEveryPageAlike) {
  struct Row {
    const char* avg;
    std::vector<float> stars;
    const char* text;
  };
  // An average fills whole stars first and leaves the rest to the next: 4.25 gives four full ones
  // and 0.25 in the fifth. Text that is no number, and "nan", which a number parser may accept,
  // both count as 0 and show "0" without decimals.
  const Row rows[] = {
      {"4.25", {1, 1, 1, 1, 0.25f}, "4.25"},
      {"4.255", {1, 1, 1, 1, 0.255f}, "4.26"},
      {"별 네 개", {0, 0, 0, 0, 0}, "0"},
      {"nan", {0, 0, 0, 0, 0}, "0"},
  };
  std::string cases;
  for (size_t i = 0; i < std::size(rows); ++i)
    cases +=
        (i ? "," : "") + platform::text::Format(R"({{"avg_rated":"{0}","user_count":{1},"chapter_title":"{2}화"}})",
                                                rows[i].avg, 1000 + i, i + 1);
  // Page 1: the cases, then full marks up to 30 rows; page 2: the cases once more.
  std::string first = cases;
  // Four cases and 26 fillers make a full page of 30; with fewer, page 2 would not be asked.
  for (size_t i = std::size(rows); i < 30; ++i) first += R"(,{"avg_rated":"5","user_count":1,"chapter_title":"가득"})";
  server().AddRoute("POST", kRatings, [first, cases](const backend::RecordedRequest& r) {
    const std::string page = r.Field("page").value_or("");
    // A page after the second gets an empty list.
    const std::string data = page == "1" ? first : page == "2" ? cases : std::string();
    return backend::Reply{200, Ok(R"(,"chapter_rated":{"data":[)" + data + "]}")};
  });
  UI_Page_Dashboard_Rating* page = OpenRatings();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->scrollView->Datas().size(), 31u);
  ReachEnd(page);
  // 1 + 30 + 4 rows.
  ASSERT_EQ(page->scrollView->Datas().size(), 35u);
  // The cases sit at rows 1 to 4 from page 1 and again at 31 to 34 from page 2, behind row 0 and
  // the 30 rows of the first page.
  for (size_t first : {size_t{1}, size_t{31}}) {
    for (size_t i = 0; i < std::size(rows); ++i) {
      SCOPED_TRACE(platform::text::Format("row {0}: {1}", first + i, rows[i].avg));
      const auto [stars, text] = Shown(page, first + i);
      // Taking 4 from the single-precision 4.255 leaves about 0.2550001, not exactly 0.255f, so
      // the fill is compared with a tolerance.
      for (size_t k = 0; k < stars.size(); ++k) EXPECT_NEAR(stars[k], rows[i].stars[k], 1e-6) << "star " << k + 1;
      EXPECT_EQ(text, rows[i].text);
      auto record = page->scrollView->Datas()[first + i]->Data<StoryRatingStructure>();
      // The counts run from 1000 to 1003.
      EXPECT_EQ(record->count_Mod, TxtMgr::Get("Story_Rate_Count", 1000 + static_cast<int>(i)));
    }
  }
}

TEST_F(StateDashboardRatingTest, AFailedPageIsAskedAgainAndARefusedOrEmptyListShowsItsNotice) {
  testhost::PagedRoute pages;
  pages.Serve(server(), kRatings, [](int, int count) {
    std::string data;
    for (int i = 0; i < count; ++i) data += (i ? "," : "") + std::string(R"({"avg_rated":"3.5","user_count":2})");
    return Ok(R"(,"chapter_rated":{"data":[)" + data + "]}");
  });
  pages.Answer(1, 30);
  pages.Refuse(2, 9);
  UI_Page_Dashboard_Rating* page = OpenRatings();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ReachEnd(page);
  // The failed page is not counted, which makes the retry ask for 2 again.
  EXPECT_EQ(page->pager.CurPage(), 1);
  pages.Answer(2, 1);
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2", "2"}));
  // Row 0, 30 ratings and the one from the repeated page 2.
  EXPECT_EQ(page->scrollView->Datas().size(), 32u);
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateMain"));
  // 0 stands for an answer without error but with no rows, 40 for a refusal; both must end in the
  // same notice and a closed list.
  for (int err : {0, 40}) {
    SCOPED_TRACE(err);
    if (err)
      pages.Refuse(1, err);
    else
      pages.Answer(1, 0);
    page = OpenRatings();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->objEmpty->activeSelf());
    EXPECT_EQ(page->txtEmpty->text, TxtMgr::Get("Story_Rate_Empty"));
    EXPECT_TRUE(page->scrollView->Datas().empty());
    ForgetRequests();
    ReachEnd(page);
    EXPECT_TRUE(RequestsTo(kRatings).empty());
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateDashboardRatingTest, AReadersRatingIsReadBackInItsChaptersRow) {
  const ChapterList_Ack chapters = Call(&ReadingRequests::ReqChapterList, book_);
  ASSERT_FALSE(chapters.chapter.empty());
  // The lowest rating is given on purpose, so that it visibly pulls down the average of the first
  // chapter.
  const StudioCharacterStarredRate_Ack rated =
      Call(&ReadingRequests::ReqStudioCharacterStarredRate, chapters.chapter[0].chapter_key, 1);
  ASSERT_EQ(rated.result.err, 0);
  UI_Page_Dashboard_Rating* page = OpenRatings();
  ASSERT_NE(page, nullptr);
  auto first = page->scrollView->Datas()[1]->Data<StoryRatingStructure>();
  ASSERT_NE(first, nullptr);
  // 5, 4, 4, 4 and the writer's own 1.
  EXPECT_FLOAT_EQ(first->rating_Mod, 3.6f);
  EXPECT_EQ(first->count_Mod, TxtMgr::Get("Story_Rate_Count", 5));
}

}  // namespace
