// The world management, widget and vote routes, called directly.
#include "backend/api/worldmanage_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "worldmanage-test-verify-0123456789abcdef";

class WorldManageWireRoutes : public ::testing::Test {
 protected:
  WorldManageWireRoutes() : api_(accounts_, worlds_, items_, deployment_) {
    deployment_.snsauth = kVerifyKey;
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
  }

  std::string SignIn(const std::string& nickname, int coins = 0) {
    Account account;
    account.nickname = nickname;
    account.coins = coins;
    return accounts_.Seed(account);
  }

  Reply Post(const std::string& path, FormFields fields, std::optional<std::string> token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    if (token) request.authorization = "Bearer " + *token;
    request.fields = std::move(fields);
    return routes_.Dispatch(request);
  }
  // The reply's result code; the body must be JSON with a result block.
  int Err(const Reply& reply) {
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_FALSE(body.is_discarded()) << reply.body;
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }

  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  Deployment deployment_;
  WorldManageApi api_;
  RouteTable routes_;
};

TEST_F(WorldManageWireRoutes, SignedInPathsAsk401AndGuestFormsAnswerWithoutAToken) {
  const FormFields world{
      {"world_key", "1201"}, {"snsauth", kVerifyKey}, {"deviceToken", "dev-1"}, {"world_vote_key", "6"}};
  const char* signedIn[] = {
      "worldmanagement/detailprogress",
      "worldmanagement/detailcompleted",
      "worldmanagement/detailsubmit",
      "worldmanagement/worldmemberprogress",
      "worldmanagement/worldmembercompleted",
      "worldmanagement/worldmembersubmit",
      "worldmanagement/worldmemberwithdrawal",
      "worldmanagement/worldedit",
      "worldmanagement/worldownertransfer",
      "worldmanagement/worldlistimgedit",
      "worldmanagement/worldimgedit",
      "worldmanagement/worldintroedit",
      "worldmanagement/worldnmedit",
      "worldmanagement/worldtagedit",
      "worldpagehome/delete",
      "worldbgpage/add",
      "worldbgpage/destory",
      "worldbgpage/positionupdate",
      "worldbgpage/sortupdate",
      "worldbgpage/showynupdate",
      "worldbgpage/bgimageupdate",
      "worldbgpage/bgcommonupdate",
      "worldwidget/attend",
      "worldwidget/attendchk",
      "worldwidget/attenduserlist",
      "worldwidget/visitor",
      "world/votesubjectadd",
      "world/votelistadd",
      "world/votedelete",
      "world/voteend",
      "world/voteviewauth",
      "world/votecast",
      "world/votecancel",
      "world/voteuserlist",
      "world/item/buy",
      "world/item/buylist",
      "world/item/buylist/package",
  };
  for (const char* path : signedIn) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Post(path, world, std::nullopt).status, 401);
    EXPECT_EQ(Post(path, world, "no-such-token").status, 401);
  }
  for (const char* path : {"worldbgpage/list", "worldwidget/attendcount", "worldwidget/nauthvisitor",
                           "worldwidget/visitorcount", "world/voteview"}) {
    SCOPED_TRACE(path);
    Reply reply = Post(path, world, "");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(Err(reply), 0) << reply.body;
  }
}

