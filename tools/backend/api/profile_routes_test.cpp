// The profiles others open: who may be shown, and what the Naver writer's profile lists.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"
#include "backend/stores/account_store.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// gtest builds a new fixture object for each test, so a test talks to a Backend of its own over
// real HTTP on the loopback address.
class ProfileRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = "lumendeck-loopback-verify-0123456789abcd";
    backend_ = std::make_unique<Backend>(options);
    backend_->Start();
    // The port is read from the running backend, so the client is made after Start().
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // The client goes before the server stops, so that it holds no connection to a server that is
    // shutting down.
    client_.reset();
    backend_->Stop();
  }

  // The answer on that route to the token's holder (a guest without one), as JSON (null when it is not).
  Json Post(const std::string& path, const FormFields& fields, const std::string& token = "") {
    // A guest still sends the header, as "Bearer " with nothing after it; no test leaves it out.
    auto result = client_->Post("/api/" + path, httplib::Headers{{"Authorization", "Bearer " + token}},
                                UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result || result->status != 200) return nullptr;
    // The false turns parse exceptions off: a body that is not JSON gives a discarded value, which
    // is no object, so Err reports it as -999 just as it does the null of a failed request.
    return Json::parse(result->body, nullptr, false);
  }
  // -999 means no usable reply, -998 a result without an err. The object must hold a result key,
  // since operator[] on a const value cannot add one; a route that answers err at the top level
  // needs a check of its own.
  static int Err(const Json& j) { return j.is_object() ? j["result"].value("err", -998) : -999; }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ProfileRoutesTest, AProfileSaysWhetherItsOwnerIsRestrictedOrBlocked) {
  struct Case {
    const char* nickname;
    int blockType;
    int userBlockType;
  };
  const Case cases[] = {
      {AccountStore::kSampleWriterNickname, 0, 0},
      {AccountStore::kAutoRestrictedNickname, 1, 0},
      {AccountStore::kAdminRestrictedNickname, 2, 0},
      {"가려진작가", 0, 1},
      {"달빛작가", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    Json info = Post("youuserinfo", {{"nick_nm", c.nickname}});
    ASSERT_EQ(Err(info), result::kOk) << info.dump();
    // The fallback of -1 matches no case, so a missing field fails the test where a fallback of 0
    // would pass for an unrestricted user.
    EXPECT_EQ(info.value("block_type", -1), c.blockType);
    EXPECT_EQ(info.value("user_block_type", -1), c.userBlockType);
  }
}

// The home feed's popular writers name the Naver writer by the key its profile answers with; its world-building
// pages go on past a first page.
TEST_F(ProfileRoutesTest, TheNaverWriterIsListedByItsKeyWithPagesPastAFirstPage) {
  const std::string nickname = AccountStore::kSampleWriterNickname;
  Json info = Post("youuserinfo", {{"nick_nm", nickname}});
  ASSERT_EQ(Err(info), result::kOk);
  const int userKey = info.value("user_key", 0);
  // The comparison below also falls back to 0, so without this check a key missing on both sides
  // would count as a match.
  ASSERT_GT(userKey, 0);

  Json feed = Post(
      "home/hometablist",
      {{"hometab_key", "107"}, {"page", "1"}, {"paginate", "10"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}});
  ASSERT_EQ(Err(feed), result::kOk);
  bool listed = false;
  for (const Json& writer : feed["writelist"]["data"]) {
    if (writer.value("nick_nm", "") == nickname) listed = writer.value("user_key", 0) == userKey;
  }
  EXPECT_TRUE(listed) << feed["writelist"].dump();

  const std::string key = std::to_string(userKey);
  const FormFields first{{"user_key", key}, {"sort_type", "1"}, {"page", "1"}, {"paginate", "20"}, {"mytype", "0"}};
  FormFields second = first;
  // Index 2 is the page field, so this line depends on the order of the fields in first;
  // everything else stays equal between the two requests.
  second[2].second = "2";
  Json pages = Post("worldpagehome/itemlistdetail_user_key", first);
  Json more = Post("worldpagehome/itemlistdetail_user_key", second);
  ASSERT_EQ(Err(pages), result::kOk) << pages.dump();
  ASSERT_EQ(Err(more), result::kOk) << more.dump();
  // A full page of 20 and a second one that is not empty prove at least 21 items without fixing
  // the exact number.
  EXPECT_EQ(pages["worlddetail"]["data"].size(), 20u);
  EXPECT_FALSE(more["worlddetail"]["data"].empty());
}

// Its novels out for readers fill a first page of 30, the rest come on the second, and the third is empty.
TEST_F(ProfileRoutesTest, TheNaverWritersNovelsFillAPageOfThirtyTheRestTheNextAndThenNone) {
  std::vector<size_t> sizes;
  std::vector<int> keys;
  for (int page = 1; page <= 3; ++page) {
    Json books =
        Post("youbooklist1",
             {{"nick_nm", AccountStore::kSampleWriterNickname}, {"page", std::to_string(page)}, {"paginate", "30"}});
    ASSERT_EQ(Err(books), result::kOk) << books.dump();
    const Json& data = books["booklist"]["data"];
    sizes.push_back(data.size());
    for (const Json& b : data) {
      keys.push_back(b.value("book_key", 0));
      EXPECT_EQ(b.value("nick_nm", ""), AccountStore::kSampleWriterNickname);
    }
  }
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[0], 30u);
  EXPECT_GE(sizes[1], 1u);
  // With 30 on the first page and 1 to 29 here, the test holds for 31 to 59 novels; samples added
  // beyond that would break it.
  EXPECT_LT(sizes[1], 30u);
  EXPECT_EQ(sizes[2], 0u);
  // A set drops repeats, so the sizes agree only when every key is different. Rows without a
  // book_key would all read as 0 and fail here too.
  EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size()) << "no novel on two pages";
}

TEST_F(ProfileRoutesTest, AUsersRestrictionReasonIsToldToThatUserOnly) {
  Account restricted;
  restricted.nickname = "사유확인독자";
  restricted.blockType = 1;
  const std::string token = backend_->SeedAccount(restricted);
  // The key is looked up after SeedAccount, as the local Account is not where the test takes it
  // from.
  const int ownKey = backend_->FindAccount(restricted.nickname)->userKey;
  const int otherKey = backend_->FindAccount(AccountStore::kSampleWriterNickname)->userKey;
  struct Case {
    const char* name;
    std::string reportType;
    int target;
    bool signedIn;
    bool told;
  };
  const Case cases[] = {
      {"the user's own", "1", ownKey, true, true},
      {"another user's", "1", otherKey, true, false},
      {"a guest naming a user", "1", ownKey, false, false},
      {"a restricted world, to anyone", "2", 101, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json reply = Post("blockdesc", {{"report_type", c.reportType}, {"target_key", std::to_string(c.target)}},
                      c.signedIn ? token : "");
    // One line checks both outcomes: told demands kOk, and a refusal may carry any other code.
    EXPECT_EQ(Err(reply) == result::kOk, c.told) << reply.dump();
    EXPECT_EQ(reply.is_object() && reply.contains("block"), c.told) << "no reason in a refusal";
  }
}

}  // namespace
}  // namespace backend
