// Votes and attendance over the routes: what a second read shows after casts, cancels and ends, who may end or
// delete a vote, and the sample crowds of voters and attendees.
#include "backend/api/worldmanage_vote_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backend/api/worldmanage_api.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "vote-test-verify-0123456789abcdef";

class VoteRoutes : public ::testing::Test {
 protected:
  // The world records just its owner. The other two accounts differ in nickname alone, so to the
  // store both are users who do not own it.
  VoteRoutes() : api_(accounts_, worlds_, items_, deployment_) {
    deployment_.snsauth = kVerifyKey;
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
    owner_ = SignIn("세계관주인");
    manager_ = SignIn("관리자🛡️");
    member_ = SignIn("독자🙂");
    WorldStore::World world;
    world.ownerKey = accounts_.AccountForToken(owner_)->userKey;
    world.title = "주인 있는 세계";
    ownedWorld_ = worlds_.Locked([&](WorldStore::State& state) { return state.Add(world); });
  }

  // Puts an account with this nickname into the store and returns its token, which Post sends as
  // the bearer token.
  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }
  // Runs a request through the route table without a socket. An empty token leaves the
  // authorization out, which makes the caller a guest. A reply that is not JSON makes the parse
  // throw and so fails the test.
  Json Post(const std::string& path, FormFields fields, const std::string& token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    if (!token.empty()) request.authorization = "Bearer " + token;
    request.fields = std::move(fields);
    return Json::parse(routes_.Dispatch(request).body);
  }
  // A result without a code gives -1, so it cannot pass for the 0 of success.
  static int Err(const Json& body) { return body["result"].value("err", -1); }

  // A vote of the owned world with the given property and choices; its key and its choices' keys.
  std::pair<int, std::vector<int>> MakeVote(const std::string& property, int choices) {
    // The vote comes first because its options are added under its key. The far end time keeps it
    // open until a test ends it.
    Json made = Post("world/votesubjectadd",
                     {{"world_key", std::to_string(ownedWorld_)},
                      {"title", "다음 모험은? 🗺️"},
                      {"property", property},
                      {"end_dt", "9999-12-31 23:59:00"}},
                     owner_);
    const int voteKey = made["world_vote"]["world_vote_key"];
    Json list = Json::array();
    // The sort values count up from 0, and the tests take the returned keys to be in the order in
    // which a view lists the choices.
    for (int i = 0; i < choices; ++i) list.push_back({{"content", "선택 " + std::to_string(i + 1)}, {"sort", i}});
    // The choices travel together as JSON text inside one form field.
    Json items = Post("world/votelistadd",
                      {{"world_key", std::to_string(ownedWorld_)},
                       {"world_vote_key", std::to_string(voteKey)},
                       {"voletlist", list.dump()}},
                      owner_);
    std::vector<int> keys;
    for (const Json& item : items["world_vote_list"]) keys.push_back(item["world_vote_list_key"]);
    return {voteKey, keys};
  }
  // Without a token the guest route is read, which marks no choice as the viewer's own.
  Json View(int voteKey, const std::string& token) {
    return Post(token.empty() ? "world/voteview" : "world/voteviewauth",
                {{"world_key", std::to_string(ownedWorld_)}, {"world_vote_key", std::to_string(voteKey)}}, token);
  }
  // Serves casts and cancels alike: both name the choice and the world but not the vote, which is
  // found from the choice.
  Json Choice(const char* path, int choiceKey, const std::string& token) {
    return Post(path, {{"world_key", std::to_string(ownedWorld_)}, {"world_vote_list_key", std::to_string(choiceKey)}},
                token);
  }

  // The stores and the deployment stand before api_ because its constructor takes them and members
  // are constructed in the order of their declaration.
  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  Deployment deployment_;
  WorldManageApi api_;
  RouteTable routes_;
  int ownedWorld_ = 0;
  std::string owner_;
  std::string manager_;
  std::string member_;
};

