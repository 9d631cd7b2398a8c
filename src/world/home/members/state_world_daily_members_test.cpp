/*
 * Drives the attendance screen against a scripted backend and checks both what is shown and which
 * requests went out. AttendPage cuts a member list of a chosen length into pages, OpenList pushes
 * the state and waits for the first page, and the tests then report the end of the list by hand.
 * Requests are recorded by the server, so OpenList forgets the earlier ones first and Asked then
 * counts from that opening on.
 */
#include "world/home/members/state_world_daily_members.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "account/profile/state_other_user_info.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/home/members/ui_page_world_daily_members.h"
#include "world/home/world_common_state_param.h"

namespace {

using GameState::StateWorldDailyMembers;
using UI::UI_Page_World_Daily_Members;

constexpr int kWorld = 101;
constexpr const char* kAttendList = "/api/worldwidget/attenduserlist";

// Today's attendees as the backend pages them: `total` members, `paginate` a page from page 1 on.
backend::Reply AttendPage(const backend::RecordedRequest& request, int total) {
  const int page = std::stoi(request.Field("page").value_or("1"));
  const int size = std::stoi(request.Field("paginate").value_or("30"));
  nlohmann::json data = nlohmann::json::array();
  // Pages count from 1 and `i` from 0. With 45 members and a size of 30, page 2 runs from 30 to 44
  // and returns 15 records; page 3 would start at 60 and return an empty list, still with err 0.
  for (int i = (page - 1) * size; i < total && i < page * size; ++i) {
    // The first member has role 1 and the second is the blocked one;
    // ARowShowsTheMemberAndOpensTheProfile relies on both, and on the nicknames being numbered
    // from 1.
    data.push_back({{"world_user_key", i + 1},
                    {"user_key", 5000 + i},
                    {"nick_nm", "출석멤버" + std::to_string(i + 1)},
                    {"profile_url", ""},
                    {"role", i == 0 ? 1 : 0},
                    {"userlv", 3},
                    {"world_user_exp", 10 * i},
                    {"user_block_type", i == 1 ? 1 : 0}});
  }
  // last_page is the total divided by the size, rounded up: 45 members at 30 a page give (45 + 29)
  // / 30 = 2.
  nlohmann::json body = {{"result", {{"err", 0}}},
                         {"attenduser", {{"last_page", (total + size - 1) / size}, {"total", total}, {"data", data}}}};
  return backend::Reply{200, body.dump()};
}

class DailyMembersTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  void ServeAttendees(int total) {
    server().AddRoute("POST", kAttendList, [total](const backend::RecordedRequest& r) { return AttendPage(r, total); });
  }

  bool OpenList() {
    ForgetRequests();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    param->worldTitle = "달빛 서고";
    gm().PushStateAsync<StateWorldDailyMembers>(param);
    // Reaching the state is not enough: the first page of members is asked during its load, so the
    // wire has to be quiet before rows are counted.
    return WaitForState("StateWorldDailyMembers") && Settle() && WaitForQuietWire("the first attendance page");
  }

  UI_Page_World_Daily_Members* Page() {
    auto* state = Current<StateWorldDailyMembers>();
    return state ? state->uiPage() : nullptr;
  }
  // Member rows, without the fixed first cell.
  size_t Rows() {
    const size_t cells = Page() && Page()->scrollView ? Page()->scrollView->Datas().size() : 0;
    // The guard matters because size_t is unsigned: 0 - 1 would wrap to a huge row count when
    // there is no page or the list is empty.
    return cells > 0 ? cells - 1 : 0;
  }
  // The recycling list reports that its last row came into view.
  bool ShowLastRow() {
    // Goes through the handler installed on the list, so it also proves the wiring; ReachEnd calls
    // the page's method directly.
    auto* list = Page()->scrollView->gameObject().GetComponent<platform::LoopScrollRect>();
    if (!list || !list->onEndItem) return false;
    list->onEndItem();
    return true;
  }
  void ReachEnd() {
    Page()->OnReachEndOfScroll();
    WaitForQuietWire("the next attendance page");
  }
  // The page and size of every attendance request, in order.
  std::vector<std::pair<std::string, std::string>> Asked() {
    std::vector<std::pair<std::string, std::string>> asked;
    for (const backend::RecordedRequest& r : RequestsTo(kAttendList))
      asked.emplace_back(r.Field("page").value_or(""), r.Field("paginate").value_or(""));
    return asked;
  }
};

// A page with fewer than 30 records ends the list, so 12 members take one request however often
// the end is reached. Exactly 30 cannot be told from a longer list, so an empty page 2 has to end
// it. With 75 members the pages hold 30, 30 and 15. Each case reaches the end at least once more
// than there are further pages to ask, to show that the extra calls stay silent.
TEST_F(DailyMembersTest, PagesThirtyAtATimeUntilAShortOrEmptyPage) {
  struct Case {
    const char* name;
    int total;
    int endReaches;
    std::vector<std::pair<std::string, std::string>> asked;
    size_t rows;
  } cases[] = {
      {"a short first page ends the list", 12, 2, {{"1", "30"}}, 12},
      {"a full first page, then an empty page", 30, 3, {{"1", "30"}, {"2", "30"}}, 30},
      {"a full first page, then a short one", 45, 3, {{"1", "30"}, {"2", "30"}}, 45},
      {"three pages", 75, 4, {{"1", "30"}, {"2", "30"}, {"3", "30"}}, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeAttendees(c.total);
    ASSERT_TRUE(OpenList());
    ASSERT_NE(Page(), nullptr);
    // The count is the total from the reply, not the number of rows loaded: with 75 members it
    // reads 75 while 30 rows are in the list.
    EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("Person_Count", std::to_string(c.total)));
    for (int i = 0; i < c.endReaches; ++i) ReachEnd();
    EXPECT_EQ(Asked(), c.asked);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_TRUE(Page()->pager.IsEndOfData());
    Current<StateWorldDailyMembers>()->Back();
    Settle();
  }
}

