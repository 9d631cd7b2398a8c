// What the account endpoints put on the wire, written out by hand from the endpoint table.
#include <gtest/gtest.h>

#include "app/host/i_world.h"
#include "net/account_requests.h"
#include "testing/test_host.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kKey = testhost::TestHost::kTestVerifyKey;

struct WireCase {
  const char* name;
  std::function<void(HttpConnector&)> call;
  std::string url;
  std::string method;
  std::optional<std::string> authorization;  // nothing: no header at all
  Form form;
};

class WireTest : public ::testing::Test {
 protected:
  void Check(const std::vector<WireCase>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const WireRequest w = testhost::SentOnScript(host_, c.call);
      EXPECT_EQ(w.url, c.url);
      EXPECT_EQ(w.method, c.method);
      EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), c.authorization);
      EXPECT_EQ(testhost::HeaderOf(w, "Accept"), "application/json");
      EXPECT_EQ(w.form, c.form);
    }
  }

  TestHost host_;
};

TEST_F(WireTest, SignedInRequestsCarryTheBearerToken) {
  host_.host().GetWorld<IWorldUser>()->User()->token = "tok-123";
  auto noop = [](const auto&) {};
  Check({
      {"ardeo/use",
       [&](HttpConnector&) { AccountRequests::ReqArdeoAI_UseEnergy(-41, 5, noop); },
       "http://backend.test/api/ardeo/use",
       "POST",
       "Bearer tok-123",
       {{"task_id", "-41"}, {"type", "5"}}},
      {"ardeo/promptlist",
       [&](HttpConnector&) { AccountRequests::ReqArdeoAI_LoadData(3, noop); },
       "http://backend.test/api/ardeo/promptlist",
       "POST",
       "Bearer tok-123",
       {{"task_id", "3"}}},
      {"ardeo/promptsave",
       [&](HttpConnector&) { AccountRequests::ReqArdeoAI_SaveData(3, R"({"style":2})", noop); },
       "http://backend.test/api/ardeo/promptsave",
       "POST",
       "Bearer tok-123",
       {{"task_id", "3"}, {"property", R"({"style":2})"}}},
      {"imageurl",
       [&](HttpConnector&) { AccountRequests::ReqGetImageUrl(noop); },
       "http://backend.test/api/imageurl",
       "POST",
       std::nullopt,
       {}},
      {"nicknmcheck",
       [&](HttpConnector&) { AccountRequests::ReqCheckNickName("달빛작가", noop, nullptr); },
       "http://backend.test/api/nicknmcheck",
       "POST",
       std::nullopt,
       {{"nick_nm", "달빛작가"}}},
      {"register as guest",
       [&](HttpConnector&) {
         AccountRequests::ReqRegister(SNS_Type::Guest, "sid", "acc", "달빛", "2000-01-02", true, 1, noop, nullptr);
       },
       "http://backend.test/api/register",
       "POST",
       std::nullopt,
       {{"nick_nm", "달빛"}}},
      {"register with kakao",
       [&](HttpConnector&) {
         AccountRequests::ReqRegister(SNS_Type::Kakao, "sid", "acc", "달빛", "2000-01-02", false, 1, noop, nullptr);
       },
       "http://backend.test/api/register4",
       "POST",
       std::nullopt,
       {{"snsauth", kKey},
        {"snstype", "1"},
        {"snsid", "sid"},
        {"accessToken", "acc"},
        {"nicknm", "달빛"},
        {"birth", "2000-01-02"},
        {"marketing_agree", "0"},
        {"ctype", "1"}}},
      {"login",
       [&](HttpConnector&) { AccountRequests::ReqLogin("달빛", noop, nullptr); },
       "http://backend.test/api/login",
       "POST",
       std::nullopt,
       {{"nick_nm", "달빛"}}},
      {"login2",
       [&](HttpConnector&) { AccountRequests::ReqSocialLogin(SNS_Type::Google, "g-1", 0, noop, nullptr); },
       "http://backend.test/api/login2",
       "POST",
       std::nullopt,
       {{"snsauth", kKey}, {"snstype", "3"}, {"snsid", "g-1"}, {"ctype", "0"}}},
      {"snsgettoken",
       [&](HttpConnector&) { AccountRequests::ReqSocialGetToken(SNS_Type::Apple, "device-7", noop); },
       "http://backend.test/api/snsgettoken",
       "POST",
       std::nullopt,
       {{"snsauth", kKey}, {"token_key", "device-7"}}},
      {"userinfo",
       [&](HttpConnector&) { AccountRequests::ReqUserInfo(noop, nullptr); },
       "http://backend.test/api/userinfo",
       "GET",
       "Bearer tok-123",
       {}},
      {"logout",
       [&](HttpConnector&) { AccountRequests::ReqLogout(noop, nullptr); },
       "http://backend.test/api/logout",
       "POST",
       "Bearer tok-123",
       {}},
      {"signout",
       [&](HttpConnector&) { AccountRequests::ReqSignout(noop, nullptr); },
       "http://backend.test/api/signout",
       "POST",
       "Bearer tok-123",
       {}},
      {"youuserinfo",
       [&](HttpConnector&) { AccountRequests::ReqOtherUserInfo("별헤는밤", noop); },
       "http://backend.test/api/youuserinfo",
       "POST",
       "Bearer tok-123",
       {{"nick_nm", "별헤는밤"}}},
      {"youbooklist1",
       [&](HttpConnector&) { AccountRequests::ReqOtherMainBookList("별헤는밤", 2, 30, noop); },
       "http://backend.test/api/youbooklist1",
       "POST",
       "Bearer tok-123",
       {{"nick_nm", "별헤는밤"}, {"page", "2"}, {"paginate", "30"}}},
      {"getpassurl",
       [&](HttpConnector&) { AccountRequests::ReqPassURL(2, noop, nullptr); },
       "http://backend.test/api/getpassurl",
       "POST",
       "Bearer tok-123",
       {{"mode", "2"}}},
      {"getglpassurl",
       [&](HttpConnector&) { AccountRequests::ReqGLPassURL(3, noop, nullptr); },
       "http://backend.test/api/getglpassurl",
       "POST",
       "Bearer tok-123",
       {{"mode", "3"}}},
      {"item/updateparent",
       [&](HttpConnector&) { AccountRequests::ReqParentEmail("부모@메일.kr", noop, nullptr); },
       "http://backend.test/api/item/updateparent",
       "POST",
       "Bearer tok-123",
       {{"parents_email", "부모@메일.kr"}}},
      {"rewardcoin",
       [&](HttpConnector&) { AccountRequests::ReqPassRewardCoin(7, noop); },
       "http://backend.test/api/rewardcoin",
       "POST",
       "Bearer tok-123",
       {{"coin_key", "7"}}},
  });
}

TEST_F(WireTest, AGuestSendsBearerWithNothingAfterIt) {
  auto noop = [](const auto&) {};
  Check({
      {"logout",
       [&](HttpConnector&) { AccountRequests::ReqLogout(noop, nullptr); },
       "http://backend.test/api/logout",
       "POST",
       "Bearer ",
       {}},
      {"rewardcoin",
       [&](HttpConnector&) { AccountRequests::ReqPassRewardCoin(7, noop); },
       "http://backend.test/api/rewardcoin",
       "POST",
       "Bearer ",
       {{"coin_key", "7"}}},
  });
}

TEST(TransportAddress, TrailingBlankGoesOnTheWireEncoded) {
  PelkoNetwork::Transaction::SERVER_ADDRESS = "http://b";
  EXPECT_EQ(PelkoNetwork::Transaction::AddressOf("worldpagehome/worldlikeclick "),
            "http://b/api/worldpagehome/worldlikeclick%20");
  PelkoNetwork::Transaction::SERVER_ADDRESS.clear();
}

}  // namespace
