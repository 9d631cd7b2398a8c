// The talk board and the page comments with the routes that act on them from elsewhere: pins, notice
// subscriptions, colour items and reports. Called directly, on stores shared as the server shares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/home_api.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_api.h"
#include "backend/api/world_api.h"
#include "backend/api/world_membership_samples.h"
#include "backend/pages/web_pages.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Sends form fields straight into a RouteTable, with no server or socket between. The world, home
// and service APIs register their routes there and share the same stores, so a change made through
// one route can be checked by reading another. Most tests change something as one user and then
// read the list again, often as somebody else, to see both the answer's code and what the board
// really holds.
constexpr int kPinRefused = 57;
constexpr int kTooManyPinned = 56;
constexpr int kNotMember = 60;
constexpr int kSampleWorld = 1001;
constexpr int kSamplePage = 1001101;

// GoogleTest builds a new fixture for each test, so accounts, pins and posts of one test do not
// reach the next.
class WorldBoardsTest : public ::testing::Test {
 protected:
  WorldBoardsTest()
      : world_(accounts_, worlds_, comments_, deployment_),
        home_(accounts_, books_, comments_, deployment_),
        service_(accounts_, items_, worlds_, books_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    world_.Register(routes_);
    home_.Register(routes_);
    service_.Register(routes_);
    // Puts the subscriptions in the store that world_ was built on, so the talk list can show
    // them.
    service_.KeepSubscriptionsIn(comments_);
    // Without an item store ColourLocked returns at once and no post would get a colour.
    world_.ReadItemsFrom(items_);
  }

  // A signed-in user: the token and the account's key.
  struct User {
    std::string token;
    int key = 0;
  };
  // Seed returns only a token, so the account's key is looked up through it afterwards. The
  // defaults give a user without a sign-in provider; only the membership test passes one.
  User SignIn(const std::string& nickname, int snsType = 0, const std::string& snsId = "") {
    Account account;
    account.nickname = nickname;
    account.snsType = snsType;
    account.snsId = snsId;
    User user{accounts_.Seed(account), 0};
    user.key = accounts_.AccountForToken(user.token)->userKey;
    return user;
  }
  // A world the user owns; personal when asked.
  int MakeWorld(const User& owner, const std::string& title, int personalType = 0) {
    // Writes to the store directly, past the creation wizard, and returns the new world's key,
    // which Locked passes on from Add.
    return worlds_.Locked([&](WorldStore::State& s) {
      WorldStore::World w;
      w.ownerKey = owner.key;
      w.ownerNick = "주인";
      w.title = title;
      w.personalType = personalType;
      w.limitCnt = personalType ? 1 : 200;
      return s.Add(std::move(w));
    });
  }

  // An empty token sends no authorization at all, which stands for a signed-out reader. A body
  // that is no JSON object fails the test here but still comes back, so callers should read its
  // code through Err.
  Json Post(const std::string& path, FormFields fields, const std::string& token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    if (!token.empty()) request.authorization = "Bearer " + token;
    request.fields = std::move(fields);
    Json body = Json::parse(routes_.Dispatch(request).body, nullptr, false);
    EXPECT_TRUE(body.is_object()) << path;
    return body;
  }
  // Gives -1 when the body has no readable code, so a broken answer shows up as a value of its
  // own.
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  // A focus of 0 names no post, and sort type 0 lists the newest first after the pins. Fifty rows
  // a page leave room for the samples and a test's own posts.
  Json Talk(int worldKey, const std::string& token, int focus = 0, int paginate = 50) {
    return Post("worldpagehome/commentlist",
                {{"world_key", std::to_string(worldKey)},
                 {"comment_key", std::to_string(focus)},
                 {"page", "1"},
                 {"paginate", std::to_string(paginate)},
                 {"sort_type", "0"}},
                token);
  }
  // Sends no token, so the comments are read as a signed-out user sees them.
  Json PageComments(int pageKey, int focus = 0, int paginate = 50) {
    return Post("worldpagehome/comment/indexnauth",
                {{"world_list_detail_key", std::to_string(pageKey)},
                 {"comment_key", std::to_string(focus)},
                 {"page", "1"},
                 {"paginate", std::to_string(paginate)},
                 {"sort_type", "0"}},
                "");
  }
  // Key type 1 means the talk board and 2 the page comments. Key 12 at place 1 becomes
  // [{"key":12,"sort":1}]. The field name "fixudpate" has to keep this spelling, which is the one
  // the route is sent throughout.
  int PinErr(int keyType, int key, int place, const std::string& token) {
    const std::string change = "[{\"key\":" + std::to_string(key) + ",\"sort\":" + std::to_string(place) + "}]";
    return Err(Post("common/fixsort", {{"key_type", std::to_string(keyType)}, {"fixudpate", change}}, token));
  }

