// A world's home as the world store keeps it: its page records, who may lay them out, and what
// deleting the world or leaving it does to what the home routes read.
#include "backend/stores/world_store.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/api/world_api.h"
#include "backend/api/world_membership_samples.h"
#include "backend/api/worldmanage_support.h"
#include "backend/pages/web_pages.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

// Goes to the backend as its snsauth option in SetUp; the requests below carry an account's bearer
// token or nothing.
constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
constexpr char kVisitor[] = "지나가는손님";
constexpr char kKakaoOwner[] = "카카오독자";
constexpr int kWorldWithRecords = 101;
constexpr int kWorldWithoutRecords = 102;
constexpr int kOriginalWorld = 1201;  // joined at once, without the owner's decision
// The vote widget in world 101's records must carry this pair in its options, world key first and
// vote key second.
constexpr int kSampleVoteWorld = 1201;
constexpr int kSampleVote = 6;

// Each test gets its own Backend on a loopback port, with two accounts seeded before it starts, so
// what one test adds, deletes or joins is not in the backend object of the next. The helpers send
// real form posts and read the JSON replies; a reply's err code, not the HTTP status, decides
// success.
class WorldStoreRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account visitor;
    visitor.nickname = kVisitor;
    // SeedAccount returns the token that Post later sends as the bearer token, so the tests need
    // no login request.
    visitorToken_ = backend_->SeedAccount(visitor);
    // The account the Kakao provider page signs in, as the driver gives it.
    Account kakao;
    kakao.nickname = kKakaoOwner;
    kakao.snsType = 1;
    kakao.snsId = WebPages::SampleSnsId(*WebPages::FindProvider("kakao"));
    ownerToken_ = backend_->SeedAccount(kakao);
    backend_->Start();
    // The port is asked for after Start, so the client is built last.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Five seconds without data ends a read; Post then returns null JSON and the test fails
    // instead of hanging.
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // The client goes first, so nothing of it is still using the backend when that stops.
    client_.reset();
    backend_->Stop();
  }

  // An empty token means a guest: no Authorization header is sent at all. A failed transfer gives
  // null JSON and a body that is not JSON gives a discarded value; neither is an object, so Err
  // turns both into -1.
  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    // The false keeps the parser from throwing; a bad body comes back as a discarded value
    // instead.
    return Json::parse(result->body, nullptr, false);
  }
  // Returns -1 when the reply has no result or the result has no err, so such a reply does not
  // compare equal to kOk.
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  Json Pages(int worldKey, const std::string& token = "") {
    return Post("worldbgpage/list", {{"world_key", std::to_string(worldKey)}}, token);
  }
  // Use this only for a world that should exist, since it expects kOk itself; the deletion test
  // posts to the route directly for that reason. The tests below see 0 for an outsider, 1 for the
  // owner and 3 for a member.
  int Role(int worldKey, const std::string& token) {
    Json reply = Post("worldpagehome/role", {{"world_key", std::to_string(worldKey)}}, token);
    EXPECT_EQ(Err(reply), result::kOk) << reply.dump();
    return reply.value("role", -1);
  }

  // Declared before client_, so that the client is also destroyed first, members being destroyed
  // in reverse order.
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  // Belongs to the Kakao account, whose role in kKakaoSampleWorld is 1. The visitor's token starts
  // with role 0 in the worlds the tests ask it about.
  std::string ownerToken_;
  std::string visitorToken_;
};

