// The home feed, main list, live chat, support, report and mission routes, called directly.
#include "backend/api/home_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

using Json = nlohmann::json;

class HomeWireRoutes : public ::testing::Test {
 protected:
  HomeWireRoutes() : api_(accounts_, books_, comments_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
  }

  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }

  Reply Call(const std::string& method, const std::string& path, FormFields fields, std::optional<std::string> token) {
    RecordedRequest request;
    request.method = method;
    request.path = path;
    if (token) request.authorization = "Bearer " + *token;
    request.fields = std::move(fields);
    return routes_.Dispatch(request);
  }
  Reply Post(const std::string& path, FormFields fields, std::optional<std::string> token) {
    return Call("POST", "/api/" + path, std::move(fields), std::move(token));
  }
  static Json Body(const Reply& reply) {
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(body.is_object()) << reply.body;
    return body;
  }
  static int Err(const Reply& reply) {
    Json body = Body(reply);
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }

  AccountStore accounts_;
  Deployment deployment_;
  BookStore books_;
  CommentStore comments_;
  HomeApi api_;
  RouteTable routes_;
};

TEST_F(HomeWireRoutes, SignedInPathsAsk401AndOpenListsAnswerWithoutAToken) {
  const FormFields paging{{"page", "1"}, {"paginate", "10"}};
  const char* signedIn[] = {
      "mybookwritinglist",
      "live/store",
      "live/update",
      "item/support",
      "support/getheartcnt",
      "support/getheartlist",
      "support/sendheartlist",
      "support/getheartsubmit",
      "level/gainaspair",
      "reportlist",
      "reportadd",
      "common/fixsort",
      "blockdesc",
      "event/signupcheck",
      "event/signup",
      "mission/mylist",
  };
  for (const char* path : signedIn) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Post(path, paging, std::nullopt).status, 401);
    EXPECT_EQ(Post(path, paging, "not-a-token").status, 401);
  }
  const char* open[] = {"featurebanner",  "editorspick",   "maintagget",         "maintaglist",
                        "maintaglist_V1", "weekranktop10", "mission/mylistnauth"};
  for (const char* path : open) {
    SCOPED_TRACE(path);
    Reply reply = Post(path, paging, std::nullopt);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(Body(reply).is_object());
  }
  // Public lists a guest reads, where a lost sign-in is still told.
  const char* guestToo[] = {"home/hometab",      "home/hometablist", "home/bookreadcntsort",
                            "studio/surveylist", "mainbooklist",     "mainworldlist",
                            "updatebooklist",    "live/list",        "viewterms"};
  for (const char* path : guestToo) {
    SCOPED_TRACE(path);
    Reply reply = Post(path, paging, std::nullopt);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(Body(reply).is_object());
    EXPECT_EQ(Post(path, paging, "not-a-token").status, 401);
  }
}

