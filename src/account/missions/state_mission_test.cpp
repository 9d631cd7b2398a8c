// The missions screen over real HTTP with the stored tables: mission rows in the table's order filled from the
// server's counts, the achievements of a writer's books with every kind shown, a user who is not a writer and
// registers, the tab it opens on, a badge that opens its ladder, and a pull.
#include "account/missions/state_mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/missions/state_achievement_detail.h"
#include "account/missions/ui_contents_unit_achievement.h"
#include "account/missions/ui_contents_unit_mission.h"
#include "account/missions/ui_page_mission.h"
#include "account/notifications/state_notification.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/state_messages.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateAchievementDetail;
using GameState::StateMission;
using UI::UI_ContentsUnit_Mission;
using UI::UI_Page_Mission;

constexpr const char* kList = "/api/mission/mylist";

class StateMissionTest : public testhost::StoredContentFixture {
 protected:
  // SetUp runs after the constructors, so a derived fixture can pick its user by setting who_ in
  // its own.
  void SetUp() override { BootWithContent(who_); }

  // Opens the screen and waits until it is on top, settled and has no request under way. Earlier
  // requests are forgotten first, so TypesAsked reports this opening alone.
  bool OpenMissions(int tab = 0) {
    ForgetRequests();
    auto param = std::make_shared<MissionStateParam>();
    param->tabIndex = tab;
    gm().PushStateAsync<StateMission>(param);
    return WaitForState("StateMission") && Settle() && WaitForQuietWire("the missions");
  }
  UI_Page_Mission* Page() {
    auto* state = Current<StateMission>();
    return state ? state->uiPage() : nullptr;
  }
  // Units the page keeps but has switched off are left out, so a list that was never filled counts
  // as no rows.
  std::vector<UI_ContentsUnit_Mission*> ShownRows() {
    std::vector<UI_ContentsUnit_Mission*> rows;
    for (UI_ContentsUnit_Mission* unit : Page()->units_mission)
      if (unit->gameObject().activeSelf()) rows.push_back(unit);
    return rows;
  }
  // The records the shown book rows hold, book by book.
  std::vector<std::vector<AchievementStructure>> Books() {
    std::vector<std::vector<AchievementStructure>> books;
    for (const UI::CellRow& row : Page()->scrollAchievement->Datas())
      if (auto records = row->Data<std::vector<AchievementStructure>>()) books.push_back(*records);
    return books;
  }
  // Both lists are asked at the same address: "1" is a request for the missions and "0" one for
  // the achievements, while "?" stands for a request without the field.
  std::vector<std::string> TypesAsked() {
    std::vector<std::string> types;
    for (const auto& r : RequestsTo(kList)) types.push_back(r.Field("mission_type").value_or("?"));
    return types;
  }
  UserPrefs& User() { return *world().User(); }

  Who who_ = Who::SampleWriter;
};

class StateMissionReaderTest : public StateMissionTest {
 protected:
  StateMissionReaderTest() { who_ = Who::SampleUser; }
};

