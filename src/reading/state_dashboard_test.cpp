// The creator's dashboard over real HTTP, as the sample writer: its requests in order, the research lines from
// the statistics, the story-stage bars, the most liked characters, the writer's books two to a row and paged by
// 30 (a failed page asked again, one request for two ends), a refused list left closed, a book opening its own
// dashboard, and the way back showing the page as it was.
#include "reading/state_dashboard.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/book_pair_cell_data.h"
#include "reading/state_dashboard_story.h"
#include "reading/ui_contents_unit_character.h"
#include "reading/ui_contents_unit_character_dashboard.h"
#include "reading/ui_contents_unit_research.h"
#include "reading/ui_page_dashboard.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"

namespace {

using backend::Fault;
using GameState::StateDashboard;
using UI::UI_Page_Dashboard;

constexpr const char* kStatistics = "/api/studio/dashboard/allstatistics";
constexpr const char* kCharacters = "/api/studio/dashboard/allcharacterlike5";
constexpr const char* kBooks = "/api/mybooklist1";

// A fault that keeps a request unanswered until ReleaseHeld, so that a test can act while the
// request is out.
Fault Held() {
  Fault f;
  f.kind = Fault::Hold;
  return f;
}

// `rest` has to be empty or start with a comma, since it is appended right after the result
// object. Ok("") is an accepted answer without any data.
std::string Ok(const std::string& rest) { return R"({"result":{"err":0,"msg":""})" + rest + "}"; }

// Boots the sample writer and opens the dashboard on demand. Tests replace the statistics or the
// book pages through the helpers below, before OpenDashboard, since opening runs the whole first
// load.
class StateDashboardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // Needs no parameter of its own, as the dashboard belongs to the signed-in writer. Null means
  // that the push, the wait or the state on top was not as expected.
  UI_Page_Dashboard* OpenDashboard() {
    if (!Open("StateDashboard", std::make_shared<LoadStateParam>()) || !WaitForQuietWire("the dashboard's load"))
      return nullptr;
    auto* state = Current<StateDashboard>();
    return state ? state->uiDashboard() : nullptr;
  }
  // Every statistic kind answers the body set for it.
  void ServeStatistics(std::map<std::string, std::string> bodies) {
    // The handler keeps its own copy of the bodies, because it runs long after this call has
    // returned. A kind without a body is accepted but gets no figures, so a test needs to give
    // only the kinds it checks.
    server().AddRoute("POST", kStatistics, [bodies](const backend::RecordedRequest& r) {
      auto it = bodies.find(r.Field("sts_type").value_or(""));
      return backend::Reply{200, it != bodies.end() ? it->second : Ok("")};
    });
  }
  void ServeBooks() {
    // Each test sets how many books a page holds through books_, and this builds them. Keys are
    // the page times 100 plus the place from 1: page 1 starts at 101 and its 31st book is 131,
    // page 2 starts at 201. They stay distinct up to 100 books a page.
    books_.Serve(server(), kBooks, [](int page, int count) {
      std::string data;
      for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + std::string(R"({"book_key":)") + std::to_string(page * 100 + i + 1) +
                R"(,"book_nm":"대시보드 작품","nick_nm":"별빛작가"})";
      return Ok(R"(,"booklist":{"data":[)" + data + "]}");
    });
  }
  // Calls the scroll handler directly instead of scrolling. It also returns when no page is asked,
  // so tests use it to show that nothing goes out.
  void ReachEnd(UI_Page_Dashboard* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // Each row's two book keys, 0 for an empty half.
  static std::vector<std::pair<int, int>> Pairs(UI_Page_Dashboard* page) {
    std::vector<std::pair<int, int>> pairs;
    for (const UI::CellRow& row : page->scrollView->Datas()) {
      // A row of another type becomes -1, -1, which cannot be mistaken for a book row with both
      // halves empty.
      auto* pair = dynamic_cast<const UI::BookPairCellData*>(row.get());
      if (!pair) {
        pairs.emplace_back(-1, -1);
        continue;
      }
      pairs.emplace_back(pair->data1 ? pair->data1->book_key : 0, pair->data2 ? pair->data2->book_key : 0);
    }
    return pairs;
  }
  // The page numbers in the order they were asked, repeats included, which is how a page asked
  // twice shows up.
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kBooks)) pages.push_back(r.Field("page").value_or("?"));
    return pages;
  }

  // Holds what each page of the book list answers. Tests may change it between two requests.
  testhost::PagedRoute books_;
};