TEST_F(HomeWireRoutes, BadFieldsAreRefusedWithACode) {
  const std::string token = SignIn("입력검사");
  const std::string self = std::to_string(accounts_.FindByNickname("입력검사")->userKey);
  struct Case {
    const char* name;
    const char* path;
    FormFields fields;
    int err;
  };
  const FormFields module{
      {"hometab_key", "104"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}};
  auto with = [](FormFields f, const std::string& name, const std::string& value) {
    for (auto& [k, v] : f)
      if (k == name) v = value;
    return f;
  };
  const std::vector<Case> cases = {
      {"page 0", "home/hometablist", with(module, "page", "0"), result::kBadField},
      {"page size past the limit", "home/hometablist", with(module, "paginate", "101"), result::kBadField},
      {"key not a number", "home/hometablist", with(module, "hometab_key", "104a"), result::kBadField},
      {"no such module", "home/hometablist", with(module, "hometab_key", "99999"), 50},
      {"survey not two keys", "home/hometablist", with(with(module, "hometab_key", "701"), "survey_list_key", "2;5"),
       result::kBadField},
      {"page near INT_MAX is empty, not a crash", "home/hometablist", with(module, "page", "2147483647"), result::kOk},
      {"blank live post", "live/store", {{"content", "  \n "}}, result::kBadField},
      {"live post too long", "live/store", {{"content", std::string(201, 'a')}}, result::kBadField},
      {"live post not UTF-8", "live/store", {{"content", "\xff\xfe"}}, result::kBadField},
      {"report of the guide entry", "live/update", {{"live_key", "0"}}, 51},
      {"support to oneself", "item/support", {{"itembuy_key", "3"}, {"wuser_key", self}, {"message", ""}}, 52},
      {"support to nobody",
       "item/support",
       {{"itembuy_key", "3"}, {"wuser_key", "-4"}, {"message", ""}},
       result::kBadField},
      {"unknown report type", "reportlist", {{"c_report_type", "9"}}, result::kBadField},
      {"unknown report reason",
       "reportadd",
       {{"report_type", "1"}, {"target_key", "5"}, {"c_report_key", "77"}, {"content", ""}},
       result::kBadField},
      {"pin list not JSON", "common/fixsort", {{"key_type", "1"}, {"fixudpate", "[{"}}, result::kBadField},
      {"pin place out of range",
       "common/fixsort",
       {{"key_type", "1"}, {"fixudpate", R"([{"key":5,"sort":4}])"}},
       result::kBadField},
      {"unknown board",
       "common/fixsort",
       {{"key_type", "7"}, {"fixudpate", R"([{"key":5,"sort":1}])"}},
       result::kBadField},
      {"unknown terms page",
       "viewterms",
       {{"service_type", "0"}, {"terms_type", "4"}, {"os_type", "1"}, {"countrycode", "KR"}},
       result::kBadField},
      {"country code not two letters",
       "viewterms",
       {{"service_type", "0"}, {"terms_type", "0"}, {"os_type", "1"}, {"countrycode", "KOR"}},
       result::kBadField},
      {"another event", "event/signupcheck", {{"event_type", "3"}}, result::kOk},
      {"unknown list kind",
       "mission/mylist",
       {{"mission_type", "2"}, {"sort", "0"}, {"book_key", "0"}},
       result::kBadField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Post(c.path, c.fields, token)), c.err);
  }
}

TEST_F(HomeWireRoutes, ASecondReportOfOneTargetIsRefused) {
  const std::string token = SignIn("신고자");
  const FormFields report{{"report_type", "3"}, {"target_key", "812"}, {"c_report_key", "1"}, {"content", "욕설"}};
  EXPECT_EQ(Err(Post("reportadd", report, token)), result::kOk);
  EXPECT_EQ(Err(Post("reportadd", report, token)), 55);
  // Another user may still report it.
  EXPECT_EQ(Err(Post("reportadd", report, SignIn("다른신고자"))), result::kOk);
}

// The server answers on several threads: posts made at once all land, each with a key of its own.
TEST_F(HomeWireRoutes, LivePostsFromManyThreadsGetDistinctKeys) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 25;
  const std::string token = SignIn("동시작성");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) Post("live/store", {{"content", "글 " + std::to_string(t * 100 + i)}}, token);
    });
  }
  for (std::thread& t : threads) t.join();
  Json list = Body(Post("live/list", {{"page", "1"}, {"paginate", "100"}}, token));
  std::set<int> keys;
  for (const Json& entry : list["live"]["data"])
    if (entry["nick_nm"] == "동시작성") keys.insert(entry["live_key"].get<int>());
  EXPECT_EQ(keys.size(), static_cast<size_t>(kThreads * kPosts));
}

TEST_F(HomeWireRoutes, TermsAddressesPointAtServedPages) {
  const std::string token = SignIn("약관읽기");
  Json body = Body(
      Post("viewterms", {{"service_type", "0"}, {"terms_type", "2"}, {"os_type", "1"}, {"countrycode", "KR"}}, token));
  const std::string url = body.value("URL", "");
  ASSERT_EQ(url.rfind(deployment_.baseUrl, 0), 0u) << url;
  Reply page = Call("GET", "/web/terms/2", {}, std::nullopt);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("개인정보 처리방침"), std::string::npos);
  EXPECT_EQ(Call("GET", "/web/terms/9", {}, std::nullopt).status, 404);
  EXPECT_EQ(Call("GET", "/web/terms/", {}, std::nullopt).status, 404);
}

TEST_F(HomeWireRoutes, JoiningTheEventGivesEnergyOnce) {
  const std::string token = SignIn("이벤트참가");
  Json first = Body(Post("event/signup", {{"event_type", "0"}}, token));
  EXPECT_EQ(first["energy"], HomeSupportApi::kEventEnergy);
  EXPECT_EQ(Err(Post("event/signup", {{"event_type", "0"}}, token)), 1);
  EXPECT_EQ(accounts_.FindByNickname("이벤트참가")->energy, HomeSupportApi::kEventEnergy);
}

}  // namespace
}  // namespace backend
