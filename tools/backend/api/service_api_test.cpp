// The customer service, item, notification and my-page routes, called directly.
#include "backend/api/service_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Paths without the "/api/" prefix, which Post adds. The sign-in test and the malformed-field test
// both walk this list, so a path added here gets both checks. A few entries also admit guests, and
// the sign-in test skips its guest checks for those.
const char* const kSignedInPaths[] = {
    "cs/inquiryList",
    "cs/faqList",
    "item/buylist",
    "item/buylist/package",
    "item/use",
    "item/unuse",
    "devicetoken",
    "removedevicetoken",
    "newnoti",
    "getnoti",
    "getnotisetting",
    "setnotisetting",
    "onnotisetting",
    "offnotisetting",
    "notisubscribe",
    "notiunsubscribe",
    "myuserinfo",
    "myintroupdate",
    "myprofileupdate",
    "mybooklist1",
    "mybooklist2",
    "mybookreadtop10",
    "mybookfavoritelist",
    "mybookmarkadd",
    "mybookmarkdelete",
    "mybookmarklist",
    "mybookmarkbooklist",
    "myworldmakelist",
    "myworldmemberlist",
    "myuserlevel",
    "myworldlevel",
    "mybookpaidstatus",
    "mybookpaidstatus_V1",
    "mybookpaid",
    "worldbuilding/sendnoti",
};

// Each test gets fresh stores, a fresh ServiceApi and its own route table, so nothing carries over
// between tests. Requests go straight to Dispatch without a network connection.
class ServiceWireRoutes : public ::testing::Test {
 protected:
  // Setting baseUrl after api_ is built still works because ServiceApi keeps a reference to the
  // deployment. The member order below matters too: the stores are built before api_, which refers
  // to them, and routes_ is destroyed before api_, which its handlers call.
  ServiceWireRoutes() : api_(accounts_, items_, worlds_, books_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
  }

  // Returns the token Seed gives for the new account. The nickname is more than a label: the
  // bookmark samples a reader starts with depend on it.
  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    account.writerType = 1;
    return accounts_.Seed(account);
  }

  // The token has three cases: nullopt sends no authorization at all, an empty string sends
  // "Bearer " with nothing behind it, and other text is sent as the token.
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
    // Parsing with exceptions off turns bad JSON into a discarded value, so it is reported as a
    // test failure with the body shown. A missing result block or code gives -1, which fails both
    // the checks for 0 and those for at least 0.
    Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_FALSE(body.is_discarded()) << reply.body;
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }

  AccountStore accounts_;
  ItemStore items_;
  WorldStore worlds_;
  BookStore books_;
  Deployment deployment_;
  ServiceApi api_;
  RouteTable routes_;
};

TEST_F(ServiceWireRoutes, SignedInPathsAsk401AndTheSignedOutSettingsAnswerWithoutAToken) {
  for (const char* path : kSignedInPaths) {
    SCOPED_TRACE(path);
    // Applies to all listed paths, the public ones too: a token that is not recognised is answered
    // with 401, not treated as a guest.
    EXPECT_EQ(Post(path, {}, "no-such-token").status, 401);
    // The questions and answers are public: a guest reads them.
    if (std::string_view(path) == "cs/faqList") continue;
    // A guest has no notifications, and is told so with an empty list.
    if (std::string_view(path) == "getnoti") continue;
    // A guest's bookmark is answered with a result code (the reading tests try it).
    if (std::string_view(path).starts_with("mybookmark") && !std::string_view(path).ends_with("list")) continue;
    // No header and an empty token must both count as signed out.
    EXPECT_EQ(Post(path, {}, std::nullopt).status, 401);
    EXPECT_EQ(Post(path, {}, "").status, 401);
  }
  Reply defaults = Post("getnotisettingwithoutlogin", {}, std::nullopt);
  EXPECT_EQ(defaults.status, 200);
  EXPECT_EQ(Err(defaults), 0);
  EXPECT_FALSE(Json::parse(defaults.body)["setting"].empty());
}

