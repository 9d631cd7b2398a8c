// The four searches and the tag world list, called directly: guests are answered, results page, a
// one-character word is refused with its own code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/api/home_api.h"
#include "backend/api/result_codes.h"
#include "backend/api/search_samples.h"
#include "backend/api/shop_api.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// The four searches, each with the key of its list in the reply.
struct SearchRoute {
  const char* path;
  const char* listKey;
};

constexpr SearchRoute kSearches[] = {
    {"searchworld", "title"},
    {"searchbooklist", "booklist"},
    {"searchnicknm", "user"},
    {"searchtag_V1", "tag"},
};

class SearchRoutes : public ::testing::Test {
 protected:
  SearchRoutes() : shop_(accounts_, worlds_, items_, deployment_), home_(accounts_, books_, comments_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    shop_.Register(routes_);
    home_.Register(routes_);
  }

  // A guest's request: the app sends an empty bearer.
  Json Post(const std::string& path, FormFields fields) {
    // The request is built by hand and dispatched in process, so no server or socket takes part.
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    request.authorization = "Bearer ";
    request.fields = std::move(fields);
    Reply reply = routes_.Dispatch(request);
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(body.is_object()) << reply.body;
    return body;
  }
  Json Search(const SearchRoute& route, const std::string& word, int page) {
    return Post(route.path, {{"search", word}, {"paginate", "30"}, {"page", std::to_string(page)}});
  }
  // Gives -1 for a body that is not an object or a result without a code, so neither can be taken
  // for success.
  static int Err(const Json& body) { return body.is_object() ? body["result"].value("err", -1) : -1; }

  // Members are built in the order they are declared, so the stores and the deployment must stay
  // above the two APIs whose constructors receive them.
  AccountStore accounts_;
  WorldStore worlds_;
  ItemStore items_;
  BookStore books_;
  CommentStore comments_;
  Deployment deployment_;
  ShopApi shop_;
  HomeApi home_;
  RouteTable routes_;
};

TEST_F(SearchRoutes, EveryKindHasAWordWhoseResultsRunOverPagesAndTheLastPageHoldsTheRest) {
  for (const SearchRoute& route : kSearches) {
    SCOPED_TRACE(route.path);
    Json first = Search(route, "용사", 1);
    ASSERT_EQ(Err(first), result::kOk);
    const Json& list = first[route.listKey];
    const int total = list.value("total", 0);
    const int lastPage = list.value("last_page", 0);
    EXPECT_GT(lastPage, 1);
    // Rounds up to whole pages: a total of 61 gives (61 + 29) / 30 = 3 pages with 61 - 60 = 1
    // result on the last, while 60 gives 2 pages and a full last page of 30.
    EXPECT_EQ(lastPage, (total + 29) / 30);
    EXPECT_EQ(list["data"].size(), 30u);
    Json last = Search(route, "용사", lastPage);
    EXPECT_EQ(last[route.listKey]["data"].size(), static_cast<size_t>(total - 30 * (lastPage - 1)));
    // A page past the end still has its list, only with no entries.
    EXPECT_TRUE(Search(route, "용사", lastPage + 1)[route.listKey]["data"].empty());
  }
}

TEST_F(SearchRoutes, AThousandWritersShareAWord) {
  // Index 2 is the nickname search, so the order of kSearches matters here. Its 1000 matches fill
  // 33 pages of 30, and the last 10 make page 34.
  Json body = Search(kSearches[2], "이야기꾼", 1);
  ASSERT_EQ(Err(body), result::kOk);
  EXPECT_EQ(body["user"].value("total", 0), 1000);
  EXPECT_EQ(body["user"].value("last_page", 0), 34);
}

TEST_F(SearchRoutes, AOneCharacterWordIsRefusedWithItsOwnCodeOnEverySearch) {
  struct Case {
    const char* word;
    int err;
  };
  // Length is counted in characters after the spaces around the word are dropped: the emoji takes
  // four bytes in UTF-8 but is still one character. Two characters are enough, and an empty word
  // is accepted instead of being called too short.
  const Case cases[] = {
      {"별", search::kWordTooShort}, {" 별 ", search::kWordTooShort}, {"😀", search::kWordTooShort},
      {"a", search::kWordTooShort},  {"별의", result::kOk},           {"", result::kOk},
  };
  for (const SearchRoute& route : kSearches) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(route.path) + " [" + c.word + "]");
      EXPECT_EQ(Err(Search(route, c.word, 1)), c.err);
    }
  }
}

TEST_F(SearchRoutes, TheSizedTagsAreFoundBySearchAndListTheirWorldsThirtyAPage) {
  // Only the first page of this search is read, so the four sized tags must be among its first 30
  // results.
  Json tags = Search(kSearches[3], "용사", 1);
  const std::pair<int, int> sized[] = {
      {search::kEmptyTag, 0}, {search::kTag29, 29}, {search::kTag30, 30}, {search::kTag31, 31}};
  for (const auto& [key, worlds] : sized) {
    SCOPED_TRACE(key);
    bool found = false;
    for (const Json& t : tags["tag"]["data"]) found = found || t.value("c_world_tag_key", 0) == key;
    EXPECT_TRUE(found);
    // Asks for one page of the current tag's worlds, checks that it succeeded and hands back the
    // list.
    auto page = [&](int n) {
      Json body = Post("maintaglist_V1",
                       {{"c_world_tag_key", std::to_string(key)}, {"page", std::to_string(n)}, {"paginate", "30"}});
      EXPECT_EQ(Err(body), result::kOk);
      return body["worldlist"];
    };
    const Json first = page(1);
    EXPECT_EQ(first.value("total", -1), worlds);
    // The sizes sit around the page limit: 29 and 30 worlds fit on page one and leave page two
    // empty, while 31 puts 30 on the first page and 1 on the second.
    EXPECT_EQ(first["data"].size(), static_cast<size_t>(std::min(worlds, 30)));
    EXPECT_EQ(page(2)["data"].size(), static_cast<size_t>(std::max(worlds - 30, 0)));
    // The empty tag has no first world to look at.
    if (!first["data"].empty()) {
      EXPECT_GT(first["data"][0].value("world_key", 0), 0);
    }
  }
}

}  // namespace
}  // namespace backend