  // The stores stand before the APIs because members are built in this order and destroyed in
  // reverse: each API gets references to stores that already exist and outlive it.
  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  BookStore books_;
  CommentStore comments_;
  Deployment deployment_;
  WorldApi world_;
  HomeApi home_;
  ServiceApi service_;
  RouteTable routes_;
};

// Both boards start with more than a page of Korean samples that show every kind of row a cell draws.
TEST_F(WorldBoardsTest, SampleBoardsHoldMoreThanAPageAndEveryKindOfRow) {
  struct Board {
    const char* name;
    Json list;
    const char* listName;
  };
  // Both lists are fetched while the table is built, without a token.
  const Board boards[] = {{"talk", Talk(kSampleWorld, ""), "world_comment"},
                          {"page comments", PageComments(kSamplePage), "comment"}};
  for (const Board& b : boards) {
    SCOPED_TRACE(b.name);
    ASSERT_EQ(Err(b.list), result::kOk) << b.list.dump();
    const Json& rows = b.list[b.listName]["data"];
    EXPECT_GT(rows.size(), 20u);
    ASSERT_GE(rows.size(), 3u);
    // The pins lead in the order of their places, 1 to 3; the row after them has 99, the place of
    // an unpinned post.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].value("fix_sort", 0), i + 1);
    EXPECT_EQ(rows[3].value("fix_sort", 0), 99);
    auto any = [&](auto pred) { return std::any_of(rows.begin(), rows.end(), pred); };
    // Dates are compared as text. "2099-12-31" sorts after "2099" because it is longer with the
    // same start, so an end in 2099 or later passes.
    EXPECT_TRUE(any([](const Json& r) { return r.value("colour", "") != "" && r.value("end_dt", "") > "2099"; }))
        << "a highlighted row";
    EXPECT_TRUE(any([](const Json& r) {
      // An end in 2025 or earlier sorts before "2026" and so counts as expired.
      const std::string end = r.value("end_dt", "");
      return r.value("colour", "") != "" && !end.empty() && end < "2026";
    })) << "an expired highlight";
    EXPECT_TRUE(any([](const Json& r) { return r.value("block_type", 0) != 0; })) << "a restricted comment";
    EXPECT_TRUE(any([](const Json& r) { return r.value("user_block_type", 0) != 0; })) << "a blocked writer";
  }
}

// A keyed list answers the named entry first, even before the pins.
TEST_F(WorldBoardsTest, AKeyedListAnswersTheNamedEntryBeforeThePins) {
  const Json talk = Talk(kSampleWorld, "")["world_comment"]["data"];
  // The last row is the farthest from the top, so finding it first can only come from naming it.
  const int last = talk.back().value("comment_key", 0);
  const Json focused = Talk(kSampleWorld, "", last)["world_comment"]["data"];
  ASSERT_GE(focused.size(), 2u);
  EXPECT_EQ(focused[0].value("comment_key", 0), last);
  // The first pin moves down one row and keeps its place.
  EXPECT_EQ(focused[1].value("fix_sort", 0), 1);

  const Json page = PageComments(kSamplePage)["comment"]["data"];
  const int lastComment = page.back().value("wdetailcomment_key", 0);
  EXPECT_EQ(PageComments(kSamplePage, lastComment)["comment"]["data"][0].value("wdetailcomment_key", 0), lastComment);
}