TEST_F(DailyMembersTest, TheEndOfTheScrolledListAsksTheNextPageOnce) {
  ServeAttendees(40);
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(Page()->textMemberCountTitle->text, TxtMgr::Get("Today_Attend_Member"));
  // Twice before the answer could come: one request.
  Page()->OnReachEndOfScroll();
  // The first call's request is still out, so this one must not ask page 2 again or move on to
  // page 3.
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("the second page");
  EXPECT_EQ(Asked(), (std::vector<std::pair<std::string, std::string>>{{"1", "30"}, {"2", "30"}}));
  EXPECT_EQ(Rows(), 40u);
  // The last row in view asks nothing more once the list ended.
  ASSERT_TRUE(ShowLastRow());
  WaitForQuietWire("nothing");
  EXPECT_EQ(Asked().size(), 2u);
}

TEST_F(DailyMembersTest, TheLastRowInViewAsksTheNextPage) {
  ServeAttendees(70);
  ASSERT_TRUE(OpenList());
  // Drops the opening's request for page 1, so that Asked holds just what the last row caused.
  ForgetRequests();
  ASSERT_TRUE(ShowLastRow());
  WaitForQuietWire("the second page");
  EXPECT_EQ(Asked(), (std::vector<std::pair<std::string, std::string>>{{"2", "30"}}));
  // Two full pages of 30 out of 70: one report of the last row loads one page, not the whole rest.
  EXPECT_EQ(Rows(), 60u);
}

// Both a reply with an error code and one that cannot be read must leave the 30 rows in place and
// the pager ready to ask page 2 again. If the counter stayed at 2, the retry would ask page 3 and
// members 31 to 45 would be missing.
TEST_F(DailyMembersTest, AFailedPageIsAskedAgainAtTheNextEnd) {
  struct Case {
    const char* name;
    backend::Fault fault;
  } cases[] = {
      {"a refusal", testhost::Replying(R"({"result":{"err":5,"msg":"거절"}})")},
      {"an unreadable reply", backend::Fault{backend::Fault::Garbage, 200, "", 0, 1}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeAttendees(45);
    ASSERT_TRUE(OpenList());
    // The fault is spent on the first request for page 2, so the second one reaches the normal
    // route.
    c.fault.times = 1;
    server().SetFault(kAttendList, c.fault);
    ReachEnd();
    EXPECT_EQ(Rows(), 30u);
    EXPECT_EQ(Page()->pager.CurPage(), 1) << "the page counter goes back";
    EXPECT_FALSE(Page()->pager.IsCommunicating());
    ReachEnd();
    EXPECT_EQ(Asked(), (std::vector<std::pair<std::string, std::string>>{{"1", "30"}, {"2", "30"}, {"2", "30"}}));
    EXPECT_EQ(Rows(), 45u);
    server().ClearFaults();
    Current<StateWorldDailyMembers>()->Back();
    Settle();
  }
}

// Paging needs a first page to continue from. After a refusal the pager has no data set, so
// reaching the end sends nothing and the opening's request stays the only one.
TEST_F(DailyMembersTest, ARefusedFirstPageLeavesTheListEmptyAndTheCoverDown) {
  server().SetFault(kAttendList, testhost::Replying(R"({"result":{"err":44,"msg":"없는 월드"}})"));
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(Rows(), 0u);
  EXPECT_FALSE(Page()->pager.IsSetData());
  EXPECT_FALSE(gm().OnLoading());
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("nothing");
  EXPECT_EQ(Asked().size(), 1u) << "no paging before a first page";
}

TEST_F(DailyMembersTest, ARowShowsTheMemberAndOpensTheProfile) {
  ServeAttendees(3);
  ASSERT_TRUE(OpenList());
  platform::GameObject* row = FindText("출석멤버1");
  ASSERT_NE(row, nullptr);
  // The text sits on a child object; the component with the row's fields is on its parent.
  auto* member = row->parent()->GetComponent<UI::UI_ContentsUnit_Memberlist>();
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->txtRole->text, TxtMgr::Get("WorldRole_Owner"));
  EXPECT_EQ(member->txtLevel->text, "Lv.3");
  // The scripted experience is 10 times the zero-based index, so the first member has 0 points.
  EXPECT_EQ(member->txtPoint->text, TxtMgr::Get("Point_value", 0));
  // A blocked member's row hides the nickname.
  platform::GameObject* blocked = FindText(TxtMgr::Get("Blocked_Nickname"));
  ASSERT_NE(blocked, nullptr);
  auto* blockedRow = blocked->parent()->GetComponent<UI::UI_ContentsUnit_Memberlist>();
  ASSERT_NE(blockedRow, nullptr);
  // Blocking changes the shown text alone; the row still holds the real nickname.
  EXPECT_EQ(blockedRow->NickName(), "출석멤버2");
  EXPECT_FLOAT_EQ(blockedRow->txtNickName->color.a, UI::UI_ContentsUnit_Memberlist::kBlockedAlpha);
  EXPECT_EQ(blockedRow->txtRole->text, "");
  ASSERT_TRUE(Tap(member->btnNickName->gameObject().Path()));
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto* profile = Current<GameState::StateOtherUserInfo>();
  ASSERT_NE(profile, nullptr);
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(profile->StateParam);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->nickName, "출석멤버1");
}

}  // namespace
