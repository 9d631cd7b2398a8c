// The home feed, main list, live chat, support, report and mission routes, called directly.
#include "backend/api/home_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Length is counted in pieces, not bytes: a four-byte emoji repeated 201 times gives 804 bytes,
// 201 code points and 402 UTF-16 units.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// GoogleTest builds a new fixture for each test, so accounts, live chat, supports, reports and
// event joins never carry over from one test to the next. Requests go straight into the route
// table with no socket, yet still pass the sign-in checks made there.
class HomeWireRoutes : public ::testing::Test {
 protected:
  // HomeApi keeps the deployment by reference, so a base URL set after api_ is built is still the
  // one its handlers read.
  HomeWireRoutes() : api_(accounts_, books_, comments_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
  }

  // The account gets a nickname and otherwise default fields. What Seed returns serves as the
  // bearer token, and a test that needs the user key looks the account up again by nickname.
  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }

  // The token has three cases: nullopt sends no authorization at all, an empty string sends
  // "Bearer " with nothing after it, as a guest's client does, and other text is sent as the token
  // itself.
  Reply Call(const std::string& method, const std::string& path, FormFields fields, std::optional<std::string> token) {
    RecordedRequest request;
    request.method = method;
    request.path = path;
    if (token) request.authorization = "Bearer " + *token;
    request.fields = std::move(fields);
    return routes_.Dispatch(request);
  }
  // Paths in the tests leave out the "/api/" prefix; the terms pages live outside it and go
  // through Call instead.
  Reply Post(const std::string& path, FormFields fields, std::optional<std::string> token) {
    return Call("POST", "/api/" + path, std::move(fields), std::move(token));
  }
  static Json Body(const Reply& reply) {
    // With exceptions turned off, a reply that is not JSON parses to a discarded value, so the
    // expectation fails and prints the body instead of the test ending in an exception.
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(body.is_object()) << reply.body;
    return body;
  }
  // Gives -1 when the reply has no "result" or the result has no "err", so a malformed reply shows
  // up as a wrong code.
  static int Err(const Reply& reply) {
    Json body = Body(reply);
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }

  // Declaration order matters: the stores and the deployment must exist before api_ takes
  // references to them. Destruction runs backwards, so the route table goes before the api_ object
  // its handlers call.
  AccountStore accounts_;
  Deployment deployment_;
  BookStore books_;
  CommentStore comments_;
  HomeApi api_;
  RouteTable routes_;
};

TEST_F(HomeWireRoutes, SignedInPathsAsk401AndOpenListsAnswerWithoutAToken) {
  // The same two fields go to every path, even where they do not fit, because the subject here is
  // the HTTP status. A refused field still answers 200 with a code in the body: "viewterms" gets
  // no terms_type here and is expected to answer 200.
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
      "event/signupcheck",
      "event/signup",
      "mission/mylist",
  };
  // A missing token and an unknown one must both stop at 401, before the handler looks at the
  // fields.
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
    // Here a guest and a failed sign-in part ways: no token is served, while a token that matches
    // no account gets 401, so the client learns that its session is gone.
    EXPECT_EQ(Post(path, paging, "not-a-token").status, 401);
  }
}