// Pins live on the board's records: the owner's pin shows on the next read; nobody else pins, and a board keeps
// at most three.
TEST_F(WorldBoardsTest, OnlyTheContentsOwnerPinsAndASecondReadShowsThePin) {
  const User owner = SignIn("월드주인");
  const User other = SignIn("지나가던독자");
  const int worldKey = MakeWorld(owner, "고정 시험 월드");
  // A world nobody has posted in already lists the samples, so there are rows to pin.
  Json rows = Talk(worldKey, owner.token)["world_comment"]["data"];
  ASSERT_GT(rows.size(), 4u);
  const int last = rows.back().value("comment_key", 0);

  EXPECT_EQ(PinErr(1, last, 1, other.token), kPinRefused);
  // Reads the board again, since a refusal must also leave the post's place unchanged.
  EXPECT_EQ(Talk(worldKey, owner.token)["world_comment"]["data"].back().value("fix_sort", 0), 99);

  // The samples pin three already: a fourth is refused until one is released.
  EXPECT_EQ(PinErr(1, last, 1, owner.token), kTooManyPinned);
  const int firstPinned = rows[0].value("comment_key", 0);
  // Sends the new pin before the released one, in a single request. Counted step by step that
  // would make four pins for a moment, so this also checks that the limit applies to the outcome
  // of the whole request.
  const std::string swap =
      "[{\"key\":" + std::to_string(last) + ",\"sort\":1},{\"key\":" + std::to_string(firstPinned) + ",\"sort\":99}]";
  EXPECT_EQ(Err(Post("common/fixsort", {{"key_type", "1"}, {"fixudpate", swap}}, owner.token)), result::kOk);
  // Read by the other user: pins look the same to everyone.
  rows = Talk(worldKey, other.token)["world_comment"]["data"];
  EXPECT_EQ(rows[0].value("comment_key", 0), last);
  EXPECT_EQ(rows[0].value("fix_sort", 0), 1);
  // Pins of one world leave the other worlds' boards alone.
  EXPECT_EQ(Talk(kSampleWorld, "")["world_comment"]["data"][0].value("fix_sort", 0), 1);

  // A page's comments are pinned by the page's writer only.
  const Json page = PageComments(kSamplePage)["comment"]["data"];
  // Owning some world gives no right over this page, which somebody else wrote.
  EXPECT_EQ(PinErr(2, page.back().value("wdetailcomment_key", 0), 2, owner.token), kPinRefused);
  // A key no board holds.
  EXPECT_NE(PinErr(1, 987654, 1, owner.token), result::kOk);
}

// The talk list's bell reads the user's subscription to the board's notices.
TEST_F(WorldBoardsTest, TheTalkListsSubscriptionFollowsSubscribeAndUnsubscribe) {
  const User reader = SignIn("알림구독자");
  // Type 300 is the kTalkNotice that TalkList asks for, and the target is the world's key.
  const FormFields notice{{"type", "300"}, {"target_key", std::to_string(kSampleWorld)}};
  EXPECT_EQ(Talk(kSampleWorld, reader.token).value("subscribe", -1), 0);
  ASSERT_EQ(Err(Post("notisubscribe", notice, reader.token)), result::kOk);
  EXPECT_EQ(Talk(kSampleWorld, reader.token).value("subscribe", -1), 1);
  // A second user still reads 0, so the subscription belongs to the user and not to the board.
  EXPECT_EQ(Talk(kSampleWorld, SignIn("다른독자").token).value("subscribe", -1), 0);
  ASSERT_EQ(Err(Post("notiunsubscribe", notice, reader.token)), result::kOk);
  EXPECT_EQ(Talk(kSampleWorld, reader.token).value("subscribe", -1), 0);
}