TEST_F(WorldManageWireRoutes, BadFieldsGetAResultCodeNeverACrash) {
  const std::string token = SignIn("검사관", 1000);
  struct Case {
    const char* path;
    FormFields fields;
    int err;
  };
  const Case cases[] = {
      {"worldmanagement/detailprogress", {{"world_key", "abc"}}, result::kBadField},
      {"worldmanagement/detailprogress", {{"world_key", "-3"}}, result::kBadField},
      {"worldmanagement/detailprogress", {}, result::kBadField},
      {"worldmanagement/detailprogress",
       {{"world_key", "1201"}, {"page", "2147483647"}, {"paginate", "2147483647"}},
       0},
      {"worldmanagement/detailsubmit", {{"world_list_detail_key", "60001"}, {"allow_yn", "0"}}, result::kBadField},
      {"worldmanagement/worldmembersubmit", {{"world_user_key", "60001"}, {"allow_yn", "3"}}, result::kBadField},
      {"worldmanagement/worldmemberwithdrawal", {{"world_user_key", "5"}, {"reason", ""}}, result::kBadField},
      {"worldmanagement/worldnmedit", {{"world_key", "1201"}, {"title", "\xff\xfe"}}, result::kBadField},
      {"worldmanagement/worldtagedit", {{"world_key", "1201"}, {"tag", "{\"a\":1}"}}, result::kBadField},
      {"worldbgpage/add", {{"world_key", "1201"}, {"show_yn", "2"}}, result::kBadField},
      {"worldbgpage/sortupdate", {{"world_key", "1201"}, {"sortudpate", "[\"x\"]"}}, result::kBadField},
      {"worldbgpage/sortupdate", {{"world_key", "1201"}, {"sortudpate", "[424242]"}}, 1},
      {"worldwidget/visitor", {{"world_key", "1201"}, {"snsauth", "wrong"}}, result::kBadVerifyKey},
      {"world/votesubjectadd",
       {{"world_key", "1201"}, {"title", "질문"}, {"end_dt", "2026-13-01 10:00:00"}},
       result::kBadField},
      {"world/votesubjectadd",
       {{"world_key", "1201"}, {"title", ""}, {"end_dt", "2026-12-01 10:00:00"}},
       result::kBadField},
      {"world/votelistadd",
       {{"world_key", "1201"}, {"world_vote_key", "6"}, {"voletlist", "[{\"content\":1}]"}},
       result::kBadField},
      {"world/votelistadd", {{"world_key", "1201"}, {"world_vote_key", "6"}, {"voletlist", "["}}, result::kBadField},
      {"world/votecast", {{"world_key", "1999"}, {"world_vote_list_key", "31"}}, 1},
      {"world/item/buylist", {{"item_type", "24,"}, {"world_key", "1201"}}, result::kBadField},
      {"world/item/buylist", {{"item_type", "2 4"}, {"world_key", "1201"}}, result::kBadField},
      {"world/item/buylist/package", {{"item_key", "7103"}, {"world_key", "1201"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Reply reply = Post(c.path, c.fields, token);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(Err(reply), c.err) << reply.body;
  }
}

TEST_F(WorldManageWireRoutes, ListsPageByPageAndSizeWithinLimits) {
  const std::string token = SignIn("페이지넘김");
  struct Case {
    const char* page;
    const char* paginate;
    size_t rows;
    int lastPage;
  };
  const Case cases[] = {{"1", "2", 2, 2}, {"2", "2", 1, 2}, {"3", "2", 0, 2}, {"0", "0", 3, 1}, {"x", "-1", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + "/" + c.paginate);
    Reply reply = Post("worldmanagement/worldmemberprogress",
                       {{"world_key", "1201"}, {"page", c.page}, {"paginate", c.paginate}}, token);
    Json body = Json::parse(reply.body);
    EXPECT_EQ(body["worlduser"]["data"].size(), c.rows);
    EXPECT_EQ(body["worlduser"]["last_page"], c.lastPage);
    EXPECT_EQ(body["worlduser"]["total"], 3);
  }
}

TEST_F(WorldManageWireRoutes, VotesCastAtOnceFromManyUsersAreAllCounted) {
  constexpr int kVoters = 8;
  std::vector<std::string> tokens;
  for (int i = 0; i < kVoters; ++i) tokens.push_back(SignIn("투표자" + std::to_string(i)));
  std::vector<std::thread> threads;
  for (const std::string& token : tokens) {
    threads.emplace_back([this, token] {
      Post("world/votecast", {{"world_key", "1201"}, {"world_vote_list_key", "33"}}, token);
    });
  }
  for (auto& t : threads) t.join();
  Json view = Json::parse(Post("world/voteview", {{"world_key", "1201"}, {"world_vote_key", "6"}}, "").body);
  EXPECT_EQ(view["world_vote_list"][2]["vote_cnt"], kVoters);
}

}  // namespace
}  // namespace backend