TEST_F(HomeWireRoutes, BadFieldsAreRefusedWithACode) {
  const std::string token = SignIn("입력검사");
  // SignIn returns just the token, so the user key needed for the support to oneself is read back
  // from the store.
  const std::string self = std::to_string(accounts_.FindByNickname("입력검사")->userKey);
  struct Case {
    const char* name;
    const char* path;
    FormFields fields;
    int err;
  };
  // A request that is valid as it stands. The cases change one field of it at a time, or two for
  // the survey case, so a refusal can be put down to that change.
  const FormFields module{
      {"hometab_key", "103"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}};
  // Works on its own copy, so the base request stays intact between cases. It replaces the value
  // of a field already there; a name that is not in the list changes nothing and the request would
  // go out valid.
  auto with = [](FormFields f, const std::string& name, const std::string& value) {
    for (auto& [k, v] : f)
      if (k == name) v = value;
    return f;
  };
  // Several cases sit just past a limit: 401 letters and 201 emoji (402 units) against 400 units,
  // a page size of 101 against 100. Page 2147483647 at size 10 would start at item 21474836460,
  // beyond 32 bits, and has to come back as an empty page with kOk. A writer key of -4 fails as a
  // field, so it gives kBadField and not the 52 of an unknown writer.
  const std::vector<Case> cases = {
      {"page 0", "home/hometablist", with(module, "page", "0"), result::kBadField},
      {"page size past the limit", "home/hometablist", with(module, "paginate", "101"), result::kBadField},
      {"key not a number", "home/hometablist", with(module, "hometab_key", "103a"), result::kBadField},
      {"no such module", "home/hometablist", with(module, "hometab_key", "99999"), 50},
      {"survey not two keys", "home/hometablist", with(with(module, "hometab_key", "104"), "survey_list_key", "2;5"),
       result::kBadField},
      {"page near INT_MAX is empty, not a crash", "home/hometablist", with(module, "page", "2147483647"), result::kOk},
      {"blank live post", "live/store", {{"content", "  \n "}}, result::kBadField},
      {"live post past 400 units", "live/store", {{"content", std::string(401, 'a')}}, result::kBadField},
      {"live post of 201 emoji (402 units)",
       "live/store",
       {{"content", Repeat("\xF0\x9F\x98\x80", 201)}},
       result::kBadField},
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

// The sample feed of each home category: its modules in display order, with the size of each module's list
// (none for a module with no list). The client's sub-tabs are built against these.
TEST_F(HomeWireRoutes, EachHomeCategoryHoldsItsModulesInDisplayOrder) {
  // The expected module kind ("hmodule_key") and the "total" of its list; nullopt means that no
  // list in the reply carries a total.
  struct Module {
    int kind;
    std::optional<int> total;
  };
  struct Case {
    const char* name;
    int category;
    std::vector<Module> modules;
  };
  // A kind can occur twice in one category, as 41 does in the home tab with totals of 26 and 21,
  // so modules are matched by position and not by kind.
  const std::vector<Case> cases = {
      {"home",
       1,
       {{0, 3},
        {38, 5},
        {41, 26},
        {47, 12},
        {48, 30},
        {71, 10},
        {81, 4},
        {43, 12},
        {72, 10},
        {82, 4},
        {41, 21},
        {3, std::nullopt},
        {91, 1},
        {999, 2}}},
      {"original", 2, {{33, 2}, {45, 18}, {55, 25}, {91, 1}, {43, 21}, {38, 5}}},
      {"with", 3, {{0, 2}, {1, 1}, {33, 3}, {45, 18}, {55, 15}, {91, 1}, {41, 10}}},
      {"pick", 4, {{0, 2}, {1, 1}, {33, 5}, {2, 25}, {37, 25}, {43, 21}, {45, 18}, {55, 24}}},
      {"world", 5, {{39, 23}, {301, 7}, {302, 10}}},
      {"story", 6, {{47, 12}, {48, 40}}},
      {"no such category", 8, {}},
  };
  // An empty string and not nullopt, so the requests carry an empty bearer.
  const std::string guest;  // every list here is public
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json tab = Body(Post("home/hometab", {{"home_category_key", std::to_string(c.category)}}, guest));
    ASSERT_EQ(tab["result"]["err"], result::kOk);
    std::vector<Json> records(tab["hometab"].begin(), tab["hometab"].end());
    // The order to check is the one given by "sort", whatever order the records arrive in. The
    // stable sort leaves records with equal values in reply order.
    std::stable_sort(records.begin(), records.end(),
                     [](const Json& a, const Json& b) { return a["sort"].get<int>() < b["sort"].get<int>(); });
    // Has to be an ASSERT: the loop below indexes the expected modules by the record's position
    // and would run past their end if the reply held more.
    ASSERT_EQ(records.size(), c.modules.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string key = std::to_string(records[i]["hometab_key"].get<int>());
      SCOPED_TRACE(key);
      // Module keys carry their category in the hundreds: 103 / 100 is 1, the home tab, and 601 /
      // 100 is 6, the story tab.
      EXPECT_EQ(records[i]["hometab_key"].get<int>() / 100, c.category);
      EXPECT_EQ(records[i]["hmodule_key"], c.modules[i].kind);
      EXPECT_FALSE(records[i]["title"].get<std::string>().empty());
      // The first genre's stories for kind 48; the filter leaves other kinds alone.
      Json list = Body(Post(
          "home/hometablist",
          {{"hometab_key", key}, {"page", "1"}, {"paginate", "100"}, {"survey_list_key", ""}, {"tag_genre_key", "1"}},
          guest));
      ASSERT_EQ(list["result"]["err"], result::kOk);
      std::optional<int> total;
      // The list's name differs by module ("booklist", "worldlist", "writelist" and others), so
      // the total is taken from whichever member holds one. With none, the optional stays empty
      // and equals the nullopt expected for that module.
      for (const auto& [name, value] : list.items()) {
        if (name != "result" && value.is_object() && value.contains("total")) total = value["total"].get<int>();
      }
      EXPECT_EQ(total, c.modules[i].total);
    }
  }
}

// What the cards are tested against: pictures, names and dates that are missing, blocked or unreadable.
TEST_F(HomeWireRoutes, TheSampleFeedCarriesTheAwkwardRecords) {
  // Reads the module's first page at the largest size accepted, 100 items. If the named list is
  // missing the result is null, over which any() finds nothing, so the expectation fails.
  auto list = [&](const char* key, const char* name) {
    Json body = Body(Post(
        "home/hometablist",
        {{"hometab_key", key}, {"page", "1"}, {"paginate", "100"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}},
        std::string()));
    return body[name]["data"];
  };
  // False for an empty list, so these checks also prove that the list has items.
  auto any = [](const Json& items, const std::function<bool(const Json&)>& test) {
    return std::any_of(items.begin(), items.end(), test);
  };
  EXPECT_TRUE(any(list("103", "booklist"), [](const Json& b) { return b["illust_img_url"] == ""; }));
  EXPECT_TRUE(any(list("103", "booklist"), [](const Json& b) { return b["user_block_type"] == 1; }));
  EXPECT_TRUE(any(list("103", "booklist"), [](const Json& b) { return b["adult_type"] == 1; }));
  EXPECT_TRUE(any(list("110", "writelist"), [](const Json& w) { return w["nick_nm"] == ""; }));
  EXPECT_TRUE(any(list("404", "writelist"), [](const Json& w) { return w["user_block_type"] == 1; }));
  EXPECT_TRUE(any(list("403", "worldlist"), [](const Json& w) { return w["world_key"] == 0; }));
  EXPECT_TRUE(any(list("203", "worlddetail"), [](const Json& d) { return d["img_url"] == ""; }));
  // The text means "yesterday evening", which no date format parses; the client has to cope with
  // it as a plain string.
  EXPECT_EQ(list("306", "worldtalk")[0]["comment_create_dt"], "어제 저녁");
  // Emoji in a book's title (four UTF-8 bytes) and a world's.
  EXPECT_TRUE(any(list("103", "booklist"), [](const Json& b) {
    return b["book_nm"].get<std::string>().find("\xF0\x9F\x90\x88") != std::string::npos;
  }));
  EXPECT_TRUE(any(list("102", "worldlist"), [](const Json& w) {
    // This character takes three UTF-8 bytes, against four for the one in the book title, so both
    // lengths occur in the samples.
    return w["title"].get<std::string>().find("\xE2\x9C\xA8") != std::string::npos;
  }));
  // The banners act on a world, the contest (an https page) and a tag.
  const Json banners = list("101", "banner");
  // Guards the three indexed reads that follow.
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(banners[0]["hometablist_type"], 3);
  // rfind with position 0 can match at the very start alone, which makes this a "starts with"
  // test.
  EXPECT_EQ(banners[0]["link_url"].get<std::string>().rfind("https://", 0), 0u);
  EXPECT_EQ(banners[1]["hometablist_type"], 0);
  EXPECT_EQ(banners[2]["hometablist_type"], 22);
}

TEST_F(HomeWireRoutes, ASecondReportOfOneTargetIsRefused) {
  const std::string token = SignIn("신고자");
  // The first report is accepted only if the samples list reason 1 under type 3; otherwise it
  // would be refused as a bad field before any duplicate check.
  const FormFields report{{"report_type", "3"}, {"target_key", "812"}, {"c_report_key", "1"}, {"content", "욕설"}};
  EXPECT_EQ(Err(Post("reportadd", report, token)), result::kOk);
  EXPECT_EQ(Err(Post("reportadd", report, token)), 55);
  // Another user may still report it.
  EXPECT_EQ(Err(Post("reportadd", report, SignIn("다른신고자"))), result::kOk);
}

// The server answers on several threads: posts made at once all land, each with a key of its own.
TEST_F(HomeWireRoutes, LivePostsFromManyThreadsGetDistinctKeys) {
  // 4 threads of 25 posts make 100, exactly the largest page a list request accepts, so one page
  // read below can hold them all. Raising either number would call for reading further pages.
  constexpr int kThreads = 4;
  constexpr int kPosts = 25;
  const std::string token = SignIn("동시작성");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop goes on changing it while the
    // threads run; everything else is shared by reference and outlives them through the joins
    // below.
    threads.emplace_back([&, t] {
      // Every text is distinct, from 0 to 24 for the first thread up to 300 to 324 for the last.
      // Replies are dropped here; the list read after the joins shows what was stored.
      for (int i = 0; i < kPosts; ++i) Post("live/store", {{"content", "글 " + std::to_string(t * 100 + i)}}, token);
    });
  }
  // All posts must be finished before the list is read, or some could still be missing from it.
  for (std::thread& t : threads) t.join();
  Json list = Body(Post("live/list", {{"page", "1"}, {"paginate", "100"}}, token));
  // A set folds equal keys together, so a lost post and a key given out twice both bring the count
  // below 100.
  std::set<int> keys;
  for (const Json& entry : list["live"]["data"])
    if (entry["nick_nm"] == "동시작성") keys.insert(entry["live_key"].get<int>());
  EXPECT_EQ(keys.size(), static_cast<size_t>(kThreads * kPosts));
}

