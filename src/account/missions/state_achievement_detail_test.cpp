// The achievement ladder over real HTTP with the stored tables: the tab it opens on, the badge, goal, reward and
// progress of each kind of record, the grade rows and their fading, tab switches, and a pull by a writer, by a
// refused writer and by a reader.
#include "account/missions/state_achievement_detail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/missions/ui_contents_unit_achievement_detail.h"
#include "account/missions/ui_page_achievement_detail.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/states/state_messages.h"
#include "content/config/user_prefs.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateAchievementDetail;
using UI::UI_ContentsUnit_Achievement_Detail;
using UI::UI_Page_Achievement_Detail;

constexpr const char* kList = "/api/mission/mylist";
constexpr int kBook = 201;
constexpr const char* kBookName = "왕관을 쓴 고양이";

// A grade of 0 stands for a kind whose first grade has not been reached.
AchievementStructure Record(int kind, int grade, int count) {
  AchievementStructure r;
  r.book_key = kBook;
  r.book_nm = kBookName;
  r.mission_key = kind;
  r.mission_grade_key = grade;
  r.cnt = count;
  return r;
}

class StateAchievementDetailTest : public testhost::StoredContentFixture {
 protected:
  // SetUp runs after the constructors, so a derived fixture can choose its user by setting who_ in
  // its own constructor.
  void SetUp() override { BootWithContent(who_); }

  // Opens the state with the given records and returns its page, or null when the state does not
  // appear or settle. Requests are forgotten first, so a later RequestsTo sees only what this
  // opening and the steps after it sent.
  UI_Page_Achievement_Detail* Open(int kind, std::vector<AchievementStructure> records) {
    ForgetRequests();
    auto param = std::make_shared<AchievementDetailStateParam>();
    param->mission_key = kind;
    param->book_key = kBook;
    param->achievement_data = std::move(records);
    gm().PushStateAsync<StateAchievementDetail>(param);
    if (!WaitForState("StateAchievementDetail") || !Settle()) return nullptr;
    return Current<StateAchievementDetail>()->uiPage();
  }
  // Returns to the main state, so that the next case opens a newly pushed state instead of
  // stacking on this one.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  static std::vector<int> RowKeys(UI_Page_Achievement_Detail* page) {
    std::vector<int> keys;
    for (UI_ContentsUnit_Achievement_Detail* row : page->ShownRows()) keys.push_back(row->GradeKey());
    return keys;
  }
  // A row counts as faded when its group's alpha is below 1, which the cases expect for grades not
  // yet reached.
  static std::vector<bool> Faded(UI_Page_Achievement_Detail* page) {
    std::vector<bool> faded;
    for (UI_ContentsUnit_Achievement_Detail* row : page->ShownRows()) faded.push_back(row->group->alpha < 1);
    return faded;
  }

  Who who_ = Who::SampleWriter;
};

class StateAchievementDetailReaderTest : public StateAchievementDetailTest {
 protected:
  StateAchievementDetailReaderTest() { who_ = Who::SampleUser; }
};

