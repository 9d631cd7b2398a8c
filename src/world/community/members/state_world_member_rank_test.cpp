/*
 * Drives the weekly ranking screen against a scripted server and checks what it asks for and what
 * it shows. RankScreen registers the answers with Serve, opens the screen with OpenRanks and reads
 * the page back through Page and ListRanks. Serve has to come before OpenRanks, since opening
 * sends the first request, and Page() gives null once another state is current. The first three
 * places go to the podium and the rest to the list, which is why the expected list sizes are three
 * short of the entries served.
 */
#include "world/community/members/state_world_member_rank.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/community/members/ui_page_user_ranking.h"
#include "world/community/members/world_member_rank_state_param.h"

namespace {

using GameState::StateWorldMemberRank;
using UI::UI_Page_UserRanking;

constexpr const char* kRanks = "/api/worldpagehome/weekranks";
constexpr const char* kGuestRanks = "/api/worldpagehome/weekranksnauth";
constexpr const char* kMine = "/api/worldpagehome/myweekranks";
constexpr int kWorld = 101;

// All values follow from the place i, so a test can tell which entry landed where: place 4 has
// user_key 7004, 9996 points and level 5. The points fall as the place grows, as in a real
// ranking.
nlohmann::json Entry(int i, int role = 3) {
  return {{"user_key", 7000 + i}, {"nick_nm", "멤버" + std::to_string(i)}, {"user_block_type", 0}, {"profile_url", ""},
          {"role", role},         {"world_user_exp", 10000 - i},           {"userlv", 1 + i % 10}};
}

// Entries first to first + count - 1.
std::string RankPage(int first, int count, int err = 0) {
  // The loop doesn't run for a count of 0, so RankPage(0, 0, 9) is a refusal with an empty list.
  // The total is the size of this page alone and last_page stays 1 even when more pages can be
  // served; PageTwoIsNumberedFromThirtyOne still expects paging to go on after such a page, so its
  // end can't rest on these two fields.
  nlohmann::json data = nlohmann::json::array();
  for (int i = first; i < first + count; ++i) data.push_back(Entry(i));
  return nlohmann::json{{"result", {{"err", err}}},
                        {"worldweekrank", {{"last_page", 1}, {"total", data.size()}, {"data", data}}}}
      .dump();
}

// The rank is used twice, as the place the entry is built from and as the separate field that the
// state copies into rank_Mod.
std::string MyRank(int role, int rank, int err = 0) {
  return nlohmann::json{{"result", {{"err", err}}}, {"myworldweekranks", Entry(rank, role)}, {"rank", rank}}.dump();
}

class RankScreen : public testhost::FeatureFixture {
 protected:
  // The ranking answers `total` entries, 30 a page, on either path; the own rank with role and rank.
  void Serve(int total, int myRole = 3, int myRank = 5) {
    auto ranks = [total](const backend::RecordedRequest& r) {
      const int page = std::stoi(r.Field("page").value_or("1"));
      const int size = std::stoi(r.Field("paginate").value_or("30"));
      // With 45 entries and 30 a page, page 1 starts at 1 and gives 30, page 2 starts at 31 and
      // gives 45 - 31 + 1 = 15, and page 3 starts at 61, where the count of -15 is raised to 0.
      const int first = (page - 1) * size + 1;
      const int count = std::max(0, std::min(size, total - first + 1));
      return backend::Reply{200, RankPage(first, count)};
    };
    server().AddRoute("POST", kRanks, ranks);
    server().AddRoute("POST", kGuestRanks, ranks);
    const std::string mine = MyRank(myRole, myRank);
    // Holds one ready answer, so a changed own rank needs another call of Serve.
    server().AddRoute("POST", kMine, [mine](const backend::RecordedRequest&) { return backend::Reply{200, mine}; });
  }

  bool OpenRanks() {
    // Drops what was recorded before, so that the request counts in a test cover this opening
    // alone.
    ForgetRequests();
    auto param = std::make_shared<WorldMemberRankStateParam>();
    param->world_key = kWorld;
    gm().PushStateAsync<StateWorldMemberRank>(param);
    return WaitForState("StateWorldMemberRank") && Settle() && WaitForQuietWire("the ranking");
  }