// What the client's input takes goes through whole: 400 UTF-16 units, whether Korean or emoji (two units each).
TEST_F(HomeWireRoutes, ALivePostOfFourHundredUnitsIsStoredWhole) {
  const std::string token = SignIn("긴글작성");
  // Each text is 400 units long but differs in bytes: 1200 for the Korean one, 800 for the emoji
  // and 400 for the letters. A limit that counted bytes would refuse the first two.
  const std::string texts[] = {Repeat("가", 400), Repeat("\xF0\x9F\x98\x80", 200), Repeat("a", 400)};
  for (const std::string& text : texts) {
    Json posted = Body(Post("live/store", {{"content", text}}, token));
    ASSERT_EQ(posted["result"]["err"], result::kOk);
    // A page of one item holds the newest entry, which must be the one just posted; the matching
    // key confirms that it is no older line with the same text.
    Json list = Body(Post("live/list", {{"page", "1"}, {"paginate", "1"}}, token));
    EXPECT_EQ(list["live"]["data"][0]["content"], text);
    EXPECT_EQ(list["live"]["data"][0]["live_key"], posted["live"]["live_key"]);
  }
}

// The chat a guest opens (an empty bearer): 45 lines, newest first, in pages of 20, 20 and 5.
TEST_F(HomeWireRoutes, TheSampleLiveChatComesInPagesNewestFirst) {
  struct Case {
    int page;
    size_t lines;
  };
  std::vector<int> keys;
  // 45 lines at 20 a page end with 5 on page 3. Page 4 lies past the end and must still answer kOk
  // with the full total and no lines.
  for (const Case& c : {Case{1, 20}, Case{2, 20}, Case{3, 5}, Case{4, 0}}) {
    SCOPED_TRACE(c.page);
    Json list = Body(Post("live/list", {{"page", std::to_string(c.page)}, {"paginate", "20"}}, std::string()));
    ASSERT_EQ(list["result"]["err"], result::kOk);
    EXPECT_EQ(list["live"]["total"], 45);
    ASSERT_EQ(list["live"]["data"].size(), c.lines);
    for (const Json& line : list["live"]["data"]) keys.push_back(line["live_key"].get<int>());
  }
  // Read backwards the keys must rise, so across the joined pages they fall from newest to oldest.
  EXPECT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << "newest first";
  // is_sorted accepts equal neighbours, so this separate check catches a line that turns up on two
  // pages.
  EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size());
}