// Members post on a world's board; a personal world's board takes its owner's posts only.
TEST_F(WorldBoardsTest, ATalkPostNeedsMembership) {
  const User owner = SignIn("혼자쓰는이");
  const User stranger = SignIn("낯선이");
  const int open = MakeWorld(owner, "함께 쓰는 월드");
  const int personal = MakeWorld(owner, "나만의 월드", 1);
  std::optional<WebPages::Provider> kakao = WebPages::FindProvider("kakao");
  // Stops the test before the empty optional would be dereferenced below.
  ASSERT_TRUE(kakao);
  const User member = SignIn("카카오독자", kakao->snsType, WebPages::SampleSnsId(*kakao));
  struct Case {
    const char* name;
    // Refers to the users declared above, which must therefore outlive the table.
    const User& who;
    int worldKey;
    int err;
  };
  const Case cases[] = {
      {"the owner", owner, open, result::kOk},
      {"a stranger", stranger, open, kNotMember},
      {"the owner of a personal world", owner, personal, result::kOk},
      {"a stranger on a personal world", stranger, personal, kNotMember},
      {"the sample user on a world it is a member of", member, world::kKakaoMemberWorlds[0], result::kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name makes each text unique. The first two cases post to the same world, and with
    // equal texts the owner's post would make the stranger's refused one look listed.
    const std::string text = std::string("안녕하세요, ") + c.name;
    Json added =
        Post("worldpagehome/commentadd", {{"world_key", std::to_string(c.worldKey)}, {"content", text}}, c.who.token);
    EXPECT_EQ(Err(added), c.err) << added.dump();
    // Checks the board as well as the code: a refused post must not appear in the list.
    const Json rows = Talk(c.worldKey, c.who.token)["world_comment"]["data"];
    const bool listed =
        std::any_of(rows.begin(), rows.end(), [&](const Json& r) { return r.value("content", "") == text; });
    EXPECT_EQ(listed, c.err == result::kOk);
  }
}

// A writer with a comment colour item in use posts in its colour until the item's period ends.
TEST_F(WorldBoardsTest, APostByAUserWithAColourItemCarriesItsColourAndPeriod) {
  const User writer = SignIn("색깔댓글");
  const int worldKey = MakeWorld(writer, "색깔 시험 월드");
  struct Case {
    const char* name;
    int itemType;
    const char* boughtAt;
    const char* colour;
  };
  // The order matters, since all items go to the same writer and pile up. The first two must give
  // no colour, and the third must be picked although they are still there.
  const Case cases[] = {
      {"expired item", 5, "2020-01-01 09:00:00", "111111"},
      {"another kind of item", 1, "2099-01-01 09:00:00", "222222"},
      {"item in use", 5, "2099-01-01 09:00:00", "ffc94d"},
  };
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 7 is the period in days, counted from the date at the end.
    items_.Add(writer.key, {0, 4101, "댓글 배경", c.itemType, 0, 7, "", c.colour, "", c.boughtAt});
    Json added =
        Post("worldpagehome/commentadd", {{"world_key", std::to_string(worldKey)}, {"content", c.name}}, writer.token);
    ASSERT_EQ(Err(added), result::kOk);
    // Restates the expected rule in short: type 5, and bought so late that seven days on is still
    // ahead of now.
    const bool coloured = c.itemType == 5 && std::string(c.boughtAt) > "2090";
    // The fallback "x" makes a missing field fail where an empty colour is expected.
    EXPECT_EQ(added.value("colour", "x"), coloured ? c.colour : "") << "the answer carries the colour";
    const Json rows = Talk(worldKey, writer.token)["world_comment"]["data"];
    auto post = std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.value("content", "") == c.name; });
    ASSERT_NE(post, rows.end());
    if (coloured) {
      EXPECT_EQ(post->value("colour", ""), c.colour);
      EXPECT_EQ(post->value("start_dt", ""), c.boughtAt);
      // Seven days after 2099-01-01, at the same time of day.
      EXPECT_EQ(post->value("end_dt", ""), "2099-01-08 09:00:00");
    } else {
      EXPECT_EQ(post->value("colour", "x"), "");
      EXPECT_EQ(post->value("end_dt", "x"), "");
    }
  }
}

// Each report type has reasons of its own; the free-text reason the client adds (key 0) needs a text.
TEST_F(WorldBoardsTest, ReportReasonsComePerTypeAndTheFreeTextReasonIsAccepted) {
  const User reporter = SignIn("신고자");
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 31, 51, 71}) {
    SCOPED_TRACE(type);
    const Json list = Post("reportlist", {{"c_report_type", std::to_string(type)}}, reporter.token);
    ASSERT_EQ(Err(list), result::kOk);
    EXPECT_FALSE(list["report_list"].empty());
    // Key 0 is kept for the client's free-text reason, so no listed reason may use it.
    for (const Json& reason : list["report_list"]) EXPECT_NE(reason.value("c_report_key", 0), 0);
  }
  auto keysOf = [&](int type) {
    std::vector<int> keys;
    const Json list = Post("reportlist", {{"c_report_type", std::to_string(type)}}, reporter.token);
    for (const Json& r : list["report_list"]) keys.push_back(r.value("c_report_key", 0));
    return keys;
  };
  // Would fail if one shared list answered for all types.
  EXPECT_NE(keysOf(2), keysOf(3));

  struct Case {
    const char* name;
    int type;
    int target;
    int reason;
    const char* content;
    int err;
  };
  // A reason of type 2, expected to be absent from the list of type 3, which the last case reports
  // with.
  const int worldOnly = keysOf(2).back();
  // Each case reports a target of its own, so none can be taken for a repeat of another.
  const Case cases[] = {
      {"the free-text reason with a text", 3, 801, 0, "광고 글을 계속 올립니다", result::kOk},
      {"the free-text reason without a text", 3, 802, 0, "", result::kBadField},
      {"a listed reason", 5, 803, keysOf(5).front(), "", result::kOk},
      {"a reason of another type", 3, 804, worldOnly, "설명", result::kBadField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post("reportadd",
                       {{"report_type", std::to_string(c.type)},
                        {"target_key", std::to_string(c.target)},
                        {"c_report_key", std::to_string(c.reason)},
                        {"content", c.content}},
                       reporter.token)),
              c.err);
  }
}

}  // namespace
}  // namespace backend