TEST_F(WorldStoreRoutes, SomeWorldsHaveRecordsAndTheKakaoUsersWorldHasNone) {
  struct Case {
    const char* name;
    int worldKey;
    size_t pages;
  };
  // A world without records still answers kOk; only the number of pages tells the cases apart.
  const Case cases[] = {
      {"world 101", kWorldWithRecords, 2},
      {"a sample world shown with its default page", kWorldWithoutRecords, 0},
      {"the Kakao sample user's world", WorldApi::kKakaoSampleWorld, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each world is read as a guest and as a logged-in outsider, and both must see the same number
    // of pages.
    for (const std::string& token : {std::string(), visitorToken_}) {
      Json list = Pages(c.worldKey, token);
      ASSERT_EQ(Err(list), result::kOk) << list.dump();
      EXPECT_EQ(list["worldgbpage"]["data"].size(), c.pages);
    }
  }
  EXPECT_EQ(Role(WorldApi::kKakaoSampleWorld, visitorToken_), 0);
  EXPECT_EQ(Role(WorldApi::kKakaoSampleWorld, ownerToken_), 1);
  // The home comes as the first element of a list even though one world is asked for. Its nickname
  // must be the one SetUp gave the owner's account, which a guest may read too.
  Json home = Post("worldpagehome_V1", {{"world_key", std::to_string(WorldApi::kKakaoSampleWorld)}}, "");
  ASSERT_EQ(Err(home), result::kOk);
  EXPECT_EQ(home["worldlist"][0].value("nick_nm", ""), kKakaoOwner);
}

// The sample records are what a client's page writes: keys in their order, both arrays always there.
TEST_F(WorldStoreRoutes, SampleRecordsHoldEveryKindInTheRecordsOwnForm) {
  // The checks work on all pages of the world together: kinds, languages and the vote are
  // collected in the loops and compared once after them, so no single page has to hold everything.
  Json list = Pages(kWorldWithRecords);
  ASSERT_EQ(Err(list), result::kOk);
  // These eight table rows all count as kind 1. The list below maps the other rows, where 9 and 10
  // both give kind 2, so either one is enough for it.
  const std::set<int> iconRows = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<std::pair<int, int>> kindOfRow = {{9, 2},  {10, 2}, {17, 3}, {18, 4}, {11, 5},
                                                      {12, 6}, {13, 7}, {14, 8}, {15, 9}};
  std::set<int> kinds;
  bool korean = false;
  bool emoji = false;
  bool escapes = false;
  // Stays empty unless a widget of row 11 turns up, which the assertion after the loops catches
  // before the pair is used.
  std::optional<std::pair<int, int>> vote;
  for (const Json& page : list["worldgbpage"]["data"]) {
    // The layout is JSON kept as a text inside the JSON reply, so it has to be parsed a second
    // time.
    const std::string text = page.value("position_info", "");
    Json record = Json::parse(text, nullptr, false);
    ASSERT_TRUE(record.is_object()) << text;
    // Written again it reads the same bytes: the text is in the compact form a client writes.
    EXPECT_EQ(record.dump(), text);
    ASSERT_EQ(record.size(), 1u);
    for (const Json& widget : record["widgets"]) {
      // The keys are compared in the order of the text, which works because Json is ordered_json.
      // The plain json type sorts its keys and would put contents before tableId.
      std::vector<std::string> keys;
      for (auto it = widget.begin(); it != widget.end(); ++it) keys.push_back(it.key());
      EXPECT_EQ(keys, (std::vector<std::string>{"tableId", "position", "contents", "options"})) << widget.dump();
      EXPECT_EQ(widget["position"].begin().key(), "x");
      const int row = widget["tableId"];
      if (iconRows.count(row)) kinds.insert(1);
      for (auto [r, kind] : kindOfRow) {
        if (r == row) kinds.insert(kind);
      }
      for (const Json& content : widget["contents"]) {
        const std::string s = content;
        // The flags stay set once any content has matched. The escapes flag is stricter than the
        // other two: one and the same string must hold a line break, a quote and a backslash.
        korean |= s.find("왕국") != std::string::npos;
        emoji |= s.find("🌟") != std::string::npos;
        escapes |=
            s.find('\n') != std::string::npos && s.find('"') != std::string::npos && s.find('\\') != std::string::npos;
      }
      if (row == 11) vote = {widget["options"][0], widget["options"][1]};
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(korean && emoji && escapes);
  ASSERT_TRUE(vote);
  EXPECT_EQ(*vote, std::make_pair(kSampleVoteWorld, kSampleVote));
  // The vote the widget points to must really exist in the backend, so the pair read from its
  // options is sent to the vote route, as a guest.
  Json shown = Post("world/voteview",
                    {{"world_key", std::to_string(vote->first)}, {"world_vote_key", std::to_string(vote->second)}}, "");
  EXPECT_EQ(Err(shown), result::kOk) << shown.dump();
}

// The same list of writes is sent twice, first by the visitor, who must be refused each time, then
// by the owner. The state is read after both passes, so a refusal that still changed something
// would show.
TEST_F(WorldStoreRoutes, OnlyTheOwnerLaysOutAndASecondReadShowsTheOwnersChanges) {
  const std::string world = std::to_string(WorldApi::kKakaoSampleWorld);
  // Before its owner's first request the world takes no layout from anyone.
  EXPECT_EQ(
      Err(Post("worldbgpage/add", {{"world_key", world}, {"img_url", ""}, {"position_info", "{}"}, {"show_yn", "1"}},
               visitorToken_)),
      worldmanage::kNotOwner);
  // The owner's first request has to come before her writes, as the world takes no layout until
  // then. This is an assertion because everything after it depends on her role.
  ASSERT_EQ(Role(WorldApi::kKakaoSampleWorld, ownerToken_), 1);
  // Nested, with Korean and an emoji, because it must come back byte for byte after the owner's
  // pass.
  const std::string layout =
      R"({"widgets":[{"tableId":9,"position":{"x":1,"y":0},"contents":["안녕 👋","FFFFFFFF"],"options":[514,0]}]})";
  Json added = Post(
      "worldbgpage/add",
      {{"world_key", world}, {"img_url", "/BG_TABLE_KEY/26"}, {"position_info", "{\"widgets\":[]}"}, {"show_yn", "1"}},
      ownerToken_);
  ASSERT_EQ(Err(added), result::kOk) << added.dump();
  // The key of the page just added, taken from the reply; the writes below that name a page all
  // aim at this one.
  const std::string page = std::to_string(added["world_gbpage"].value("world_bg_key", 0));
  struct Case {
    const char* path;
    FormFields fields;
  };
  // The order matters in the owner's pass. The first entry adds a second page, the next ones
  // change the first page, and the last deletes that first page, so it must stay behind every
  // write that names it.
  const Case writes[] = {
      {"worldbgpage/add", {{"world_key", world}, {"img_url", ""}, {"position_info", "{}"}, {"show_yn", "1"}}},
      {"worldbgpage/positionupdate", {{"world_key", world}, {"world_bg_key", page}, {"position_info", layout}}},
      {"worldbgpage/bgimageupdate", {{"world_key", world}, {"world_bg_key", page}, {"bg_img_url", "bg/b.png"}}},
      {"worldbgpage/showynupdate", {{"world_key", world}, {"world_bg_key", page}, {"show_yn", "1"}}},
      {"worldbgpage/sortupdate", {{"world_key", world}, {"sortudpate", "[" + page + "]"}}},
      {"worldbgpage/bgcommonupdate", {{"world_key", world}, {"property", R"({"bg":"26"})"}}},
      {"worldbgpage/destory", {{"world_key", world}, {"world_bg_key", page}}},
  };
  for (const Case& c : writes) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Err(Post(c.path, c.fields, visitorToken_)), worldmanage::kNotOwner);
  }
  // After the refused pass there is still the one page with its first text: the visitor's add made
  // no second page and his delete removed none.
  Json list = Pages(WorldApi::kKakaoSampleWorld);
  ASSERT_EQ(list["worldgbpage"]["data"].size(), 1u);
  EXPECT_EQ(list["worldgbpage"]["data"][0].value("position_info", ""), "{\"widgets\":[]}");

  for (const Case& c : writes) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Err(Post(c.path, c.fields, ownerToken_)), result::kOk);
    // Checked in the middle of the pass, because the page with the new layout and picture is gone
    // at its end. There are 2 pages here: the one added before the list and the one from its first
    // entry.
    if (std::string(c.path) == "worldbgpage/bgimageupdate") {
      list = Pages(WorldApi::kKakaoSampleWorld);
      ASSERT_EQ(list["worldgbpage"]["data"].size(), 2u);
      EXPECT_EQ(list["worldgbpage"]["data"][0].value("position_info", ""), layout);
      EXPECT_EQ(list["worldgbpage"]["data"][0].value("bg_img_url", ""), "bg/b.png");
    }
  }
  list = Pages(WorldApi::kKakaoSampleWorld);
  // Two pages less the deleted one leaves 1, and its text {} shows that it is the page the list
  // itself added.
  ASSERT_EQ(list["worldgbpage"]["data"].size(), 1u);
  EXPECT_EQ(list["worldgbpage"]["data"][0].value("position_info", ""), "{}");
}