// The recommendation samples by age and gender choice: four or more, two, or none, with the ratings the cards
// are tested against.
TEST_F(HomeWireRoutes, RecommendedStoriesFollowTheTwoChoices) {
  struct Case {
    const char* survey;
    std::vector<std::string> ratings;
  };
  // The survey field holds two choice keys joined by a comma. The ratings are compared as text and
  // in order, since "4.0" and "x" must reach the client unchanged: one would lose its zero as a
  // number and the other is not a number.
  const std::vector<Case> cases = {
      {"1,5", {"4.56", "4.0", "3.99", "x", "4.3"}},
      {"1,6", {"4.4", "4.2"}},
      {"1,7", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.survey);
    Json list = Body(Post("home/hometablist",
                          {{"hometab_key", "601"},
                           {"page", "1"},
                           {"paginate", "10"},
                           {"survey_list_key", c.survey},
                           {"tag_genre_key", "0"}},
                          std::string()));
    ASSERT_EQ(list["result"]["err"], result::kOk);
    std::vector<std::string> ratings;
    for (const Json& story : list["booklist"]["data"]) ratings.push_back(story["rated_avg"].get<std::string>());
    EXPECT_EQ(ratings, c.ratings);
  }
  Json ages = Body(Post("studio/surveylist", {{"survey_key", "1"}}, std::string()));
  EXPECT_EQ(ages["surveylist"].size(), 3u);
}