// Title and reward belong to the grade held, while progress is measured against the next grade's
// goal. For likes at grade 6 with a count of 40, the title names 100, the next goal is 1000, and
// 40 / 1000 gives 4% and a bar of 0.04. Rows 5 and 6 are reached, and row 7 is faded.
TEST_F(StateAchievementDetailTest, EachRecordDrawsItsKindsLadder) {
  struct Case {
    const char* name;
    AchievementStructure record;
    int tab;
    std::string title;
    std::string reward;
    std::string progress;
    float bar;
    std::string next;
    std::vector<int> rows;
    std::vector<bool> faded;
    std::string badge;
  };
  // The other cases cover the ends of a ladder. Votes at grade 0 take title and goal from the
  // first grade, so 5 of 10 is 50% and both rows are faded. Likes at grade 7 have no next grade,
  // which gives 100% and an empty next line. Views with 15000 against 10000 show 150% in the text,
  // while the bar stops at 1.
  const Case cases[] = {
      {"likes in the middle of the ladder",
       Record(9, 6, 40),
       1,
       TxtMgr::Get("Achieve_Like_Target_A", 100),
       TxtMgr::Get("Achieve_Reward", 100),
       "4%",
       0.04f,
       TxtMgr::Get("Achieve_Progress_1", 40, 1000),
       {5, 6, 7},
       {false, false, true},
       "badge_like2"},
      {"votes before their first grade",
       Record(10, 0, 5),
       2,
       TxtMgr::Get("Achieve_Vote_Target", 10),
       TxtMgr::Get("Achieve_Reward", 50),
       "50%",
       0.5f,
       TxtMgr::Get("Achieve_Progress_1", 5, 10),
       {8, 9},
       {true, true},
       "badge_vote0"},
      {"likes at the top grade",
       Record(9, 7, 1200),
       1,
       TxtMgr::Get("Achieve_Like_Target_A", 1000),
       TxtMgr::Get("Achieve_Reward", 300),
       "100%",
       1,
       "",
       {5, 6, 7},
       {false, false, false},
       "badge_like3"},
      {"views past their next goal",
       Record(8, 2, 15000),
       0,
       TxtMgr::Get("Achieve_Hits_Target_A", 1000),
       TxtMgr::Get("Achieve_Reward", 100),
       "150%",
       1,
       TxtMgr::Get("Achieve_Progress_1", 15000, 10000),
       {1, 2, 3, 4},
       {false, false, true, true},
       "badge_view2"},
      // Grade 6 is a likes grade: the views ladder falls back to its first grade, and has no grade 7.
      {"views with another kind's grade",
       Record(8, 6, 3),
       0,
       TxtMgr::Get("Achieve_Hits_Target_A", 100),
       TxtMgr::Get("Achieve_Reward", 50),
       "100%",
       1,
       "",
       {1, 2, 3, 4},
       {false, false, false, false},
       "badge_view1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For views and likes the list holds two records of the same kind. The expectations follow the
    // case's own record, which comes first, so the order matters here.
    UI_Page_Achievement_Detail* page = Open(c.record.mission_key, {c.record, Record(8, 1, 120), Record(9, 5, 12)});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tabBar->TabIndex(), c.tab);
    EXPECT_NE(FindText(kBookName), nullptr);
    EXPECT_EQ(page->txtTitle->text, c.title);
    EXPECT_EQ(page->txtReward->text, c.reward);
    EXPECT_EQ(page->txtProgress->text, c.progress);
    EXPECT_NEAR(page->sldProgress->value(), c.bar, 1e-4);
    EXPECT_EQ(page->txtNext->text, c.next);
    EXPECT_EQ(RowKeys(page), c.rows);
    EXPECT_EQ(Faded(page), c.faded);
    ASSERT_NE(page->imgBadge->sprite, nullptr);
    // The badge number is the position within the kind's ladder, not the grade key: grade 6 is
    // second of 5, 6 and 7, hence badge_like2. Grade 0 gives badge_vote0, and a grade from another
    // ladder falls back to the first badge.
    EXPECT_EQ(page->imgBadge->sprite->name, c.badge);
    // Opening draws from the parameter alone, so the list must not have been requested.
    EXPECT_TRUE(RequestsTo(kList).empty());
    Close();
  }
}

// A goal of nothing or less is reached in full, whether it is a kind's first goal or the next grade's.
TEST_F(StateAchievementDetailTest, AGoalOfNothingShowsAFullBarAndAHundredPercent) {
  struct Case {
    const char* name;
    int goalRow;
    AchievementStructure record;
  };
  // Row 8 is the first votes grade, the goal of a record at grade 0; row 6 follows grade 5, so it
  // is the next goal of a likes record at that grade.
  const Case cases[] = {
      {"the votes' first goal", 8, Record(10, 0, 5)},
      {"the goal after a likes grade", 6, Record(9, 5, 40)},
  };
  for (const Case& c : cases) {
    std::shared_ptr<ACHIEVEMENT_DATA> row;
    for (const auto& [key, data] : DataManager::Instance().AchievementData())
      if (data && data->id == c.goalRow) row = data;
    ASSERT_NE(row, nullptr) << c.name;
    // The stored table is shared by the whole run: the goal is put back whatever happens.
    struct Restore {
      std::shared_ptr<ACHIEVEMENT_DATA> row;
      int32_t goal;
      // A destructor also runs when a failed ASSERT returns from the test early, which a plain
      // assignment at the end of the loop would miss.
      ~Restore() { row->target_value = goal; }
    } restore{row, row->target_value};
    // Dividing by these goals would go wrong in two ways: 0 has no quotient, and 5 / -3 would give
    // a negative bar.
    for (const int32_t nothing : {0, -3}) {
      SCOPED_TRACE(std::string(c.name) + ", goal " + std::to_string(nothing));
      // The goal is changed before the page opens, because the texts are worked out from the table
      // when the record is drawn.
      row->target_value = nothing;
      UI_Page_Achievement_Detail* page = Open(c.record.mission_key, {c.record});
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->txtProgress->text, "100%");
      EXPECT_FLOAT_EQ(page->sldProgress->value(), 1);
      // The next line is empty here although a later grade exists, unlike the top-grade case,
      // where there is none.
      EXPECT_TRUE(page->txtNext->text.empty());
      Close();
    }
  }
}

TEST_F(StateAchievementDetailTest, AGradeRowShowsItsGoalAndRewardWithSeparators) {
  UI_Page_Achievement_Detail* page = Open(8, {Record(8, 3, 20000)});
  ASSERT_NE(page, nullptr);
  const auto rows = page->ShownRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2]->txtTitle->text, TxtMgr::Get("Achieve_Hits_Target_A", "10,000"));
  // Rows of one ladder can differ in text key as well as number: the 10,000 goal uses
  // Achieve_Hits_Target_A, and the 100,000 goal uses Achieve_Hits_Target.
  EXPECT_EQ(rows[3]->txtTitle->text, TxtMgr::Get("Achieve_Hits_Target", "100,000"));
  EXPECT_EQ(rows[3]->txtReward->text, TxtMgr::Get("Achieve_Reward", "1,000"));
}

