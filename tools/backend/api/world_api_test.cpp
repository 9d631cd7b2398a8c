// The world home, page and comment board routes, called directly.
#include "backend/api/world_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Each test gets a fresh fixture, so signups, likes and posts made in one test do not reach the
// next. Requests go through the route table in process, with no socket, and the tests judge the
// reply by its status and by the err code in its JSON body.
class WorldWireRoutes : public ::testing::Test {
 protected:
  WorldWireRoutes() : api_(accounts_, worlds_, pins_, deployment_) {
    // Setting this after api_ is built still takes effect, because WorldApi keeps a reference to
    // the deployment and not a copy. Its constructor, however, runs before this assignment.
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
  }

  // The string that Seed returns serves as the bearer token in Post.
  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }

  // Sends one form request. The path goes out exactly as given, trailing blanks included, and
  // nullopt leaves the authorization field unset, which makes the caller a guest. The fields come
  // by value, so a caller can reuse one set for many paths.
  Reply Post(const std::string& path, FormFields fields, std::optional<std::string> token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    if (token) request.authorization = "Bearer " + *token;
    request.fields = std::move(fields);
    return routes_.Dispatch(request);
  }
  Json Body(const Reply& reply) {
    // With exceptions turned off, a body that is not JSON comes back as a discarded value. The
    // expectation below then records the failure and the test carries on.
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_FALSE(body.is_discarded()) << reply.body;
    return body;
  }
  // Gives -1 when the body is no object or lacks result or err, so an incomplete reply cannot pass
  // for success, which is 0.
  int Err(const Reply& reply) {
    Json body = Body(reply);
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }

  // Members are built in this order and destroyed in reverse. The stores and the deployment must
  // stay above api_, which holds references to them for its whole life.
  AccountStore accounts_;
  WorldStore worlds_;
  CommentStore pins_;
  Deployment deployment_;
  WorldApi api_;
  RouteTable routes_;
};

TEST_F(WorldWireRoutes, SignedInPathsAsk401AndGuestFormsAnswerWithoutAToken) {
  // One set of fields serves all the paths below. The keys belong together: category 2 of world
  // 1001 is 1001 * 10 + 2 = 10012, and its first page is 10012 * 100 + 1 = 1001201.
  const FormFields any{
      {"world_key", "1001"}, {"world_list_key", "10012"}, {"world_list_detail_key", "1001201"}, {"comment_key", "0"},
      {"page", "1"},         {"paginate", "20"}};
  const char* signedIn[] = {"authworldpagehome_V1",
                            "worldpagehome/role",
                            "worldpagehome/worldmembercheck",
                            "worldpagehome/signup",
                            "worldmanagement/withdrawal",
                            "worldpagehome/worldlikeclick ",
                            "worldpagehome/myweekranks",
                            "worldpagehome/weekranks",
                            "postbox/mylist",
                            "postbox/confirm",
                            "worldpagehome/itemlistdetail_V2",
                            "worldpagehome/itemdetailadd",
                            "worldpagehome/itemdetaildel ",
                            "worldpagehome/characteradd",
                            "worldpagehome/charactercomponent/multilist",
                            "worldpagehome/likeclick",
                            "worldpagehome/worldlistdetailauthget",
                            "worldpagehome/authcommentlist",
                            "worldpagehome/commentadd",
                            "world/comment2/list",
                            "worldpagehome/comment/index",
                            "worlddetail/comment2/list",
                            "worlddetail/comment2/store"};
  // A missing token and an unknown one must both give 401; an unknown token does not fall back to
  // guest access.
  for (const char* path : signedIn) {
    EXPECT_EQ(Post(path, any, std::nullopt).status, 401) << path;
    EXPECT_EQ(Post(path, any, "no-such-token").status, 401) << path;
  }
  const char* guest[] = {"worldpagehome_V1",
                         "worldpagehome/itemlist",
                         "worldpagehome/members",
                         "worldpagehome/booklist",
                         "worldpagehome/weekranksnauth",
                         "worldpagehome/itemlistdetail_nauth",
                         "worldpagehome/itemlistdetailtop1",
                         "worldpagehome/itemlistdetailtop10",
                         "worldpagehome/worldlistdetailget",
                         "worldpagehome/itemlistdetail_user_key",
                         "worldpagehome/commentlist",
                         "worldpagehome/comment/indexnauth"};
  for (const char* path : guest) {
    Reply r = Post(path, any, std::nullopt);
    EXPECT_EQ(r.status, 200) << path;
    // Refusals can also arrive with status 200, so the err code has to be checked as well.
    EXPECT_EQ(Err(r), 0) << path << " " << r.body;
  }
  // The blank at the end is part of the path.
  EXPECT_EQ(Post("worldpagehome/worldlikeclick", any, SignIn("달빛")).status, 404);
}