// Whatever a client sends, every route answers JSON with a result block and never fails.
TEST_F(ServiceWireRoutes, MalformedFieldsGetAResultCodeNeverACrash) {
  const std::string token = SignIn("엉뚱한값");
  // Each set goes to each path, so most routes also receive fields they do not use. The sets mix
  // missing fields, broken lists such as "1,,2", negative keys, numbers beyond a 32-bit int such
  // as 99999999999, overlong text and bytes that are not UTF-8.
  const std::vector<FormFields> inputs = {
      {},
      {{"page", "-1"}, {"paginate", "0"}, {"book_key", "abc"}, {"item_type", ",,"}, {"categories", "[1,"}},
      {{"page", "2147483647"}, {"paginate", "100"}, {"block_status", "7"}, {"countrycode", "kr"}},
      {{"itembuy_key", "99999999999"}, {"book_key", "-3"}, {"chapter_key", "1"}, {"pos_y", std::string(200, 'y')}},
      {{"categories", "[99999999999]"}, {"category", "x"}, {"status", "1"}, {"type", "0"}, {"target_key", "-1"}},
      {{"intro", std::string("\xff\xfe", 2)}, {"profile_url", std::string(3000, 'p')}, {"device_token", ""}},
      {{"world_list_detail_key", "1,,2"}, {"book_nm", ""}, {"chapter_no", "0"}, {"no_fcm", "2"}, {"lv_type", "9"}},
  };
  for (const char* path : kSignedInPaths) {
    for (size_t i = 0; i < inputs.size(); ++i) {
      SCOPED_TRACE(std::string(path) + " input " + std::to_string(i));
      Reply reply = Post(path, inputs[i], token);
      // A refusal travels as a code in the body while the HTTP status stays 200. The same user
      // sends all the sets, so changes made by an earlier one are still in place for the next.
      EXPECT_EQ(reply.status, 200);
      EXPECT_GE(Err(reply), 0);
    }
  }
  // The paging past the end answers an empty page, not an error.
  Reply far = Post("cs/inquiryList", {{"paginate", "100"}, {"page", "2147483647"}, {"countrycode", "kr"}}, token);
  EXPECT_EQ(Err(far), 0);
  EXPECT_TRUE(Json::parse(far.body)["notice"]["data"].empty());
}

// Both users are seeded from the same samples, including item 9001. Only the first one applies it
// and opens the notifications; the second must still see the item unapplied and the notifications
// unread.
TEST_F(ServiceWireRoutes, EachUserKeepsTheirOwnItemsAndNotifications) {
  const std::string a = SignIn("첫번째");
  const std::string b = SignIn("두번째");
  ASSERT_EQ(Err(Post("item/use", {{"itembuy_key", "9001"}, {"book_key", "0"}}, a)), 0);
  ASSERT_EQ(Err(Post("getnoti", {}, a)), 0);
  // Gives -1 when item 9001 is not listed, so a missing item is not mistaken for an unapplied one.
  auto equipped = [&](const std::string& token) {
    Json list = Json::parse(Post("item/buylist", {{"item_type", "1"}}, token).body)["itemList"];
    for (const Json& item : list)
      if (item["itembuy_key"] == 9001) return item["equip_type"].get<int>();
    return -1;
  };
  EXPECT_EQ(equipped(a), 1);
  EXPECT_EQ(equipped(b), 0);
  EXPECT_FALSE(Json::parse(Post("newnoti", {}, a).body)["new_notif"].get<bool>());
  EXPECT_TRUE(Json::parse(Post("newnoti", {}, b).body)["new_notif"].get<bool>());
}

