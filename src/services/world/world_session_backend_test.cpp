// The session against the loopback backend over real sockets: sign in by nickname, sign out,
// sign in again, delete the account.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

std::vector<std::string> ApiPaths(TestHost& host) {
  std::vector<std::string> paths;
  for (const auto& r : host.server().Requests())
    if (r.path.rfind("/api/", 0) == 0) paths.push_back(r.path.substr(5));
  return paths;
}

TEST(WorldSessionBackendTest, SignInSignOutAndDeletionAgainstTheBackend) {
  TestHost host(testhost::WithRealBackend());
  backend::Account account;
  account.nickname = "이야기꾼";
  account.coins = 120;
  account.energy = 7;
  account.level = 4;
  account.exp = 300;
  host.server().SeedAccount(account);
  FirebaseAgent::Instance().Token = "push-token-1";
  World& world = *host.host().CurrentWorld();

  std::optional<int> login;
  world.Login("이야기꾼", [&](int r) { login = r; });
  ASSERT_TRUE(host.WaitFor([&] { return login.has_value(); }));
  ASSERT_EQ(*login, 0);
  ASSERT_TRUE(host.WaitFor([&] { return ApiPaths(host).size() == 3; }));
  EXPECT_EQ(ApiPaths(host), (std::vector<std::string>{"login", "devicetoken", "newnoti"}));
  EXPECT_EQ(world.Coin(), 120);
  EXPECT_EQ(world.Energy(), 7);
  EXPECT_EQ(world.Exp(), 300);
  EXPECT_EQ(world.User()->level, 4);
  const std::string firstToken = world.Token();
  EXPECT_FALSE(firstToken.empty());
  for (const auto& r : host.server().Requests())
    if (r.path == "/api/devicetoken") {
      EXPECT_EQ(r.authorization, "Bearer " + firstToken);
    }

  std::optional<int> logout;
  world.Logout([&](int err, const std::string&) { logout = err; });
  ASSERT_TRUE(host.WaitFor([&] { return logout.has_value(); }));
  EXPECT_EQ(*logout, 0);
  EXPECT_FALSE(world.HasToken());
  EXPECT_EQ(world.Coin(), 0);

  login.reset();
  world.Login("이야기꾼", [&](int r) { login = r; });
  ASSERT_TRUE(host.WaitFor([&] { return login.has_value(); }));
  ASSERT_EQ(*login, 0);
  EXPECT_NE(world.Token(), firstToken) << "a new sign-in has a new token";

  std::optional<int> deleted;
  world.Signout([&](int err, const std::string&) { deleted = err; });
  ASSERT_TRUE(host.WaitFor([&] { return deleted.has_value(); }));
  EXPECT_EQ(*deleted, 0);
  EXPECT_FALSE(host.server().FindAccount("이야기꾼").has_value());
  EXPECT_FALSE(world.HasToken());

  login.reset();
  world.Login("이야기꾼", [&](int r) { login = r; });
  ASSERT_TRUE(host.WaitFor([&] { return login.has_value(); }));
  EXPECT_NE(*login, 0) << "the deleted account signs in no more";
  EXPECT_FALSE(world.HasToken());
}

}  // namespace