TEST_F(WorldWireRoutes, MalformedFieldsAreRefusedWithTheBadFieldCode) {
  const std::string token = SignIn("구름");
  struct Case {
    const char* path;
    FormFields fields;
  };
  // The rows cover a key with a stray letter, a page number beyond 32 bits, invalid UTF-8, empty
  // entries in a key list, broken JSON, JSON of the wrong kind, and empty required text.
  const Case cases[] = {
      {"worldpagehome_V1", {{"world_key", "12a"}}},
      {"worldpagehome/members", {{"world_key", "1001"}, {"page", "99999999999"}}},
      {"worldpagehome/signup", {{"world_key", "1001"}, {"intro", "\xff\xfe"}}},
      {"worldpagehome/charactercomponent/multilist", {{"world_list_detail_keys", "1001201,,1001202"}}},
      {"worldpagehome/charactercomponent/multilist", {{"world_list_detail_keys", "1001201,"}}},
      {"worldpagehome/charactercomponent/multilist", {{"world_list_detail_keys", ""}}},
      {"worldpagehome/characterupdate", {{"world_list_detail_key", "1001201"}, {"components", "[{"}}},
      {"worldpagehome/characteradd",
       {{"world_list_detail_key", "10012"}, {"title", "새 인물"}, {"components_del", "{}"}}},
      {"worldpagehome/itemdetailsortupdate", {{"world_key", "1001"}, {"sortudpate", "not json"}}},
      {"worldpagehome/itemdetailadd", {{"world_list_key", "10011"}, {"list_title", ""}}},
      {"worldpagehome/commentadd", {{"world_key", "1001"}, {"content", ""}}},
      {"world/comment2/store", {{"comment_key", "x"}, {"content", "답글"}}},
  };
  // The account has joined no world, yet the commentadd row still expects the bad field code, not
  // one about membership.
  for (const Case& c : cases) {
    Reply r = Post(c.path, c.fields, token);
    EXPECT_EQ(r.status, 200) << c.path;
    EXPECT_EQ(Err(r), result::kBadField) << c.path << " " << r.body;
  }
}

// Eight users like one page and post on one board at the same time; a lost update would leave a
// total short.
TEST_F(WorldWireRoutes, LikesFromManyUsersAtOnceAreAllCounted) {
  constexpr int kUsers = 8;
  std::vector<std::string> tokens;
  for (int i = 0; i < kUsers; ++i) tokens.push_back(SignIn("독자" + std::to_string(i)));
  // The samples may already carry likes and posts, so the test compares against counts taken
  // beforehand.
  const int before = Body(Post("worldpagehome/worldlistdetailget", {{"world_list_detail_key", "1001201"}},
                               std::nullopt))["world_detail"]["like_cnt"];
  // Members post on a board; world 1003 takes them at once.
  const FormFields talkList{{"world_key", "1003"}, {"page", "1"}, {"paginate", "50"}};
  const int posts = Body(Post("worldpagehome/commentlist", talkList, std::nullopt))["world_comment"]["total"];
  // Signups finish before any thread starts. A fatal assertion between starting and joining would
  // leave the test with joinable threads, and destroying those ends the process.
  for (const std::string& token : tokens)
    ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", "1003"}}, token)), 0);
  std::vector<std::thread> threads;
  for (const std::string& token : tokens) {
    // Each thread has its own copy of the token but reaches the fixture by reference, so all of
    // them must be joined before the test returns.
    threads.emplace_back([&, token] {
      Post("worldpagehome/likeclick", {{"world_list_detail_key", "1001201"}}, token);
      Post("worldpagehome/commentadd", {{"world_key", "1003"}, {"content", "동시에 남긴 글"}}, token);
    });
  }
  for (std::thread& t : threads) t.join();
  Json page = Body(Post("worldpagehome/worldlistdetailget", {{"world_list_detail_key", "1001201"}}, std::nullopt));
  // Likes are kept as a set of user keys, so eight different accounts with one like each add
  // exactly 8.
  EXPECT_EQ(page["world_detail"]["like_cnt"], before + kUsers);
  Json talk = Body(Post("worldpagehome/commentlist", talkList, std::nullopt));
  EXPECT_EQ(talk["world_comment"]["total"], posts + kUsers);
}

}  // namespace
}  // namespace backend
