/*
 * Compares the requests the client sends with what a test expects. SentOnScript works on the
 * scripted transport and returns the request as written; WireTest goes through the loopback
 * backend and compares what the server recorded. There, Check turns each row into an ExpectSent
 * call, and Sent clears the record, sends, runs frames until the call ends and compares the single
 * request.
 */
#include "testing/wire_check.h"

#include <gtest/gtest.h>

#include "app/host/i_world.h"
#include "content/config/user_prefs.h"

namespace testhost {

// A wrong count ends only this function, before got[0] is read. The caller carries on, which is
// why Sent checks for an empty list again.
void ExpectOnlyRequest(const backend::Backend& server, const ExpectedRequest& expected) {
  std::vector<backend::RecordedRequest> got = server.Requests();
  ASSERT_EQ(got.size(), 1u);
  const backend::RecordedRequest& r = got[0];
  EXPECT_EQ(r.method, expected.method);
  EXPECT_EQ(r.path, expected.path);
  EXPECT_EQ(r.authorization, expected.authorization);
  EXPECT_EQ(r.fields, expected.fields);
}

// The call has to send at once, because the count is checked before any frame runs. EXPECT_EQ does
// not stop the test, so the empty case returns a blank request. The two frames at the end give the
// client time to take in the reply.
WireRequest SentOnScript(TestHost& host, const std::function<void(HttpConnector&)>& call, const std::string& reply) {
  host.backend().Clear();
  call(HttpConnector::Instance());
  EXPECT_EQ(host.backend().sent().size(), 1u);
  if (host.backend().sent().empty()) return {};
  WireRequest written = host.backend().sent()[0].request;
  host.backend().Release(ScriptedTransport::PathOf(written.url), 200, reply);
  host.RunFrames(2);
  return written;
}

// Names must match exactly, including case, and the last of several equal headers wins. A missing
// header gives nullopt, an empty one an empty string.
std::optional<std::string> HeaderOf(const WireRequest& request, const std::string& name) {
  std::optional<std::string> value;
  for (const auto& [key, v] : request.headers)
    if (key == name) value = v;
  return value;
}

WireTest::WireTest(TestHost::Options options) : host_(std::move(options)) {}

UserPrefs* WireTest::user() { return host_.host().GetWorld<IWorldUser>()->User(); }

// Changes only the token of the user already on the world, so the nickname and user_key stay as
// they were.
std::string WireTest::SignIn(backend::Account account) {
  token_ = server().SeedAccount(std::move(account));
  user()->token = token_;
  return token_;
}

void WireTest::SignInAs(const std::string& token) { user()->token = token; }

void WireTest::SignOut() {
  user()->token.clear();
  user()->user_key = 0;
}

backend::RecordedRequest WireTest::ExpectSent(const std::function<void(HttpConnector&, std::function<void()>)>& call,
                                              const ExpectedRequest& expected) {
  bool finished = false;
  return Sent([&] { call(net(), [&finished] { finished = true; }); }, finished, expected);
}

backend::RecordedRequest WireTest::ExpectSent(const std::function<void(HttpConnector&)>& call,
                                              const ExpectedRequest& expected) {
  // Cleared before sending; a flag left over from the previous call would end the wait at once.
  ended_ = false;
  return Sent([&] { call(net()); }, ended_, expected);
}

// ended is a reference because it is read again after each frame; a copy would stay false. Returns
// a blank request when nothing reached the server.
backend::RecordedRequest WireTest::Sent(const std::function<void()>& send, const bool& ended,
                                        const ExpectedRequest& expected) {
  server().ClearRequests();
  send();
  EXPECT_TRUE(host_.WaitFor([&] { return ended; })) << "the call never ended";
  ExpectOnlyRequest(server(), expected);
  std::vector<backend::RecordedRequest> got = server().Requests();
  return got.empty() ? backend::RecordedRequest{} : got.back();
}

void WireTest::Check(const std::vector<WireCase>& cases) {
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSent(c.call, {"POST", c.path, c.authorization, c.form});
  }
}

// An auth kind that is neither Bearer nor GuestBearer leaves the value empty, meaning no
// authorization is expected. Paths here lack the prefix, so "login" is checked as "/api/login",
// while a WireCase carries its path in full.
void WireTest::Check(const std::vector<ApiRow>& rows) {
  for (const ApiRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<std::string> auth;
    if (row.auth == Auth::Bearer) auth = Bearer();
    // The client sends "Bearer " for a guest; HTTP drops the blank at the end of a header value, so the server
    // reads "Bearer" (the exact header is checked on the scripted transport).
    if (row.auth == Auth::GuestBearer) auth = "Bearer";
    ExpectSent(row.call, {"POST", "/api/" + row.path, auth, row.form});
  }
}

}  // namespace testhost