TEST_F(WorldStoreRoutes, TheHomeRecordsPropertyIsTheLastCommonBackgroundTheOwnerSaved) {
  const std::string world = std::to_string(WorldApi::kKakaoSampleWorld);
  ASSERT_EQ(Role(WorldApi::kKakaoSampleWorld, ownerToken_), 1);
  // The token also picks the route: guests read worldpagehome_V1 and logged-in callers
  // authworldpagehome_V1, so the test covers both homes. A home without a property reads as an
  // empty text.
  auto propertyOf = [&](const std::string& key, const std::string& token) {
    Json home = Post(token.empty() ? "worldpagehome_V1" : "authworldpagehome_V1", {{"world_key", key}}, token);
    EXPECT_EQ(Err(home), result::kOk) << home.dump();
    return home["worldlist"][0].value("property", "");
  };
  auto property = [&](const std::string& token) { return propertyOf(world, token); };
  const std::string sample = propertyOf("101", "");
  // Searching backwards from position 0 can match only at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(sample.rfind(R"({"url":)", 0), 0u) << "a sample world's is in the settings' own form: " << sample;
  EXPECT_EQ(property(ownerToken_), "") << "a world of the store has none until its owner saves some";
  // The two texts differ in all four members, so a save that merged with the old value or kept
  // part of it would not compare equal to the second.
  const std::string first = R"({"url":"","tableKey":2000003,"isMultipleBg":false,"themeKey":1000001})";
  const std::string second = R"({"url":"world/bg/정원 🌷.png","tableKey":0,"isMultipleBg":true,"themeKey":1000011})";
  for (const std::string& sent : {first, second}) {
    SCOPED_TRACE(sent);
    ASSERT_EQ(Err(Post("worldbgpage/bgcommonupdate", {{"world_key", world}, {"property", sent}}, ownerToken_)),
              result::kOk);
    EXPECT_EQ(property(ownerToken_), sent);
    EXPECT_EQ(property(""), sent) << "a guest reads the same home";
  }
  // Refused writes change nothing.
  EXPECT_EQ(Err(Post("worldbgpage/bgcommonupdate", {{"world_key", world}, {"property", first}}, visitorToken_)),
            worldmanage::kNotOwner);
  // Only success is ruled out here; the exact code for a property that is not JSON is left open.
  EXPECT_NE(Err(Post("worldbgpage/bgcommonupdate", {{"world_key", world}, {"property", "not json"}}, ownerToken_)),
            result::kOk);
  // The visitor sent the first text while the second was stored, so a write that got through would
  // be visible here.
  EXPECT_EQ(property(ownerToken_), second);
}