  UI_Page_UserRanking* Page() {
    auto* state = Current<StateWorldMemberRank>();
    return state ? state->uiPage() : nullptr;
  }
  float BottomInset() { return Page()->scrollView->RecyclingScrollRect()->padding.bottom; }
  std::vector<int> ListRanks() {
    std::vector<int> ranks;
    for (const WorldMemberRankStructure& m : Page()->ListEntries()) ranks.push_back(m.rank_Mod);
    return ranks;
  }
};

// Who looks decides where the ranking is read and whether the own rank is asked for and pinned.
struct WhoCase {
  const char* name;
  testhost::FeatureFixture::Who who;
  // The role in the own-rank answer. With 0 the request still goes out and succeeds, but the row
  // isn't pinned.
  int myRole;
  // False for a guest, as LoadRanking stops before the second request when the user has no token.
  bool asksMine;
  bool pinned;
};

class RankByWho : public RankScreen, public ::testing::WithParamInterface<WhoCase> {};

TEST_P(RankByWho, ReadsTheRankingAndPinsTheOwnRankOnlyForAMember) {
  const WhoCase& c = GetParam();
  Boot(c.who, WithPreference("Tutorial", 1));
  Serve(40, c.myRole, 5);
  ASSERT_TRUE(OpenRanks());
  const bool guest = c.who == Who::Guest;
  // Exactly one of the two ranking paths is asked, once: a guest's or a signed-in user's.
  EXPECT_EQ(RequestsTo(kGuestRanks).size(), guest ? 1u : 0u);
  EXPECT_EQ(RequestsTo(kRanks).size(), guest ? 0u : 1u);
  EXPECT_EQ(RequestsTo(kMine).size(), c.asksMine ? 1u : 0u);
  EXPECT_EQ(Page()->IsMyRankShown(), c.pinned);
  // The list gets extra room at its bottom just while the own row is pinned.
  EXPECT_EQ(BottomInset(), c.pinned ? UI_Page_UserRanking::kMyRankInset : 0);
  if (c.pinned) {
    EXPECT_EQ(Page()->unitMyRank->txtRank->text, "5");
    EXPECT_EQ(Page()->unitMyRank->txtRank->color, UI::UI_ContentsUnit_Memberlist::COLOR_MY_RANK);
  }
  // Takes the page size from whichever of the two paths was asked.
  EXPECT_EQ(RequestsTo(kRanks).empty() ? RequestsTo(kGuestRanks)[0].Field("paginate")
                                       : RequestsTo(kRanks)[0].Field("paginate"),
            "30");
}

// The member and the nonmember are the same signed-in user; they differ in the role the own-rank
// answer carries, 3 or 0.
INSTANTIATE_TEST_SUITE_P(Who, RankByWho,
                         ::testing::Values(WhoCase{"guest", testhost::FeatureFixture::Who::Guest, 3, false, false},
                                           WhoCase{"member", testhost::FeatureFixture::Who::SampleUser, 3, true, true},
                                           WhoCase{"nonmember", testhost::FeatureFixture::Who::SampleUser, 0, true,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

class RankTest : public RankScreen {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
};

TEST_F(RankTest, TwoEntriesFillTwoOfThreePodiumPlacesAndEndTheList) {
  Serve(2);
  ASSERT_TRUE(OpenRanks());
  UI_Page_UserRanking* page = Page();
  ASSERT_EQ(page->topRanks.size(), 3u);
  // Place j + 1 has 10000 - (j + 1) points, so the first two show 9999 and 9998. The third is
  // switched off and its text must be empty.
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    const bool shown = j < 2;
    EXPECT_EQ(page->topRanks[j].unitProfile->gameObject().activeSelf(), shown);
    EXPECT_EQ(page->topRanks[j].txtPoint->text, shown ? TxtMgr::Get("Point_value", 10000 - (j + 1)) : "");
    if (shown) {
      EXPECT_EQ(page->topRanks[j].unitProfile->NickName(), "멤버" + std::to_string(j + 1));
    }
  }
  EXPECT_EQ(page->scrollView->Datas().size(), 1u) << "only the leading row";
  EXPECT_TRUE(page->ListEntries().empty());
  // Two entries are fewer than a page of 30, which ends the list, so reaching its end below must
  // send nothing.
  EXPECT_TRUE(page->pager.IsEndOfData());
  EXPECT_FALSE(page->objEmpty->activeSelf());
  ForgetRequests();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kRanks).empty());
}

TEST_F(RankTest, PageTwoIsNumberedFromThirtyOne) {
  Serve(45);
  ASSERT_TRUE(OpenRanks());
  UI_Page_UserRanking* page = Page();
  std::vector<int> first;
  // Places 1 to 3 are on the podium, so a full first page leaves 30 - 3 = 27 places for the list.
  for (int r = 4; r <= 30; ++r) first.push_back(r);
  EXPECT_EQ(ListRanks(), first);
  EXPECT_EQ(page->scrollView->Datas().size(), 28u) << "the leading row and places 4 to 30";
  EXPECT_FALSE(page->pager.IsEndOfData());
  ForgetRequests();
  page->OnReachEndOfScroll();
  // The second call comes while page 2 is still being asked for, and must not ask for it again or
  // skip to page 3.
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  const auto asked = RequestsTo(kRanks);
  ASSERT_EQ(asked.size(), 1u) << "one request for two ends";
  EXPECT_EQ(asked[0].Field("page"), "2");
  std::vector<int> all = first;
  for (int r = 31; r <= 45; ++r) all.push_back(r);
  EXPECT_EQ(ListRanks(), all);
  EXPECT_EQ(page->ListEntries().back().nick_nm, "멤버45");
  // The 15 entries of page 2 don't fill it, and that ends the list.
  EXPECT_TRUE(page->pager.IsEndOfData());
}

TEST_F(RankTest, AFailedFurtherPageIsAskedAgain) {
  Serve(60);
  ASSERT_TRUE(OpenRanks());
  UI_Page_UserRanking* page = Page();
  struct Case {
    const char* name;
    // A refusal is a readable answer with an err, the other an answer that can't be read; both
    // must leave the paging as it was.
    backend::Fault fault;
  } cases[] = {{"refused", testhost::Replying(RankPage(0, 0, 9))},
               {"unreadable", {backend::Fault::Garbage, 200, "", 0, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend::Fault once = c.fault;
    // One answer is spoiled and no more, so the request after the loop gets the real page 2
    // without the fault being cleared.
    once.times = 1;
    server().SetFault(kRanks, once);
    ForgetRequests();
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the failing page"));
    // Still page 1, so the next end of the list asks for page 2 again.
    EXPECT_EQ(page->pager.CurPage(), 1);
    EXPECT_EQ(ListRanks().size(), 27u) << "nothing added";
    EXPECT_TRUE(page->pager.IsSetData());
  }
  ForgetRequests();
  page->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2 again"));
  ASSERT_EQ(RequestsTo(kRanks).size(), 1u);
  EXPECT_EQ(RequestsTo(kRanks)[0].Field("page"), "2");
  // The list now runs to place 60, with nothing lost to the two failed tries.
  EXPECT_EQ(ListRanks().back(), 60);
}

TEST_F(RankTest, AFailedRankingShowsTheEmptyOneAndStillAsksTheOwnRank) {
  Serve(10);
  // The fault covers the ranking path alone; the own-rank path still answers with rank 5, so the
  // row is pinned under an empty list.
  server().SetFault(kRanks, testhost::Replying(RankPage(0, 0, 9)));
  ASSERT_TRUE(OpenRanks());
  UI_Page_UserRanking* page = Page();
  EXPECT_TRUE(page->objEmpty->activeSelf());
  EXPECT_EQ(page->txtEmpty->text, TxtMgr::Get("UserRank_Empy"));
  EXPECT_TRUE(page->scrollView->Datas().empty());
  for (const auto& place : page->topRanks) EXPECT_FALSE(place.unitProfile->gameObject().activeSelf());
  EXPECT_EQ(RequestsTo(kMine).size(), 1u);
  EXPECT_TRUE(page->IsMyRankShown());
}

TEST_F(RankTest, AFailedOwnRankHidesTheRow) {
  Serve(10);
  // The answer holds a complete record along with err 9, so the row must be hidden because of the
  // err and not for want of data.
  server().SetFault(kMine, testhost::Replying(MyRank(3, 5, 9)));
  ASSERT_TRUE(OpenRanks());
  EXPECT_FALSE(Page()->IsMyRankShown());
  EXPECT_EQ(BottomInset(), 0);
}

TEST_F(RankTest, APullReloadsBothAndEndsTheRefresh) {
  Serve(3);
  ASSERT_TRUE(OpenRanks());
  // The first ranking fits on the podium and leaves the list empty. Serving 40 now means that the
  // 27 list entries below can come from the reload alone.
  Serve(40);
  ForgetRequests();
  ASSERT_TRUE(Page()->topChecker->onRefresh());
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  Settle();
  // The order is fixed, as LoadRanking asks for the own rank after the ranking has been answered.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kRanks, kMine}));
  EXPECT_EQ(Page()->ListEntries().size(), 27u);
  EXPECT_FALSE(Page()->topChecker->IsLoading()) << "the refresh was completed";
  EXPECT_EQ(CurrentStateName(), "StateWorldMemberRank");
}

TEST_F(RankTest, ARowsProfileTapOpensThatMembersProfile) {
  Serve(10);
  ASSERT_TRUE(OpenRanks());
  UI::UI_ContentsUnit_Memberlist* row = nullptr;
  std::function<void(platform::GameObject*)> find = [&](platform::GameObject* node) {
    auto* cell = node->GetComponent<UI::UI_ContentsUnit_Memberlist>();
    // The pinned own row has the same component as the list rows, so it is ruled out by its
    // pointer. The first match is kept. Place 4 is the first one the list shows.
    if (!row && cell && cell != Page()->unitMyRank && cell->NickName() == "멤버4") row = cell;
    for (size_t i = 0; i < node->childCount(); ++i) find(node->child(i));
  };
  find(&Page()->scrollView->gameObject());
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->onClickProfile);
  row->onClickProfile(*row);
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(Current<GameState::AbstractGameState>()->StateParam);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->nickName, "멤버4");
}

TEST_F(RankTest, LeavingWithTheFirstRequestOutShowsNothingLate) {
  Serve(10);
  // Holds one answer back for 1.0 second, long enough for the screen to be left first.
  server().SetFault(kRanks, {backend::Fault::Delay, 200, "", 1.0, 1});
  auto param = std::make_shared<WorldMemberRankStateParam>();
  // Without the entry tween the screen is in front while the first answer is still on the wire.
  param->cmd = GameState::AbstractGameState::STOP_TWEENING;
  param->world_key = kWorld;
  gm().PushStateAsync<StateWorldMemberRank>(param);
  ASSERT_TRUE(WaitForState("StateWorldMemberRank"));
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // Gives anything the late answer might have set off time to show before the checks.
  AdvanceSeconds(1);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>(), nullptr) << "no late popup";
}

}  // namespace