// After each step the vote is read again as the member and as a guest, so a refused step must also
// prove that it changed nothing. In the single-choice case a cast on choice 0 gives 1,0,0; a cast
// on choice 1 is then refused with 64 and a repeat on choice 0 with 62. Once choice 0 is
// cancelled, a second cancel gets 63, and choice 2 can be taken.
TEST_F(VoteRoutes, CastsAndCancelsShowOnTheNextRead) {
  struct Step {
    const char* path;
    // An index into the keys from MakeVote, not a key itself.
    int choice;
    int err;
    std::vector<int> counts;  // every choice's count read afterwards
    std::vector<bool> mine;   // the member's marks read afterwards
  };
  struct Case {
    const char* why;
    const char* property;
    std::vector<Step> steps;
  };
  // Property type 0 holds a voter to one choice, while types 2 and 3 both accept a second cast
  // beside the first.
  const Case cases[] = {
      {"single choice",
       R"({"type":0,"data":""})",
       {{"world/votecast", 0, 0, {1, 0, 0}, {true, false, false}},
        {"world/votecast", 1, 64, {1, 0, 0}, {true, false, false}},
        {"world/votecast", 0, 62, {1, 0, 0}, {true, false, false}},
        {"world/votecancel", 0, 0, {0, 0, 0}, {false, false, false}},
        {"world/votecancel", 0, 63, {0, 0, 0}, {false, false, false}},
        {"world/votecast", 2, 0, {0, 0, 1}, {false, false, true}}}},
      {"several choices",
       R"({"type":2,"data":""})",
       {{"world/votecast", 0, 0, {1, 0, 0}, {true, false, false}},
        {"world/votecast", 1, 0, {1, 1, 0}, {true, true, false}},
        {"world/votecancel", 0, 0, {0, 1, 0}, {false, true, false}}}},
      {"several choices with an end time",
       R"({"type":3,"data":""})",
       {{"world/votecast", 2, 0, {0, 0, 1}, {false, false, true}},
        {"world/votecast", 0, 0, {1, 0, 1}, {true, false, true}}}},
  };
  // Each case makes its own vote, so its counts start from zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto [voteKey, choices] = MakeVote(c.property, 3);
    ASSERT_EQ(choices.size(), 3u);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.path) + " " + std::to_string(step.choice));
      Json answer = Choice(step.path, choices[static_cast<size_t>(step.choice)], member_);
      // Later steps build on the state this one leaves, so a wrong code ends the test here.
      ASSERT_EQ(Err(answer), step.err) << answer.dump();
      if (step.err == 0) {
        EXPECT_EQ(answer["vote_cnt"], step.counts[static_cast<size_t>(step.choice)]);
      }
      const Json seen = View(voteKey, member_);
      const Json guest = View(voteKey, "");
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen["world_vote_list"][i]["vote_cnt"], step.counts[i]);
        // A choice carries a user key above 0 when the viewer voted for it and 0 otherwise; a
        // guest reads 0 on all of them.
        EXPECT_EQ(seen["world_vote_list"][i]["user_key"].get<int>() > 0, step.mine[i]);
        EXPECT_EQ(guest["world_vote_list"][i]["user_key"], 0);
      }
    }
  }
}

// Refusals come first, then a cast that needs an open vote, then the end and the delete. The
// member's cast has to precede the end, because the ended vote is expected to show a count of 1.
TEST_F(VoteRoutes, OnlyTheOwnerEndsOrDeletesAVote) {
  auto [voteKey, choices] = MakeVote(R"({"type":0,"data":""})", 2);
  const FormFields vote{{"world_key", std::to_string(ownedWorld_)}, {"world_vote_key", std::to_string(voteKey)}};
  for (const std::string* other : {&manager_, &member_}) {
    EXPECT_EQ(Err(Post("world/voteend", vote, *other)), 48);
    EXPECT_EQ(Err(Post("world/votedelete", vote, *other)), 48);
  }
  // Neither refused attempt changed the vote: it is open and takes a cast.
  EXPECT_EQ(Err(Choice("world/votecast", choices[0], member_)), 0);

  EXPECT_EQ(Err(Post("world/voteend", vote, owner_)), 0);
  const Json ended = View(voteKey, member_);
  EXPECT_NE(ended["world_vote"]["end_dt"], "9999-12-31 23:59:00");
  // The owner has not voted and the member has, so neither "already voted" nor "nothing to cancel"
  // could explain these refusals. The closed vote answers 61 to both, and to a second end.
  EXPECT_EQ(Err(Choice("world/votecast", choices[1], owner_)), 61);
  EXPECT_EQ(Err(Choice("world/votecancel", choices[0], member_)), 61);
  EXPECT_EQ(Err(Post("world/voteend", vote, owner_)), 61);
  // The ended vote still reads with its counts.
  EXPECT_EQ(ended["world_vote_list"][0]["vote_cnt"], 1);

  // An ended vote can still be deleted, and a view of its key then answers 1.
  EXPECT_EQ(Err(Post("world/votedelete", vote, owner_)), 0);
  EXPECT_EQ(Err(View(voteKey, member_)), 1);
}