TEST_F(StateDashboardTest, ItsLoadAsksTheStatisticsTheCharactersAndTheBooksInTurn) {
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  // The book list's path is the workroom's too, which the order leaves out.
  const std::vector<std::string> expected = {kStatistics, kStatistics, kStatistics, kStatistics, kCharacters};
  EXPECT_EQ(PathsInOrderBesideTheWorkroom(), expected);
  // Counted by its own path, since the list above cannot hold it.
  EXPECT_EQ(RequestsTo(kBooks).size(), 1u);
  std::vector<std::string> kinds;
  for (const auto& r : RequestsTo(kStatistics)) kinds.push_back(r.Field("sts_type").value_or("?"));
  EXPECT_EQ(kinds, (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Field(kBooks, "page"), "1");
  EXPECT_EQ(Field(kBooks, "paginate"), "30");
  EXPECT_EQ(Field(kBooks, "block_status"), "0");
  EXPECT_EQ(page->contentsResearch->txtTitle->text, TxtMgr::Get("Dashboard_Research_9"));
  // The sample's figures: mostly readers of their twenties, 498 and 689 of each gender.
  EXPECT_EQ(page->contentsResearch->txtAge->text, TxtMgr::Get("Dashboard_Research_11", "20대"));
  // 498 of 1187 readers are 41.95 percent and 689 are 58.05, shown as 42 and 58.
  EXPECT_EQ(page->contentsResearch->txtGender->text,
            TxtMgr::Get("Dashboard_Research_4", "여성", "남성", 42, "여성", 58));
  EXPECT_EQ(page->contentsCharacter->txtTitle->text, TxtMgr::Get("Dashboard_Char_Title_1"));
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateDashboardTest, TheResearchLinesSayNothingOfFewerThanFiveReaders) {
  // The gender line for too few readers, which a refused answer gives as well.
  const std::string none2 = TxtMgr::Get("Dashboard_Research_2");
  // `age` and `gender` are answer bodies; the three lines are the texts expected from them.
  struct Case {
    const char* name;
    std::string age;
    std::string gender;
    std::string ageLine;
    std::string genderLine;
    std::string timeLine;
  };
  // Both pieces stop before the count, so a case adds the number and the closing brace: male +
  // "3}" is a group of three.
  const std::string male = R"({"title":"남성","intro":"M","cnt":)";
  const std::string female = R"({"title":"여성","intro":"f","cnt":)";
  // Five readers are the least that count. Ages 4 and 5 stand on either side of it, and genders 1
  // + 3 fall short where 3 + 3 give 50 and 50. "UP" and "up" choose the same age line and an empty
  // intro another one. An age without a title counts as too few even with 50 readers.
  const Case cases[] = {
      {"four readers of an age", Ok(R"(,"sts":{"title":"30대","intro":"","cnt":4},"sts_cnt":4)"),
       Ok(R"(,"sts":[)" + male + "1}," + female + "3}]"), TxtMgr::Get("Dashboard_Research_5"), none2,
       TxtMgr::Get("Dashboard_Research_0")},
      {"five readers and UP", Ok(R"(,"sts":{"title":"30대","intro":"UP","cnt":5},"sts_cnt":5)"),
       Ok(R"(,"sts":[)" + male + "3}," + female + "3}]"), TxtMgr::Get("Dashboard_Research_11", "30대"),
       TxtMgr::Get("Dashboard_Research_4", "여성", "남성", 50, "여성", 50),
       TxtMgr::Get("Dashboard_Research_1", "30대")},
      {"an age without up", Ok(R"(,"sts":{"title":"10대","intro":"","cnt":9},"sts_cnt":9)"),
       Ok(R"(,"sts":[)" + male + "1}," + female + "7}]"), TxtMgr::Get("Dashboard_Research_6", "10대"),
       TxtMgr::Get("Dashboard_Research_4", "여성", "남성", 12, "여성", 88),
       TxtMgr::Get("Dashboard_Research_1", "10대")},
      {"one group", R"({"result":{"err":3,"msg":""}})", Ok(R"(,"sts":[)" + female + "5}]"),
       TxtMgr::Get("Dashboard_Research_5"), TxtMgr::Get("Dashboard_Research_3", "여성", "여성"),
       TxtMgr::Get("Dashboard_Research_0")},
      {"three groups leave the line", Ok(R"(,"sts":{"title":"","intro":"UP","cnt":50},"sts_cnt":50)"),
       Ok(R"(,"sts":[)" + male + "3}," + female + "3}," + male + "3}]"), TxtMgr::Get("Dashboard_Research_5"), "",
       TxtMgr::Get("Dashboard_Research_0")},
      {"a refused gender", Ok(R"(,"sts":{"title":"40대","intro":"up","cnt":6},"sts_cnt":6)"),
       R"({"result":{"err":9,"msg":""}})", TxtMgr::Get("Dashboard_Research_11", "40대"), none2,
       TxtMgr::Get("Dashboard_Research_1", "40대")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kind 3 gets the age body too, and kind 4 falls back to an answer without figures.
    ServeStatistics({{"1", c.age}, {"2", c.gender}, {"3", c.age}});
    UI_Page_Dashboard* page = OpenDashboard();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->contentsResearch->txtAge->text, c.ageLine);
    EXPECT_EQ(page->contentsResearch->txtGender->text, c.genderLine);
    // The time line reads the same answer (the test's time and age bodies are one) by its own keys.
    EXPECT_EQ(page->contentsResearch->txtTime->text, c.timeLine);
    // Leaves the dashboard, so that the next pass loads a new one with its own bodies.
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateDashboardTest, AStageOutOfRangeIsSkippedAndTheOtherBarsFill) {
  // Stage 5 lies outside the five bars, numbered 0 to 4. It gets no bar, yet its readers stay in
  // the total.
  ServeStatistics({{"4", Ok(R"(,"sts":[{"booksteps":0,"read_cnt":30},{"booksteps":5,"read_cnt":10},)"
                            R"({"booksteps":2,"read_cnt":10}])")}});
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  const auto& rows = page->contentsResearch->progress;
  // 30 of 30 + 10 + 10 is 0.6. Leaving the skipped stage out of the total would give 30 of 40, or
  // 0.75.
  EXPECT_FLOAT_EQ(rows[0].slider->value(), 0.6f);
  EXPECT_FLOAT_EQ(rows[2].slider->value(), 0.2f);
  EXPECT_FLOAT_EQ(rows[4].slider->value(), 0.0f);
  EXPECT_EQ(rows[0].txtInfo->text, TxtMgr::Get("Dashboard_STS_VIEW_0", 30));
  // A stage the answer does not name still gets its text, with a count of 0.
  EXPECT_EQ(rows[4].txtInfo->text, TxtMgr::Get("Dashboard_STS_VIEW_4", 0));
}

TEST_F(StateDashboardTest, TheCharactersShowTheirRanksAndAnEmptyListItsNotice) {
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Character* block = page->contentsCharacter;
  ASSERT_TRUE(block->objUnitRoot->activeSelf());
  EXPECT_FALSE(block->objEmpty->activeSelf());
  EXPECT_EQ(block->units[0]->txtNumber->text, "1");
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateMain"));
  // Set after the first dashboard has closed, so only the second one receives the empty list.
  server().SetFault(kCharacters, testhost::Replying(Ok(R"(,"chapter_plot":[])")));
  page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->contentsCharacter->objUnitRoot->activeSelf());
  EXPECT_TRUE(page->contentsCharacter->objEmpty->activeSelf());
  EXPECT_EQ(page->contentsCharacter->txtEmpty->text, TxtMgr::Get("Dashboard_Story_Rate_Empty"));
}

TEST_F(StateDashboardTest, TheBooksComeTwoToARowAfterTheLeadingBlocks) {
  ServeBooks();
  struct Case {
    const char* name;
    int books;
    size_t rows;
    bool nextAsked;
  };
  // Three leading rows come before the books: 30 books make 3 + 15 = 18 rows and 31 make 3 + 16 =
  // 19. Without a book there is still one row after the leading ones, and no next page is asked.
  const Case cases[] = {
      {"no book", 0, 4, false},
      {"thirty books", 30, 18, true},
      {"thirty-one books", 31, 19, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    books_.Answer(1, c.books);
    books_.Answer(2, 0);
    UI_Page_Dashboard* page = OpenDashboard();
    ASSERT_NE(page, nullptr);
    const auto pairs = Pairs(page);
    ASSERT_EQ(pairs.size(), c.rows);
    // The leading rows are book pairs with both halves empty, which Pairs reads as 0, 0.
    for (int i = 0; i < UI_Page_Dashboard::kLeadingCells; ++i)
      EXPECT_EQ(pairs[static_cast<size_t>(i)], std::make_pair(0, 0));
    EXPECT_EQ(page->objStoryEmpty->activeSelf(), c.books == 0);
    if (c.books == 0) {
      EXPECT_EQ(page->txtStoryEmpty->text, TxtMgr::Get("Alert_World_No_Books"));
    }
    // The odd book stands alone in the left half: key 1 * 100 + 31, with 0 beside it.
    if (c.books == 31) {
      EXPECT_EQ(pairs.back(), std::make_pair(131, 0));
    }
    // Drops page 1, so that PagesAsked counts only what reaching the end asks.
    ForgetRequests();
    ReachEnd(page);
    EXPECT_EQ(PagesAsked().size(), c.nextAsked ? 1u : 0u);
    // An empty page ends the list.
    ReachEnd(page);
    // The requests were not cleared since the first end, so the count would be 2 if the empty page
    // 2 had not closed the list.
    EXPECT_EQ(PagesAsked().size(), c.nextAsked ? 1u : 0u);
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateDashboardTest, AFailedPageIsAskedAgainAndTwoEndsAskOnce) {
  ServeBooks();
  books_.Answer(1, 30);
  // The first try for page 2 is refused, and the page number has to stay at 1 for the next end to
  // ask page 2 again.
  books_.Refuse(2, 9);
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(page->curPage(), 1);
  books_.Answer(2, 2);
  // With the answer held back, both ends below fall while one request is still out, which is the
  // moment a second request could slip in.
  server().SetFault(kBooks, Held());
  page->OnReachEndOfScroll();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kBooks) == 1; }, "page 2 out"));
  // The fault goes first, so that later requests are answered normally; then the held one is let
  // through.
  server().ClearFaults();
  server().ReleaseHeld(kBooks);
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  // The first "2" is the refused try and the second serves both ends. A third would mean that each
  // end had asked.
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2", "2"}));
  // Three leading rows, fifteen for the 30 books of page 1 and one for the two books of page 2.
  EXPECT_EQ(Pairs(page).size(), 3u + 15u + 1u);
  EXPECT_EQ(page->curPage(), 2);
}