TEST_F(HomeWireRoutes, TermsAddressesPointAtServedPages) {
  const std::string token = SignIn("약관읽기");
  Json body = Body(
      Post("viewterms", {{"service_type", "0"}, {"terms_type", "2"}, {"os_type", "1"}, {"countrycode", "KR"}}, token));
  // A reply without an address gives an empty string here, which then fails the prefix check
  // instead of throwing.
  const std::string url = body.value("URL", "");
  ASSERT_EQ(url.rfind(deployment_.baseUrl, 0), 0u) << url;
  // The address handed out also carries a country query; the page itself is found by its path
  // alone.
  Reply page = Call("GET", "/web/terms/2", {}, std::nullopt);
  EXPECT_EQ(page.status, 200);
  // Terms type 2 is the privacy policy, so its title in the page shows that the number picked the
  // right text.
  EXPECT_NE(page.body.find("개인정보 처리방침"), std::string::npos);
  // A number past the last terms type and an empty one must both end in 404.
  EXPECT_EQ(Call("GET", "/web/terms/9", {}, std::nullopt).status, 404);
  EXPECT_EQ(Call("GET", "/web/terms/", {}, std::nullopt).status, 404);
}

TEST_F(HomeWireRoutes, JoiningTheEventGivesEnergyOnce) {
  const std::string token = SignIn("이벤트참가");
  Json first = Body(Post("event/signup", {{"event_type", "0"}}, token));
  // The whole balance is compared with the event's gift, which relies on a seeded account starting
  // with no energy.
  EXPECT_EQ(first["energy"], HomeSupportApi::kEventEnergy);
  EXPECT_EQ(Err(Post("event/signup", {{"event_type", "0"}}, token)), 1);
  // Read from the store after the refused second try, this shows that the refusal added nothing.
  EXPECT_EQ(accounts_.FindByNickname("이벤트참가")->energy, HomeSupportApi::kEventEnergy);
}

}  // namespace
}  // namespace backend