// Routes are served on several threads at once: bookmarks added together all get their own key.
TEST_F(ServiceWireRoutes, BookmarksAddedFromSeveralThreadsGetDistinctKeys) {
  const std::string token = SignIn("동시작가");
  constexpr int kThreads = 4;
  constexpr int kEach = 25;
  // Sized before the threads start, and each thread appends only to its own inner vector, so the
  // test needs no lock of its own. The vectors are read only after the join.
  std::vector<std::vector<int>> keys(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        Reply r = Post("mybookmarkadd", {{"chapter_key", "510101"}, {"pos_y", std::to_string(i)}}, token);
        // A reply without a key is recorded as 0 instead of throwing inside the thread, which
        // would end the whole process.
        keys[t].push_back(Json::parse(r.body).value("bookmark_key", 0));
      }
    });
  }
  for (auto& th : threads) th.join();
  std::set<int> distinct;
  for (const auto& k : keys) distinct.insert(k.begin(), k.end());
  // 4 threads with 25 bookmarks each must give 100 different keys; a key handed out twice makes
  // the set smaller.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kEach));
  // Needed beside the size check: a single failed add would record one 0, which still counts as a
  // distinct value and leaves the size at 100.
  EXPECT_EQ(distinct.count(0), 0u);
  // The adds named only chapter 510101; the list is asked for by book 5101, so this also shows
  // that the bookmarks were filed under that book and none was lost.
  Json listed = Json::parse(Post("mybookmarklist", {{"book_key", "5101"}}, token).body)["bookmark"];
  EXPECT_EQ(listed.size(), static_cast<size_t>(kThreads * kEach));
}

// The readers the driver and the feature tests sign in as find bookmarks under two books; another reader none.
TEST_F(ServiceWireRoutes, TheSampleReadersStartWithBookmarksUnderTwoBooks) {
  struct Case {
    const char* nickname;
    std::vector<int> books;
    std::vector<size_t> marksPerBook;
  };
  // Nickname, expected books in order, and bookmarks per book: the first two readers have two in
  // 6101 and one in 6102, the third starts with none.
  const Case cases[] = {
      {"루멘독자", {6101, 6102}, {2, 1}},
      {"카카오독자", {6101, 6102}, {2, 1}},
      {"처음독자", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    const std::string token = SignIn(c.nickname);
    Json books = Json::parse(Post("mybookmarkbooklist", {{"paginate", "30"}, {"page", "1"}}, token).body);
    // An assertion that stops the test, because the loop below indexes the rows by the expected
    // count.
    ASSERT_EQ(books["booklist"]["data"].size(), c.books.size());
    std::set<int> keys;
    for (size_t i = 0; i < c.books.size(); ++i) {
      const Json& book = books["booklist"]["data"][i];
      EXPECT_EQ(book["book_key"].get<int>(), c.books[i]);
      EXPECT_FALSE(book["book_nm"].get<std::string>().empty());
      Json marks = Json::parse(Post("mybookmarklist", {{"book_key", std::to_string(c.books[i])}}, token).body);
      ASSERT_EQ(marks["bookmark"].size(), c.marksPerBook[i]);
      for (const Json& m : marks["bookmark"]) keys.insert(m["bookmark_key"].get<int>());
    }
    // Each seeded bookmark can be deleted like one the reader added.
    for (int key : keys) EXPECT_EQ(Err(Post("mybookmarkdelete", {{"bookmark_key", std::to_string(key)}}, token)), 0);
    // Once its last bookmark is deleted, a book must leave the list too, not remain with zero
    // bookmarks.
    books = Json::parse(Post("mybookmarkbooklist", {{"paginate", "30"}, {"page", "1"}}, token).body);
    EXPECT_TRUE(books["booklist"]["data"].empty());
  }
}

TEST_F(ServiceWireRoutes, TheOwnJoinRequestsListTheUsersApplicationsNewestFirstBeforeTheSamples) {
  const std::string token = SignIn("신청하는독자");
  const std::string other = SignIn("다른신청자");
  const int user = accounts_.AccountForToken(token)->userKey;
  const int otherUser = accounts_.AccountForToken(other)->userKey;
  // Writes straight into the world store to set exact dates and states. Two applications belong to
  // the user, and one from another user is dated between them, so a list that forgot to filter by
  // user would show it in the middle.
  worlds_.Locked([&](WorldStore::State& s) {
    WorldStore::World listed;
    listed.title = "목록에 있는 세계";
    listed.imgUrl = "world/listed.png";
    const int listedKey = s.Add(listed);
    s.Apply(
        {0, 1002, user, "신청하는독자", "", 1, "먼저 신청", "2026-12-01 10:00:00", 0, "표본 세계", "world/1002.png"});
    s.Apply({0, listedKey, otherUser, "다른신청자", "", 1, "남의 신청", "2026-12-02 10:00:00", 0, "", ""});
    s.Apply({0, listedKey, user, "신청하는독자", "", 1, "나중 신청", "2026-12-03 10:00:00", 0, "", ""});
    // Gives the newest application a different state from the older one, so the allow_yn check
    // below can tell the rows apart.
    s.FindApplication(s.applications.back().worldUserKey)->allowYn = 2;
  });
  Json body = Json::parse(Post("myworldmemberlist", {{"page", "1"}, {"paginate", "30"}}, token).body);
  const Json& rows = body["worldlist"]["data"];
  ASSERT_GE(rows.size(), 2u);
  struct Row {
    std::string title, img, intro;
    int allow;
  };
  // The application of December 3 comes before that of December 1. The newer one was filed with
  // empty world name and image, so those must come from the stored world; the older one shows the
  // texts filed with it.
  const Row expected[] = {{"목록에 있는 세계", "world/listed.png", "나중 신청", 2},
                          {"표본 세계", "world/1002.png", "먼저 신청", 0}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]["title"], expected[i].title);
    EXPECT_EQ(rows[i]["img_url"], expected[i].img);
    EXPECT_EQ(rows[i]["intro"], expected[i].intro);
    EXPECT_EQ(rows[i]["allow_yn"], expected[i].allow);
  }
  for (const Json& row : rows) EXPECT_NE(row["intro"], "남의 신청") << "another user's application";
  // With two rows a page, the user's own applications fill page 1 exactly, so page 2 has to open
  // with a sample row. This shows that paging runs over the joined list.
  Json page2 = Json::parse(Post("myworldmemberlist", {{"page", "2"}, {"paginate", "2"}}, token).body);
  ASSERT_FALSE(page2["worldlist"]["data"].empty()) << "the samples follow";
  EXPECT_NE(page2["worldlist"]["data"][0]["intro"], "먼저 신청");
}