TEST_F(WorldStoreRoutes, ADeletedWorldReadsAsGoneAndItsPagesWithIt) {
  const std::string world = std::to_string(WorldApi::kKakaoSampleWorld);
  ASSERT_EQ(Role(WorldApi::kKakaoSampleWorld, ownerToken_), 1);
  // A page is added first, so that the deleted world has a record that must go with it.
  ASSERT_EQ(Err(Post("worldbgpage/add",
                     {{"world_key", world}, {"img_url", ""}, {"position_info", "{\"widgets\":[]}"}, {"show_yn", "1"}},
                     ownerToken_)),
            result::kOk);
  ASSERT_EQ(Err(Post("worldpagehome/delete", {{"world_key", world}}, ownerToken_)), result::kOk);
  // The home routes and the page routes report the same deleted world with different codes,
  // kInvalidWorld and kNoWorld. The owner gets no other answer than a guest does.
  EXPECT_EQ(Err(Post("worldpagehome_V1", {{"world_key", world}}, "")), WorldApi::kInvalidWorld);
  EXPECT_EQ(Err(Post("authworldpagehome_V1", {{"world_key", world}}, ownerToken_)), WorldApi::kInvalidWorld);
  EXPECT_EQ(Err(Post("worldpagehome/role", {{"world_key", world}}, ownerToken_)), WorldApi::kInvalidWorld);
  EXPECT_EQ(Err(Pages(WorldApi::kKakaoSampleWorld)), worldmanage::kNoWorld);
  EXPECT_EQ(Err(Post("worldbgpage/add",
                     {{"world_key", world}, {"img_url", ""}, {"position_info", "{\"widgets\":[]}"}, {"show_yn", "1"}},
                     ownerToken_)),
            worldmanage::kNoWorld);
}