TEST_F(StateAchievementDetailTest, SwitchingTabsKeepsOneRowPerGradeOfTheShownKind) {
  UI_Page_Achievement_Detail* page = Open(8, {Record(8, 1, 120), Record(9, 5, 12), Record(10, 0, 0)});
  ASSERT_NE(page, nullptr);
  for (int round = 0; round < 2; ++round) {
    // Each pair is a tab and the length of its ladder: 2 votes, 4 views and 3 likes grades. The
    // order makes the list grow and shrink, and the second round repeats it with rows that already
    // exist.
    for (const auto& [tab, rows] : std::vector<std::pair<int, size_t>>{{2, 2}, {0, 4}, {1, 3}}) {
      SCOPED_TRACE(tab);
      page->tabBar->ForceClickTab(tab, true, nullptr);
      EXPECT_EQ(page->ShownRows().size(), rows);
    }
  }
  // Four is the longest ladder, so rows are reused between tabs. Making new ones at each switch
  // would add 2 + 4 + 3 per round, 18 over both rounds.
  EXPECT_EQ(page->rows.size(), 4u);
}

TEST_F(StateAchievementDetailTest, AKindWithoutARecordOrATableLadderChangesLittle) {
  UI_Page_Achievement_Detail* page = Open(9, {Record(9, 5, 12)});
  ASSERT_NE(page, nullptr);
  const std::string likes = page->txtTitle->text;
  // No record of the votes: the likes stay drawn.
  page->tabBar->ForceClickTab(2, true, nullptr);
  EXPECT_EQ(page->txtTitle->text, likes);
  // A kind the table has no grades of: nothing but its badge.
  page->SetUI(Record(11, 0, 4));
  // SetUI is called directly here, so the tab bar plays no part in choosing the kind.
  EXPECT_TRUE(page->ShownRows().empty());
  EXPECT_EQ(page->txtProgress->text, "");
  Close();
  // A kind no tab shows opens the page untouched.
  page = Open(12, {Record(12, 0, 0)});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->txtTitle->text, "");
}

// The page opens on views at grade 1, whose title names 100. An answered pull brings the sample
// book's grade 2 and a title of 1000, while a refused one must leave the title at 100.
TEST_F(StateAchievementDetailTest, APullAsksTheBooksRecordsAndRedrawsOrKeepsThem) {
  struct Case {
    const char* name;
    const char* reply;
    std::string title;
  };
  const Case cases[] = {
      // The sample book has views at grade 2.
      {"answered", nullptr, TxtMgr::Get("Achieve_Hits_Target_A", 1000)},
      {"refused", R"({"result":{"err":9,"msg":"잠시 후"}})", TxtMgr::Get("Achieve_Hits_Target_A", 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_Achievement_Detail* page = Open(8, {Record(8, 1, 120)});
    ASSERT_NE(page, nullptr);
    if (c.reply) server().SetFault(kList, testhost::Replying(c.reply));
    // Clears the log just before the pull, so that the count of one below covers the pull alone.
    ForgetRequests();
    // Sends the message a pull leads to, without playing the gesture itself.
    gm().SendMessage(ReloadMessage(eReloadTarget::AchievementDetail), true);
    ASSERT_TRUE(WaitForQuietWire("the pull"));
    AdvanceSeconds(0.5);
    const auto asked = RequestsTo(kList);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("book_key"), std::to_string(kBook));
    EXPECT_EQ(asked[0].Field("mission_type"), "0");
    EXPECT_EQ(page->txtTitle->text, c.title);
    // Every kind is there after the pull, placeholders included; a refused pull keeps the views drawn.
    page->tabBar->ForceClickTab(2, true, nullptr);
    // After a refusal there is still no votes record, so the tab switch changes nothing and the
    // views' 120 of 1000 stays at 12%. After an answer the votes can be drawn, and their progress
    // is 50%.
    EXPECT_EQ(page->txtProgress->text, c.reply ? "12%" : "50%");
    // The fault is lifted before closing so that it cannot affect requests made after this case.
    server().ClearFaults();
    Close();
  }
}

// For a reader, the reload skips the request and the redraw and goes straight to CompleteReload,
// so the title must be the one read before the pull.
TEST_F(StateAchievementDetailReaderTest, APullByAReaderOnlyEndsTheIndicator) {
  UI_Page_Achievement_Detail* page = Open(8, {Record(8, 1, 120)});
  ASSERT_NE(page, nullptr);
  const std::string title = page->txtTitle->text;
  gm().SendMessage(ReloadMessage(eReloadTarget::AchievementDetail), true);
  ASSERT_TRUE(WaitForQuietWire("the pull"));
  AdvanceSeconds(0.5);
  // Nothing was forgotten since Open, so this covers the opening as well as the pull.
  EXPECT_TRUE(RequestsTo(kList).empty());
  EXPECT_EQ(page->txtTitle->text, title);
  EXPECT_EQ(CurrentStateName(), "StateAchievementDetail");
}

}  // namespace