TEST_F(StateDashboardTest, ARefusedOrUnreadableListStaysEmptyAndAsksNoFurtherPage) {
  Fault garbage;
  garbage.kind = Fault::Garbage;
  // A refused answer and one that cannot be read must end alike: no data set and no rows, not even
  // the leading ones.
  for (const Fault& fault : {testhost::Replying(R"({"result":{"err":5,"msg":""}})"), garbage}) {
    SCOPED_TRACE(fault.kind);
    server().SetFault(kBooks, fault);
    UI_Page_Dashboard* page = OpenDashboard();
    ASSERT_NE(page, nullptr);
    // The notice is for a writer who has no books. After a failed request that is not known, so it
    // stays hidden.
    EXPECT_FALSE(page->objStoryEmpty->activeSelf());
    EXPECT_FALSE(page->isSetData());
    EXPECT_EQ(page->scrollView->Datas().size(), 0u);
    // Without the fault a further page could be answered, so the empty request list below shows
    // that the page did not ask at all.
    server().ClearFaults();
    ForgetRequests();
    ReachEnd(page);
    EXPECT_TRUE(RequestsTo(kBooks).empty());
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateDashboardTest, TheWritersShelfPagesAndABookOpensItsDashboardAndComesBack) {
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  // The sample writer's 32 books, restricted one included: 30 on the first page.
  EXPECT_EQ(Pairs(page).size(), 3u + 15u);
  ForgetRequests();
  ReachEnd(page);
  // The last 2 of the 32 books fill one more row.
  EXPECT_EQ(Pairs(page).size(), 3u + 16u);
  // Row 3 is the first after the three leading ones. The book is copied, so it does not depend on
  // the rows of the list afterwards.
  const BookStructure book = *dynamic_cast<const UI::BookPairCellData*>(page->scrollView->Datas()[3].get())->data1;
  page->OnClickBookUnit(book);
  // A second tap during the change must open nothing more, which the single book request below
  // confirms.
  page->OnClickBookUnit(book);
  ASSERT_TRUE(WaitForState("StateDashboard_Story"));
  ASSERT_TRUE(WaitForQuietWire("the story dashboard's load"));
  EXPECT_EQ(Field("/api/bookpage", "book_key"), std::to_string(book.book_key));
  EXPECT_EQ(RequestsTo("/api/bookpage").size(), 1u);
  ForgetRequests();
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateDashboard"));
  ASSERT_TRUE(WaitForQuietWire("the way back"));
  // The way back may not load again: the same page object has to be active and still hold both
  // pages' rows.
  EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  EXPECT_EQ(Pairs(page).size(), 3u + 16u);
}

TEST_F(StateDashboardTest, APageThatComesAfterTheDashboardWentReachesNothing) {
  ServeBooks();
  books_.Answer(1, 30);
  books_.Answer(2, 30);
  UI_Page_Dashboard* page = OpenDashboard();
  ASSERT_NE(page, nullptr);
  // Holds page 2, so that the dashboard can be left while its request is out.
  server().SetFault(kBooks, Held());
  page->OnReachEndOfScroll();
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kBooks) == 1; }, "page 2 out"));
  gm().PopStateAsync(nullptr);
  // From here on `page` is not read any more, because its screen has been popped.
  ASSERT_TRUE(WaitForState("StateMain"));
  server().ClearFaults();
  // The answer arrives only now, with no dashboard left to take it.
  server().ReleaseHeld(kBooks);
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  // Gives work queued by the late answer a few frames to run before the last check.
  host().RunFrames(5);
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
