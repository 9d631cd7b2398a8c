// Who reaches a route of each kind, and as whom the answering member sees the caller.
#include "backend/api/api_routes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace backend {
namespace {

constexpr int kLostSignIn = -1;  // what the members saw: the route answered 401 before them
constexpr int kNoCaller = -2;    // the member was told of no account (a null or empty one)

// Each member answers with the user key it was given in its own form of the caller.
class Recorder {
 public:
  Reply ByReference(const RecordedRequest&, const Account& a) { return Seen(a.userKey); }
  Reply ByPointer(const RecordedRequest&, const Account* a) { return Seen(a ? a->userKey : kNoCaller); }
  Reply ByOptional(const RecordedRequest&, const std::optional<Account>& a) { return Seen(a ? a->userKey : kNoCaller); }
  Reply WithToken(const RecordedRequest&, const Account& a, const std::string& token) {
    return Seen(token.empty() ? kNoCaller : a.userKey);
  }
  Reply Plain(const RecordedRequest&) { return Seen(0); }
  int claims = 0;

 private:
  static Reply Seen(int userKey) { return {200, std::to_string(userKey), "text/plain"}; }
};

class ApiRoutesTest : public ::testing::Test {
 protected:
  ApiRoutesTest() {
    Account account;
    account.nickname = "길찾는이";
    token_ = accounts_.Seed(account);
    userKey_ = accounts_.AccountForToken(token_)->userKey;
    api::ApiRoutes routes(table_, accounts_, recorder_, [this](const Account&) { ++recorder_.claims; });
    routes.SignedIn("signed/ref", &Recorder::ByReference);
    routes.SignedIn("signed/ptr", &Recorder::ByPointer);
    routes.SignedIn("signed/token", &Recorder::WithToken);
    routes.SignedIn("signed/plain", &Recorder::Plain, "GET");
    routes.GuestToo("guest/ref", &Recorder::ByReference);
    routes.GuestToo("guest/ptr", &Recorder::ByPointer);
    routes.GuestToo("guest/token", &Recorder::WithToken);
    routes.AnyCaller("any/opt", &Recorder::ByOptional);
    routes.Open("open/ptr", &Recorder::ByPointer);
    routes.Open("open/lambda", [](const RecordedRequest&, const Account& a) {
      return Reply{200, std::to_string(a.userKey), "text/plain"};
    });
  }

  // The user key the member saw, or kLostSignIn when the route answered 401 itself.
  int Seen(const std::string& method, const std::string& path, std::optional<std::string> authorization) {
    RecordedRequest request;
    request.method = method;
    request.path = "/api/" + path;
    request.authorization = std::move(authorization);
    Reply reply = table_.Dispatch(request);
    if (reply.status == 401) return kLostSignIn;
    EXPECT_EQ(reply.status, 200) << path;
    return std::stoi(reply.body);
  }

  AccountStore accounts_;
  Recorder recorder_;
  RouteTable table_;
  std::string token_;
  int userKey_ = 0;
};

TEST_F(ApiRoutesTest, EachKindLetsInAndNamesTheCallerAsItsMemberReadsThem) {
  constexpr int kUser = 1;  // stands for the seeded user in the table
  struct Case {
    const char* path;
    const char* method;
    int guest;     // no Authorization header
    int signedIn;  // the seeded user's token
    int lost;      // a token no account has
  };
  const Case cases[] = {
      {"signed/ref", "POST", kLostSignIn, kUser, kLostSignIn},
      {"signed/ptr", "POST", kLostSignIn, kUser, kLostSignIn},
      {"signed/token", "POST", kLostSignIn, kUser, kLostSignIn},
      {"signed/plain", "GET", kLostSignIn, 0, kLostSignIn},
      // A guest reads as the guest account (user key 0), or as no account where the member takes a pointer.
      {"guest/ref", "POST", 0, kUser, kLostSignIn},
      {"guest/ptr", "POST", kNoCaller, kUser, kLostSignIn},
      {"guest/token", "POST", kNoCaller, kUser, kLostSignIn},
      {"any/opt", "POST", kNoCaller, kUser, kNoCaller},
      {"open/ptr", "POST", kNoCaller, kNoCaller, kNoCaller},
      {"open/lambda", "POST", 0, 0, 0},
  };
  auto expected = [&](int seen) { return seen == kUser ? userKey_ : seen; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Seen(c.method, c.path, std::nullopt), expected(c.guest));
    EXPECT_EQ(Seen(c.method, c.path, "Bearer " + token_), expected(c.signedIn));
    EXPECT_EQ(Seen(c.method, c.path, "Bearer not-a-token"), expected(c.lost));
  }
  // Only a call with a signed-in account runs the group's first-contact step: one per row that saw the user.
  EXPECT_EQ(recorder_.claims, 8);
}

}  // namespace
}  // namespace backend
