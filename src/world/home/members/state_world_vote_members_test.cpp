/*
 * Opens the voters screen with scripted choices and checks the previews, the paging behind them,
 * the cut nicknames and the way to a profile. VoterPage answers for both request sizes, 5 for a
 * preview and 30 for a later page, from the same voter list. Since both count from the first voter
 * they overlap, and that overlap is what the paging tests are about. Asked and Shown compare what
 * went over the wire with what a block lists.
 */
#include "world/home/members/state_world_vote_members.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "testing/feature_fixture.h"
#include "world/home/members/ui_contents_unit_user_list.h"
#include "world/home/members/ui_page_world_vote_members.h"

namespace {

using GameState::StateWorldVoteMembers;
using UI::UI_ContentsUnit_UserList;
using UI::UI_Page_World_Vote_Members;
using Asks = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kVoterList = "/api/world/voteuserlist";
constexpr int kVote = 6;

// One choice of the scripted vote: its key, its text and its voters' nicknames in the backend's order.
struct Choice {
  int listKey;
  std::string content;
  std::vector<std::string> voters;
};

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("투표자" + std::to_string(i));
  return names;
}

// The voters of a choice as the backend pages them.
backend::Reply VoterPage(const backend::RecordedRequest& request, const std::vector<Choice>& choices) {
  const int listKey = std::stoi(request.Field("world_vote_list_key").value_or("0"));
  const int page = std::stoi(request.Field("page").value_or("1"));
  const int size = std::stoi(request.Field("paginate").value_or("30"));
  for (const Choice& c : choices) {
    if (c.listKey != listKey) continue;
    nlohmann::json data = nlohmann::json::array();
    const int total = static_cast<int>(c.voters.size());
    // Page 1 of size 5 gives voters 0 to 4, and page 1 of size 30 gives 0 to 29, so the preview's
    // voters come a second time. Page 2 of size 30 starts at 30.
    for (int i = (page - 1) * size; i < total && i < page * size; ++i)
      data.push_back({{"nick_nm", c.voters[static_cast<size_t>(i)]}, {"profile_url", ""}});
    nlohmann::json body = {{"result", {{"err", 0}}},
                           {"content", c.content},
                           {"list", {{"last_page", (total + size - 1) / size}, {"total", total}, {"data", data}}}};
    return backend::Reply{200, body.dump()};
  }
  // A key that belongs to none of the choices is refused with an error code in a normal 200 reply.
  return backend::Reply{200, R"({"result":{"err":1,"msg":"없는 항목"}})"};
}

class VoteMembersTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  bool OpenList(std::vector<Choice> choices) {
    // The route keeps its own copy of the choices, because it is called for later pages after this
    // function has returned.
    server().AddRoute("POST", kVoterList,
                      [choices](const backend::RecordedRequest& r) { return VoterPage(r, choices); });
    ForgetRequests();
    auto param = std::make_shared<WorldVoteMembersStateParam>();
    param->cmd = GameState::AbstractGameState::STOP_TWEENING | GameState::AbstractGameState::LAST_SIBLING;
    for (size_t i = 0; i < choices.size(); ++i) {
      WorldVoteItemStructure item;
      item.world_vote_key = kVote;
      item.world_vote_list_key = choices[i].listKey;
      item.content = choices[i].content;
      item.sort = static_cast<int>(i);
      param->datas.push_back(item);
    }
    gm().PushStateAsync<StateWorldVoteMembers>(param);
    return WaitForState("StateWorldVoteMembers") && Settle() && WaitForQuietWire("the previews");
  }

  // Returns null when the state or its page is missing, but does not check the index, which must
  // be below the page's block count.
  UI_ContentsUnit_UserList* Block(size_t i) {
    auto* state = Current<StateWorldVoteMembers>();
    UI_Page_World_Vote_Members* page = state ? state->uiPage() : nullptr;
    return page ? page->contentsUserList[i] : nullptr;
  }
  void ReachEnd(size_t block) {
    Block(block)->OnReachEndOfScroll();
    WaitForQuietWire("a page of voters");
  }
  // The voters a block shows, in order.
  std::vector<std::string> Shown(size_t block) {
    std::vector<std::string> names;
    for (const UI::CellRow& row : Block(block)->scrollView->Datas())
      if (auto voter = row->Data<WorldVoteUserStructure>()) names.push_back(voter->nick_nm);
    return names;
  }
  // The list key, page and size of every voter request, in order.
  std::vector<std::vector<std::string>> Asked() {
    std::vector<std::vector<std::string>> asked;
    for (const backend::RecordedRequest& r : RequestsTo(kVoterList))
      asked.push_back({r.Field("world_vote_key").value_or(""), r.Field("world_vote_list_key").value_or(""),
                       r.Field("page").value_or(""), r.Field("paginate").value_or("")});
    return asked;
  }
  Asks PagesAsked() {
    Asks asks;
    // In Asked's entries, index 2 is the page and index 3 the size.
    for (const auto& a : Asked()) asks.emplace_back(a[2], a[3]);
    return asks;
  }
};

