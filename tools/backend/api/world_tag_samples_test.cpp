// The world tag route: the sample tags' worlds by page, for guests too, after the store's own worlds.
#include "backend/api/world_tag_samples.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/api/result_codes.h"
#include "backend/api/shop_api.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// One ShopApi answers both the tag search and the adding of a world, so a world added in a test
// can be searched for in the same stores.
class WorldTagRoute : public ::testing::Test {
 protected:
  WorldTagRoute() : api_(accounts_, worlds_, items_, deployment_) { api_.Register(routes_); }

  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }
  // Refusals also come with status 200; the outcome is in the err code of the body.
  Json Post(const std::string& path, FormFields fields, const std::optional<std::string>& token = std::nullopt) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    // A guest sends an empty bearer.
    request.authorization = "Bearer " + token.value_or("");
    request.fields = std::move(fields);
    const Reply reply = routes_.Dispatch(request);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body, nullptr, false);
  }
  // The page size is fixed at 30, which the totals of 29, 30 and 31 below are built around.
  Json Search(int tag, int page, const std::optional<std::string>& token = std::nullopt) {
    return Post("worldtagsearch",
                {{"c_world_tag_key", std::to_string(tag)}, {"page", std::to_string(page)}, {"paginate", "30"}}, token);
  }

  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  Deployment deployment_;
  ShopApi api_;
  RouteTable routes_;
};

TEST_F(WorldTagRoute, SampleTagsAnswerGuestsPageByPage) {
  struct Case {
    int tag;
    int total;
    int lastPage;
    size_t page1;
    size_t page2;
  };
  // At 30 a page, 31 worlds need (31 + 29) / 30 = 2 pages with one world on the second, while 30
  // worlds give 59 / 30 = 1. An empty tag still reports one page.
  const Case cases[] = {{40, 0, 1, 0, 0}, {41, 29, 1, 29, 0}, {42, 30, 1, 30, 0}, {43, 31, 2, 30, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const Json first = Search(c.tag, 1);
    ASSERT_EQ(first["result"]["err"], 0);
    EXPECT_EQ(first["worlduser"]["total"], c.total);
    EXPECT_EQ(first["worlduser"]["last_page"], c.lastPage);
    ASSERT_EQ(first["worlduser"]["data"].size(), c.page1);
    // A page past the last one is an empty list and no error.
    EXPECT_EQ(Search(c.tag, 2)["worlduser"]["data"].size(), c.page2);
    if (c.page1 == 0) continue;
    const Json& world = first["worlduser"]["data"][0];
    EXPECT_GT(world["world_key"].get<int>(), 0);
    EXPECT_FALSE(world["title"].get<std::string>().empty());
    EXPECT_EQ(world["limitcnt"], 200);
  }
}

TEST_F(WorldTagRoute, AWorldJustTaggedShowsOnPageOneForItsOwnerOnly) {
  const std::string token = SignIn("태그작가");
  // Tag 2 may already have worlds, so the test compares with this count instead of a fixed one.
  const size_t before = Search(2, 1, token)["worlduser"]["data"].size();
  const Json added = Post("worldadd_V1",
                          {{"title", "새로 만든 로맨스 월드"},
                           {"content", "막 태그를 단 세계"},
                           {"img_url", ""},
                           {"personal_type", "0"},
                           {"tag", R"([{"c_world_tag_key":2}])"},
                           {"property", ""}},
                          token);
  ASSERT_EQ(added["result"]["err"], 0) << added.dump();
  const Json mine = Search(2, 1, token);
  // Holds only while the tag had fewer than 30 worlds before; otherwise the new one would fall on
  // page two.
  ASSERT_EQ(mine["worlduser"]["data"].size(), before + 1);
  // Index before is the last place, so the new world comes after those listed earlier.
  EXPECT_EQ(mine["worlduser"]["data"][before]["world_key"], added["world_key"]);
  // Not opened yet: nobody else sees it.
  EXPECT_EQ(Search(2, 1)["worlduser"]["data"].size(), before);
}

TEST_F(WorldTagRoute, AKeyThatIsNoTagIsRefused) {
  // Zero, a negative number and a text: a key must be a positive int.
  for (const char* key : {"0", "-3", "x"}) {
    SCOPED_TRACE(key);
    const Json body = Post("worldtagsearch", {{"c_world_tag_key", key}, {"page", "1"}, {"paginate", "30"}});
    EXPECT_EQ(body["result"]["err"], result::kBadField);
  }
}

}  // namespace
}  // namespace backend