// Each case opens the screen afresh with another answer to the missions request and compares the
// visible rows in order. A finished row shows no progress text, a full bar and the complete label;
// the others show count over target, such as 2/3.
TEST_F(StateMissionTest, MissionRowsFollowTheTableFilledFromTheServersCounts) {
  struct Row {
    std::string title;
    std::string progress;
    bool completed;
  };
  const std::vector<Row> fromTable = {{TxtMgr::Get("Mission_Daily_Attend"), "0/1", false},
                                      {TxtMgr::Get("Mission_Daily_Read"), "0/3", false},
                                      {TxtMgr::Get("Mission_Daily_Comment"), "0/2", false},
                                      {TxtMgr::Get("Mission_Daily_Like"), "0/5", false},
                                      {TxtMgr::Get("Mission_Weekly_Write"), "0/1", false}};
  struct Case {
    const char* name;
    const char* reply;
    std::vector<Row> rows;
  };
  // Rows the answer names take its title and count; the rest stay as in fromTable. In the third
  // case a count of 9 against a target of 3 makes the second row complete with blank progress, not
  // 9/3. The last case's err 9 is neither 0 nor 1, so OnLoad hands the page nothing and no row is
  // shown.
  const Case cases[] = {
      // The server's record 4 is missing and its record 77 names no mission of the table.
      {"the sample counts",
       nullptr,
       {{"출석 체크하기", "", true},
        {"작품 3화 읽기", "2/3", false},
        {"댓글 2개 남기기", "0/2", false},
        {TxtMgr::Get("Mission_Daily_Like"), "0/5", false},
        {"이번 주 작품 1화 올리기", "0/1", false}}},
      {"nothing counted yet", R"({"result":{"err":1,"msg":"내역이 없습니다."}})", fromTable},
      {"a count over its target",
       R"({"result":{"err":0},"mission":[{"mission_key":2,"mission_nm":"읽기","week_cnt":9,"mission_cnt":3,"mission_exp":20}]})",
       {fromTable[0], {"읽기", "", true}, fromTable[2], fromTable[3], fromTable[4]}},
      {"refused", R"({"result":{"err":9,"msg":"잠시 후"}})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be in place before the opening, which sends the request; a null reply leaves the
    // server's own sample answer.
    if (c.reply) server().SetFault(kList, testhost::Replying(c.reply));
    ASSERT_TRUE(OpenMissions());
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), c.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(rows[i]->txtTitle->text, c.rows[i].title);
      EXPECT_EQ(rows[i]->txtProgress->text, c.rows[i].progress);
      EXPECT_EQ(rows[i]->IsCompleted(), c.rows[i].completed);
      EXPECT_EQ(rows[i]->imgBg->color,
                c.rows[i].completed ? UI_ContentsUnit_Mission::COLOR_COMPLETE : UI_ContentsUnit_Mission::COLOR_DEFAULT);
      EXPECT_EQ(rows[i]->objComplete->activeSelf(), c.rows[i].completed);
      if (c.rows[i].completed) {
        EXPECT_EQ(rows[i]->txtComplete->text, TxtMgr::Get("Complete_2"));
        EXPECT_FLOAT_EQ(rows[i]->sldProgress->value(), 1);
      }
    }
    // Back to the main screen, so the next case cannot pass on rows left by this one.
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateMissionTest, AWritersBooksShowEveryKindAfterTheMissions) {
  ASSERT_TRUE(OpenMissions());
  EXPECT_EQ(TypesAsked(), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(RequestsTo(kList)[1].Field("book_key"), "0");
  const auto books = Books();
  ASSERT_EQ(books.size(), 2u);
  struct Kind {
    int kind;
    int grade;
    int count;
  };
  // Each entry is kind, grade and count. In the second book the record the server sent comes
  // first, kind 9 at grade 5 with 40 likes, and the kinds it left out follow with grade 0 and
  // count 0, so both books hold three records.
  const std::vector<std::vector<Kind>> expected = {{{8, 2, 1500}, {9, 7, 1200}, {10, 0, 5}},
                                                   // Only its likes were sent: the views and votes are placeholders.
                                                   {{9, 5, 40}, {8, 0, 0}, {10, 0, 0}}};
  for (size_t b = 0; b < books.size(); ++b) {
    SCOPED_TRACE(b);
    ASSERT_EQ(books[b].size(), expected[b].size());
    for (size_t k = 0; k < books[b].size(); ++k) {
      EXPECT_EQ(books[b][k].mission_key, expected[b][k].kind);
      EXPECT_EQ(books[b][k].mission_grade_key, expected[b][k].grade);
      EXPECT_EQ(books[b][k].cnt, expected[b][k].count);
      EXPECT_EQ(books[b][k].book_nm, books[b][0].book_nm);
    }
  }
  EXPECT_FALSE(Page()->objRegisterWriter->activeSelf());
  EXPECT_TRUE(Page()->objMissionList->activeSelf());
  EXPECT_FALSE(Page()->objAchievementList->activeSelf());
  // The screen opened on the missions tab, so the switch is made by hand; the half second lets the
  // page follow before the checks.
  Page()->tabBar->ForceClickTab(UI_Page_Mission::kTabAchievement, true, nullptr);
  AdvanceSeconds(0.5);
  EXPECT_FALSE(Page()->objMissionList->activeSelf());
  EXPECT_TRUE(Page()->objAchievementList->activeSelf());
  EXPECT_TRUE(Page()->objAchievementHeader->activeSelf());
  EXPECT_FALSE(Page()->objEmpty->activeSelf());
  EXPECT_NE(FindText("새벽 세 시의 편의점"), nullptr);
}

TEST_F(StateMissionTest, NoAchievementsShowTheNoBookNotice) {
  // Answers both requests: achievements get err 1, which OnLoad turns into an empty list, while
  // missions get err 0 with no rows. A single fixed reply could not tell the two apart.
  server().AddRoute("POST", kList, [](const backend::RecordedRequest& r) {
    if (r.Field("mission_type") == "0") return backend::Reply{200, R"({"result":{"err":1,"msg":"내역이 없습니다."}})"};
    return backend::Reply{200, R"({"result":{"err":0},"mission":[]})"};
  });
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  EXPECT_TRUE(Books().empty());
  EXPECT_TRUE(Page()->objEmpty->activeSelf());
  EXPECT_EQ(Page()->textEmpty->text, TxtMgr::Get("Noti_No_Book"));
  EXPECT_FALSE(Page()->objAchievementHeader->activeSelf());
}

TEST_F(StateMissionTest, OpenedOnTheAchievementsTabShowsThemSelected) {
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  EXPECT_EQ(Page()->tabBar->TabIndex(), UI_Page_Mission::kTabAchievement);
  EXPECT_TRUE(Page()->objAchievementList->activeSelf());
  EXPECT_FALSE(Page()->objMissionList->activeSelf());
  // The other tab switches back.
  Page()->tabBar->ForceClickTab(UI_Page_Mission::kTabMission, true, nullptr);
  EXPECT_TRUE(Page()->objMissionList->activeSelf());
  EXPECT_FALSE(Page()->objAchievementList->activeSelf());
}

TEST_F(StateMissionTest, ABadgeOpensItsKindsLadderWithTheWholeBookOnce) {
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  platform::GameObject* title = FindText("새벽 세 시의 편의점");
  ASSERT_NE(title, nullptr);
  // The title label sits directly under the cell's root, where BuildTemplate puts the component,
  // so one step up finds it.
  auto* cell = title->parent()->GetComponent<UI::UI_ContentsUnit_Achievement>();
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->badges.size(), 3u);
  EXPECT_EQ(cell->badges[1].mission_key, 9);
  EXPECT_EQ(cell->badges[1].txtName->text, TxtMgr::Get("Achieve_Like"));
  // Its likes reached grade 5; its views and votes none.
  const char* const badges[] = {"badge_view0", "badge_like1", "badge_vote0"};
  // Slots without a grade show their default pictures, the ones named in kSlots; the graded likes
  // badge shows a different one.
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_NE(cell->badges[i].imgBadge->sprite, nullptr) << i;
    EXPECT_EQ(cell->badges[i].imgBadge->sprite->name, badges[i]);
  }
  // The second tap in a row must not stack another detail screen, hence the count of 1 below.
  host().Tap(&cell->badges[1].btnAction->gameObject());
  host().Tap(&cell->badges[1].btnAction->gameObject());
  ASSERT_TRUE(WaitForState("StateAchievementDetail"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(gm().StateStackCount(EGameState::AchievementDetail), 1);
  auto param =
      std::dynamic_pointer_cast<AchievementDetailStateParam>(Current<StateAchievementDetail>()->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->mission_key, 9);
  EXPECT_EQ(param->book_key, 202);
  // All three kinds travel with the tap, not just the tapped likes record.
  EXPECT_EQ(param->achievement_data.size(), 3u);
}

TEST_F(StateMissionTest, APullOnTheAchievementsAsksBothAgainAndEndsTheIndicator) {
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  // Drops the opening's two requests, so the pair counted below can only come from the reload.
  ForgetRequests();
  gm().SendMessage(ReloadMessage(eReloadTarget::Mission), true);
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(TypesAsked(), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(Books().size(), 2u);
  EXPECT_EQ(CurrentStateName(), "StateMission");
}

TEST_F(StateMissionReaderTest, AReaderIsOfferedToRegisterAndSeesAchievementsOnceAWriter) {
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  EXPECT_EQ(TypesAsked(), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(Page()->objRegisterWriter->activeSelf());
  EXPECT_FALSE(Page()->objAchievementList->activeSelf());
  EXPECT_EQ(Page()->txtRegisterWriter->text, TxtMgr::Get("Btn_Regist_Writer"));

  // Registered over this screen: the registration tells the screens below, and this one reloads on return.
  gm().PushStateAsync<StateNotification>(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(WaitForState("StateNotification") && Settle());
  // The user has to be a writer before the return, because OnLoad reads IsWriter() afresh on each
  // load. The message only sets the need for a reload; requests are forgotten after it and before
  // the pop, so the two counted are those made on return.
  User().writerType = eWriterType::Normal;
  gm().SendMessage(RefreshMessage(eRefreshType::WriterRegist), false);
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMission") && Settle() && WaitForQuietWire("the reload"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(TypesAsked(), (std::vector<std::string>{"1", "0"}));
  EXPECT_FALSE(Page()->objRegisterWriter->activeSelf());
  // A reload skips FocusTab, so the achievements tab chosen at the opening is still the one shown.
  EXPECT_TRUE(Page()->objAchievementList->activeSelf());
  EXPECT_EQ(Books().size(), 2u);
}

}  // namespace

namespace {

// Leaves the screen between a reload's request and its answer. RunReload holds the state until
// Reload ends, so the state may outlive its screen, and OnLoad checks uiPage() after the await
// before it touches the page with a late answer.
TEST_F(StateMissionTest, AScreenLeftWithItsPullOutTakesNoLateAnswer) {
  ASSERT_TRUE(OpenMissions(UI_Page_Mission::kTabAchievement));
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // Set after the opening, whose own requests must be answered; from here the server keeps the
  // answer back until ReleaseHeld.
  server().SetFault(kList, hold);
  ForgetRequests();
  gm().SendMessage(ReloadMessage(eReloadTarget::Mission), true);
  // Waits until the request has reached the server; leaving sooner would test a pull that never
  // asked.
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo(kList).empty(); }, "the pull asked"));
  gm().PopAllStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  server().ReleaseHeld(kList);
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  AdvanceSeconds(1);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(FindText(TxtMgr::Get("Title_Mission_Achieve")), nullptr);
}

}  // namespace