// The requests must come in the order of the choices, each for page 1 with 5 voters. The second
// choice has no voters: its block stays visible with a count of 0 and the empty text, unlike the
// blocks that have no choice at all.
TEST_F(VoteMembersTest, ThreeChoicesAskTheirPreviewsInOrderAndTheOtherBlocksHide) {
  ASSERT_TRUE(OpenList({{31, "산", Numbered(2)}, {32, "바다", {}}, {33, "하늘", Numbered(5)}}));
  EXPECT_EQ(Asked(), (std::vector<std::vector<std::string>>{
                         {"6", "31", "1", "5"}, {"6", "32", "1", "5"}, {"6", "33", "1", "5"}}));
  const char* titles[] = {"산", "바다", "하늘"};
  for (size_t i = 0; i < UI_Page_World_Vote_Members::kBlockCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Block(i), nullptr);
    // Three choices fill blocks 0 to 2; the rest must be inactive.
    EXPECT_EQ(Block(i)->gameObject().activeSelf(), i < 3);
    if (i < 3) {
      EXPECT_EQ(Block(i)->txtTitle->text, titles[i]);
    }
  }
  EXPECT_EQ(Block(0)->txtDesc->text, TxtMgr::Get("Person_Count", "2"));
  EXPECT_FALSE(Block(0)->txtEmpty->gameObject().activeSelf());
  EXPECT_EQ(Block(1)->txtDesc->text, TxtMgr::Get("Person_Count", "0"));
  EXPECT_TRUE(Block(1)->txtEmpty->gameObject().activeSelf());
  EXPECT_EQ(Block(1)->txtEmpty->text, TxtMgr::Get("Empty_Vote_Member"));
}