TEST_F(VoteRoutes, TheCrowdedSampleVoteListsFortyVotersOnceEach) {
  const FormFields crowd{{"world_key", "1201"}, {"world_vote_key", "7"}};
  const Json view = Post("world/voteview", crowd, "");
  ASSERT_EQ(Err(view), 0);
  ASSERT_EQ(view["world_vote_list"].size(), 3u);
  const int firstChoice = view["world_vote_list"][0]["world_vote_list_key"];
  EXPECT_EQ(view["world_vote_list"][0]["vote_cnt"], 40);
  std::set<std::string> seen;
  bool emoji = false;
  // Forty voters at ten a page fill four pages. The fifth is read as well: a page past the end
  // must succeed without repeating anyone, or the insert below would fail.
  for (int page = 1; page <= 5; ++page) {
    const Json list = Post("world/voteuserlist",
                           {{"world_vote_key", "7"},
                            {"world_vote_list_key", std::to_string(firstChoice)},
                            {"page", std::to_string(page)},
                            {"paginate", "10"}},
                           member_);
    ASSERT_EQ(Err(list), 0);
    EXPECT_EQ(list["list"]["total"], 40);
    EXPECT_EQ(list["list"]["last_page"], 4);
    for (const Json& voter : list["list"]["data"]) {
      const std::string nickname = voter["nick_nm"];
      EXPECT_TRUE(seen.insert(nickname).second) << nickname;
      // Four-byte UTF-8 sequences are the emoji of the sample names.
      emoji = emoji || nickname.find('\xF0') != std::string::npos;
    }
  }
  EXPECT_EQ(seen.size(), 40u);
  EXPECT_TRUE(emoji);
  // The single-choice sample vote counts each sample voter once.
  const Json single = Post("world/voteview", {{"world_key", "1201"}, {"world_vote_key", "6"}}, "");
  // Nicknames stand for voters here. The set is as large as the number of rows just when nobody
  // appears under two choices.
  std::set<std::string> singleVoters;
  size_t votes = 0;
  for (const Json& choice : single["world_vote_list"]) {
    const Json list = Post("world/voteuserlist",
                           {{"world_vote_key", "6"},
                            {"world_vote_list_key", std::to_string(choice["world_vote_list_key"].get<int>())},
                            {"paginate", "50"}},
                           member_);
    for (const Json& voter : list["list"]["data"]) singleVoters.insert(voter["nick_nm"].get<std::string>());
    votes += list["list"]["data"].size();
  }
  EXPECT_EQ(singleVoters.size(), votes);
}

// The sample world's home pages show the sample vote, so a cast from that home reaches it; another world's does not.
TEST_F(VoteRoutes, TheSampleVoteTakesCastsFromTheSampleWorldsHome) {
  // Vote 6 is read through world 1201 in the test above, and world 101 must reach the same vote.
  const Json view = Post("world/voteview", {{"world_key", "101"}, {"world_vote_key", "6"}}, "");
  ASSERT_EQ(Err(view), 0);
  const std::string choice = std::to_string(view["world_vote_list"][0]["world_vote_list_key"].get<int>());
  // The refused cast goes first. Had it been counted, the next one would be a repeat on a
  // single-choice vote and would not answer 0.
  EXPECT_NE(Err(Post("world/votecast", {{"world_key", "102"}, {"world_vote_list_key", choice}}, member_)), 0);
  EXPECT_EQ(Err(Post("world/votecast", {{"world_key", "101"}, {"world_vote_list_key", choice}}, member_)), 0);
  EXPECT_EQ(Err(Post("world/votecancel", {{"world_key", "101"}, {"world_vote_list_key", choice}}, member_)), 0);
}

TEST_F(VoteRoutes, OverThirtyMembersAttendAndOneMoreIsCountedOnce) {
  const FormFields world{{"world_key", std::to_string(ownedWorld_)}};
  const Json before = Post("worldwidget/attendchk", world, member_);
  ASSERT_EQ(Err(before), 0);
  EXPECT_EQ(before["attendchk"], 0);
  // Taken before the member attends, so the checks below compare with this number and do not
  // depend on how many sample members there are.
  const int count = before["attendcnt"];
  EXPECT_GT(count, 30);
  EXPECT_EQ(Err(Post("worldwidget/attend", world, member_)), 0);
  EXPECT_EQ(Err(Post("worldwidget/attend", world, member_)), 2);
  const Json after = Post("worldwidget/attendchk", world, member_);
  EXPECT_EQ(after["attendchk"], 1);
  EXPECT_EQ(after["attendcnt"], count + 1);
  // The guest route gives the same total without a token.
  EXPECT_EQ(Post("worldwidget/attendcount", world, "")["attendcnt"], count + 1);

  std::set<int> shown;
  std::vector<std::string> order;
  // The loop ends at the first empty page. The limit below stops it if page 10 still has rows, so
  // up to 90 attendees fit.
  for (int page = 1;; ++page) {
    const Json list =
        Post("worldwidget/attenduserlist",
             {{"world_key", std::to_string(ownedWorld_)}, {"page", std::to_string(page)}, {"paginate", "10"}}, member_);
    ASSERT_EQ(Err(list), 0);
    if (list["attenduser"]["data"].empty()) break;
    for (const Json& row : list["attenduser"]["data"]) {
      // A user key that appears twice would mean that pages overlap or that someone was counted
      // twice.
      EXPECT_TRUE(shown.insert(row["user_key"].get<int>()).second);
      order.push_back(row["nick_nm"]);
    }
    ASSERT_LT(page, 10);
  }
  EXPECT_EQ(static_cast<int>(shown.size()), count + 1);
  // The latest attendee comes first.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "독자🙂");
}

}  // namespace
}  // namespace backend
