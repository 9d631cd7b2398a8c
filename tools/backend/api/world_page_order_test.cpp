// The order of a category's pages and of a world's categories, set by the world's owner through one route.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/api/world_api.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// World 1002's owner is the sample account with user key 10031; its first category holds pages 1002101 (older,
// 24 likes) and 1002102 (11 likes).
constexpr int kOwnerKey = 10031;

// Each test gets fresh stores with a WorldApi and routes over them, so an order stored by one test
// does not reach the next. Requests go through RouteTable::Dispatch with a bearer token, so the
// owner check is covered along with the sorting.
class WorldPageOrder : public ::testing::Test {
 protected:
  // The sample world belongs to a fixed user key, so accounts are seeded until one receives it;
  // the loop has no other end. The first account seeded serves as the stranger.
  WorldPageOrder() : api_(accounts_, worlds_, pins_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
    for (int n = 0;; ++n) {
      Account account;
      account.nickname = "계정" + std::to_string(n);
      const std::string token = accounts_.Seed(account);
      const int key = accounts_.AccountForToken(token)->userKey;
      if (n == 0) stranger_ = token;
      if (key == kOwnerKey) {
        owner_ = token;
        break;
      }
    }
  }

  // Parsing runs with exceptions off, so a body that is not JSON comes back as a discarded value.
  Json Post(const std::string& path, FormFields fields, const std::string& token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    request.authorization = "Bearer " + token;
    request.fields = std::move(fields);
    return Json::parse(routes_.Dispatch(request).body, nullptr, false);
  }
  std::vector<int> Pages(int sort) {
    Json body = Post(
        "worldpagehome/itemlistdetail_V2",
        {{"sort_type", std::to_string(sort)}, {"world_list_key", "10021"}, {"page", "1"}, {"paginate", "30"}}, owner_);
    std::vector<int> keys;
    for (const Json& p : body["world_detail"]["data"]) keys.push_back(p["world_list_detail_key"].get<int>());
    return keys;
  }
  std::vector<int> Categories() {
    Json body = Post("worldpagehome/itemlist", {{"world_key", "1002"}}, owner_);
    std::vector<int> keys;
    for (const Json& c : body["worldlist"]) keys.push_back(c["world_list_key"].get<int>());
    return keys;
  }
  // A reply whose result carries no err gives -1. The order's field name is spelled exactly as
  // SortUpdate reads it.
  int Reorder(const std::string& order, const std::string& token) {
    return Post("worldpagehome/itemdetailsortupdate", {{"world_key", "1002"}, {"sortudpate", order}}, token)["result"]
        .value("err", -1);
  }

  // These four stand before api_ because members are built in order of declaration and the
  // constructor hands them to WorldApi.
  AccountStore accounts_;
  WorldStore worlds_;
  CommentStore pins_;
  Deployment deployment_;
  WorldApi api_;
  RouteTable routes_;
  std::string owner_, stranger_;
};

// With no stored order both pages tie, so sort 1 falls back to creation and puts 1002101 first.
// Sort 2 gives the same order by 24 likes against 11, and sort 3 reverses it by date.
TEST_F(WorldPageOrder, SortsFollowTheStoredOrderCreationLikesAndRecency) {
  EXPECT_EQ(Pages(1), (std::vector<int>{1002101, 1002102}));
  EXPECT_EQ(Pages(2), (std::vector<int>{1002101, 1002102}));
  EXPECT_EQ(Pages(3), (std::vector<int>{1002102, 1002101}));
  ASSERT_EQ(
      Reorder(R"([{"world_list_detail_key":1002102,"sort":1},{"world_list_detail_key":1002101,"sort":2}])", owner_),
      result::kOk);
  EXPECT_EQ(Pages(1), (std::vector<int>{1002102, 1002101})) << "sort 1 is the stored order";
  EXPECT_EQ(Pages(2), (std::vector<int>{1002101, 1002102})) << "the other sorts do not follow it";
}

// The stranger's token is valid, so the refusal comes from the role check, which SortUpdate makes
// before it reads an entry.
TEST_F(WorldPageOrder, OnlyTheOwnerReordersAndEntriesOfOtherWorldsAreLeftOut) {
  const std::string swap = R"([{"world_list_detail_key":1002102,"sort":1},{"world_list_detail_key":1002101,"sort":2}])";
  EXPECT_EQ(Reorder(swap, stranger_), WorldApi::kNotOwner);
  EXPECT_EQ(Pages(1), (std::vector<int>{1002101, 1002102})) << "a refused order is not stored";
  // A page of another world named in the order changes nothing there.
  EXPECT_EQ(Reorder(R"([{"world_list_detail_key":1001101,"sort":9},"x",7])", owner_), result::kOk);
  EXPECT_EQ(Post("worldpagehome/itemlistdetail_V2",
                 {{"sort_type", "1"}, {"world_list_key", "10011"}, {"page", "1"}, {"paginate", "30"}},
                 owner_)["world_detail"]["data"][0]["world_list_detail_key"],
            1001101);
}

// Entries without a world_list_detail_key take the category branch of SortUpdate. 10023 moves from
// third place to first, so the expected list differs from plain key order.
TEST_F(WorldPageOrder, CategoryEntriesStillOrderTheCategories) {
  ASSERT_EQ(Reorder(R"([{"world_list_key":10023,"sort":1},{"world_list_key":10021,"sort":2},)"
                    R"({"world_list_key":10022,"sort":3},{"world_list_key":10024,"sort":4}])",
                    owner_),
            result::kOk);
  EXPECT_EQ(Categories(), (std::vector<int>{10023, 10021, 10022, 10024}));
}

}  // namespace
}  // namespace backend