TEST_F(ServiceWireRoutes, TheSizedSampleUsersListAPageShortOfFullAFullPageOrNothing) {
  const std::string token = SignIn("목록보는독자");
  struct Case {
    int userKey;
    size_t first;
  };
  // With 30 rows a page these users cover the edges: 29 worlds leave the page one short, 30 fill
  // it exactly, and 0 give an empty first page.
  for (const Case& c : {Case{9129, 29}, Case{9130, 30}, Case{9100, 0}}) {
    SCOPED_TRACE(c.userKey);
    auto page = [&](const char* number) {
      Json body = Json::parse(
          Post("worldmakelist_user_key",
               {{"user_key", std::to_string(c.userKey)}, {"page", number}, {"paginate", "30"}, {"block_status", "1"}},
               token)
              .body);
      EXPECT_EQ(body["result"]["err"], 0);
      return body["worldlist"]["data"];
    };
    const Json first = page("1");
    EXPECT_EQ(first.size(), c.first);
    // The case with 30 worlds matters most here: a full first page can suggest that more follow,
    // and the next page must then be empty without an error.
    EXPECT_TRUE(page("2").empty());
    std::set<int> keys;
    for (const Json& w : first) {
      keys.insert(w["world_key"].get<int>());
      EXPECT_FALSE(w["title"].get<std::string>().empty());
    }
    // Repeated keys would shrink the set below the number of rows, even when the row count itself
    // is right.
    EXPECT_EQ(keys.size(), c.first) << "every world has its own key";
  }
}

}  // namespace
}  // namespace backend