// After the preview of five, pages of 30 count from the first voter: the preview's voters are not shown again and
// none after them is skipped.
TEST_F(VoteMembersTest, PagingAfterThePreviewShowsEveryVoterOnce) {
  // Four voters do not fill the preview of 5, which ends the list at once. Five do fill it, so
  // page 1 of 30 is asked; it repeats the same five, adds nobody and, being short, ends the list.
  // With 40 voters page 1 adds 25 and page 2 the last 10. With 65 voters a third page brings the
  // last 5.
  struct Case {
    const char* name;
    int voters;
    int endReaches;
    Asks asked;
  } cases[] = {
      {"four voters are all in the preview", 4, 1, {{"1", "5"}}},
      {"five voters: the first page of 30 adds nobody", 5, 2, {{"1", "5"}, {"1", "30"}}},
      {"forty voters", 40, 3, {{"1", "5"}, {"1", "30"}, {"2", "30"}}},
      {"sixty-five voters", 65, 4, {{"1", "5"}, {"1", "30"}, {"2", "30"}, {"3", "30"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenList({{41, "선택", Numbered(c.voters)}}));
    for (int i = 0; i < c.endReaches; ++i) ReachEnd(0);
    EXPECT_EQ(PagesAsked(), c.asked);
    // Comparing names in order, and not just their number, catches a repeated voter as well as a
    // skipped one.
    EXPECT_EQ(Shown(0), Numbered(c.voters));
    EXPECT_TRUE(Block(0)->pager.IsEndOfData());
    EXPECT_FALSE(gm().OnLoading());
    Current<StateWorldVoteMembers>()->Back();
    Settle();
  }
}

TEST_F(VoteMembersTest, APageOnItsWayHoldsTheCoverAndAFailedOneIsAskedAgain) {
  ASSERT_TRUE(OpenList({{51, "선택", Numbered(40)}}));
  // Set after opening, so the previews load normally and the next voter request is the one that
  // gets an unreadable reply.
  server().SetFault(kVoterList, backend::Fault{backend::Fault::Garbage, 200, "", 0, 1});
  Block(0)->OnReachEndOfScroll();
  // A second end while the first request is out; the list of requests below shows that it sent
  // nothing.
  Block(0)->OnReachEndOfScroll();
  EXPECT_TRUE(gm().OnLoading()) << "the cover stands while the page is on its way";
  WaitForQuietWire("the failed page");
  EXPECT_FALSE(gm().OnLoading());
  // The preview does not count as a page of 30, so the counter stands at 0 before page 1 and
  // returns there when page 1 fails.
  EXPECT_EQ(Block(0)->pager.CurPage(), 0) << "the page counter goes back";
  EXPECT_EQ(Shown(0).size(), 5u);
  ReachEnd(0);
  ReachEnd(0);
  // Preview, failed page 1, page 1 again, then page 2. The retry must not move on to page 2, or
  // voters 6 to 30 would be missing.
  EXPECT_EQ(PagesAsked(), (Asks{{"1", "5"}, {"1", "30"}, {"1", "30"}, {"2", "30"}}));
  EXPECT_EQ(Shown(0), Numbered(40));
}

TEST_F(VoteMembersTest, NicknamesAreCutAfterFourCharactersWithoutSplittingOne) {
  // The expected cuts fit a limit of four UTF-16 units, where a Hangul syllable takes one and an
  // emoji two. "별빛😀나라" keeps 1 + 1 + 2 units. In "가😀😀" the fourth unit is the first half of the
  // second emoji, so that emoji is dropped whole and three units remain. "별빛나라" has exactly four
  // and gets no dots.
  const std::vector<std::string> voters = {"별빛나라", "별빛나라요", "별빛😀나라", "가😀😀", "😀😀😀"};
  const std::map<std::string, std::string> shown = {{"별빛나라", "별빛나라"},
                                                    {"별빛나라요", "별빛나라..."},
                                                    {"별빛😀나라", "별빛😀..."},
                                                    {"가😀😀", "가😀..."},
                                                    {"😀😀😀", "😀😀..."}};
  ASSERT_TRUE(OpenList({{61, "이모지", voters}}));
  platform::GameObject* content = Block(0)->scrollView->gameObject().Find("Content");
  ASSERT_NE(content, nullptr);
  size_t cells = 0;
  for (size_t i = 0; i < content->childCount(); ++i) {
    auto* cell = content->child(i)->GetComponent<UI::UI_ContentsUnit_UserProfile_Horizontal>();
    // The content may hold children that are not voter cells or are switched off; those are not
    // compared.
    if (!cell || !cell->gameObject().activeSelf()) continue;
    ++cells;
    SCOPED_TRACE(cell->NickName());
    // The lookup uses the full nickname the cell holds, not its shortened text. Without this check
    // a name missing from the map would make at() throw.
    ASSERT_EQ(shown.count(cell->NickName()), 1u);
    EXPECT_EQ(cell->txtNickName->text, shown.at(cell->NickName()));
  }
  // Guards against a loop that compared nothing; five voters fit in the preview, so no paging is
  // needed.
  EXPECT_EQ(cells, voters.size());
}

TEST_F(VoteMembersTest, AVoterOpensTheProfile) {
  ASSERT_TRUE(OpenList({{71, "선택", {"별헤는밤"}}}));
  platform::GameObject* content = Block(0)->scrollView->gameObject().Find("Content");
  ASSERT_NE(content, nullptr);
  UI::UI_ContentsUnit_UserProfile_Horizontal* cell = nullptr;
  // Stops at the first child that is a voter cell.
  for (size_t i = 0; i < content->childCount() && !cell; ++i)
    cell = content->child(i)->GetComponent<UI::UI_ContentsUnit_UserProfile_Horizontal>();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Tap(cell->btnProfile->gameObject().Path()));
  EXPECT_TRUE(WaitForState("StateOtherUserInfo"));
}

}  // namespace