// This world needs no decision from its owner, so the role can be read straight after signing up.
TEST_F(WorldStoreRoutes, AMemberWhoLeavesHasRoleZero) {
  const std::string world = std::to_string(kOriginalWorld);
  ASSERT_EQ(Role(kOriginalWorld, visitorToken_), 0);
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "반가워요"}}, visitorToken_)),
            result::kOk);
  // Above 1, because 1 is the owner's role and 0 an outsider's.
  ASSERT_GT(Role(kOriginalWorld, visitorToken_), 1);
  ASSERT_EQ(Err(Post("worldmanagement/withdrawal", {{"world_key", world}}, visitorToken_)), result::kOk);
  EXPECT_EQ(Role(kOriginalWorld, visitorToken_), 0);
  Json check = Post("worldpagehome/worldmembercheck", {{"world_key", world}}, visitorToken_);
  EXPECT_NE(Err(check), WorldApi::kAlreadyMember);
}

// The joined row names the worlds whose homes then report the caller a member: not the worlds the caller owns,
// none for a guest, and a world left is gone from it.
TEST_F(WorldStoreRoutes, TheJoinedListIsTheWorldsTheCallerIsAMemberOf) {
  // Returns the world keys of one page in the order of the reply, and checks on the way that each
  // row has a title and a picture.
  auto joined = [&](const std::string& path, const std::string& token, int page = 1, int paginate = 30) {
    Json reply = Post(path,
                      {{"original_type", "2"},
                       {"block_status", "1"},
                       {"page", std::to_string(page)},
                       {"paginate", std::to_string(paginate)}},
                      token);
    EXPECT_EQ(Err(reply), result::kOk) << reply.dump();
    std::vector<int> keys;
    for (const Json& w : reply["worldlist"]["data"]) {
      keys.push_back(w.value("world_key", 0));
      EXPECT_FALSE(w.value("title", "").empty());
      EXPECT_FALSE(w.value("img_url", "").empty());
    }
    return keys;
  };
  // Compared as a list, not as a set, so the reply must also keep the order of this array.
  const std::vector<int> memberWorlds(std::begin(world::kKakaoMemberWorlds), std::end(world::kKakaoMemberWorlds));

  // Before any world route, the first read already lists them, and a second read the same.
  EXPECT_EQ(joined("worldauthlist", ownerToken_), memberWorlds);
  EXPECT_EQ(joined("worldauthlist", ownerToken_), memberWorlds);
  // Pages count from 1: with one world to a page, page 2 holds the element at index 1. The sample
  // array therefore needs at least two worlds.
  EXPECT_EQ(joined("worldauthlist", ownerToken_, 2, 1), std::vector<int>{memberWorlds[1]});
  // Ties the list to the other routes: each world in it must give role 3 and answer the member
  // check with kAlreadyMember.
  for (int worldKey : memberWorlds) {
    EXPECT_EQ(Role(worldKey, ownerToken_), 3) << worldKey;
    Json check = Post("worldpagehome/worldmembercheck", {{"world_key", std::to_string(worldKey)}}, ownerToken_);
    EXPECT_EQ(Err(check), WorldApi::kAlreadyMember) << worldKey;
  }
  // The world she owns leads her created row from her first read on, and is not in her joined one.
  Json made = Post("myworldmakelist", {{"block_status", "0"}, {"page", "1"}, {"paginate", "30"}}, ownerToken_);
  ASSERT_FALSE(made["worldlist"]["data"].empty()) << made.dump();
  EXPECT_EQ(made["worldlist"]["data"][0].value("world_key", 0), WorldApi::kKakaoSampleWorld);
  EXPECT_EQ(Role(WorldApi::kKakaoSampleWorld, ownerToken_), 1);

  // A guest asks worldlist and a logged-in caller worldauthlist; for a guest and for someone who
  // has joined nothing the list is empty, yet the reply is still kOk.
  EXPECT_TRUE(joined("worldlist", "").empty());
  EXPECT_TRUE(joined("worldauthlist", visitorToken_).empty());
  const std::string world = std::to_string(kOriginalWorld);
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "반가워요"}}, visitorToken_)),
            result::kOk);
  ASSERT_EQ(Role(kOriginalWorld, visitorToken_), 3);
  // The visitor's list follows his membership at once: empty, then 1201 alone after signing up,
  // then empty again after leaving.
  EXPECT_EQ(joined("worldauthlist", visitorToken_), std::vector<int>{kOriginalWorld});
  ASSERT_EQ(Err(Post("worldmanagement/withdrawal", {{"world_key", world}}, visitorToken_)), result::kOk);
  EXPECT_TRUE(joined("worldauthlist", visitorToken_).empty());
}

}  // namespace
}  // namespace backend
