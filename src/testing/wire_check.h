#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/server/backend.h"
#include "net/http_connector.h"
#include "net/http_sender.h"
#include "testing/test_host.h"

struct UserPrefs;

namespace testhost {

// What one request must have put on the wire, as the loopback backend recorded it.
struct ExpectedRequest {
  std::string method = "POST";
  std::string path;
  std::optional<std::string> authorization;  // nothing: no header at all
  backend::FormFields fields;
};

// Checks that the backend received exactly this one request since its requests were last cleared.
void ExpectOnlyRequest(const backend::Backend& server, const ExpectedRequest& expected);

// Makes one call on the scripted transport, which sees the request exactly as the client wrote it, and answers it
// with reply so that the next one goes out. Returns the request; the test fails when the call wrote not exactly one.
WireRequest SentOnScript(TestHost& host, const std::function<void(HttpConnector&)>& call,
                         const std::string& reply = R"({"result":{"err":0}})");
// The value of the request's last header of that name; nothing when it has none.
std::optional<std::string> HeaderOf(const WireRequest& request, const std::string& name);

// A handler for any reply and for the error alike: whichever the request gets ends the call it was given to.
struct EndCall {
  std::function<void()> done;
  template <class Answer>
  void operator()(const Answer&) const {
    done();
  }
};

// One operation and what the backend must receive from it. The operation hands done to both its reply and its
// error handler.
struct WireCase {
  const char* name;
  std::function<void(HttpConnector&, std::function<void()> done)> call;
  std::string path;                          // decoded, from "/api/"
  std::optional<std::string> authorization;  // nothing: no header at all
  backend::FormFields form;
};

// How a request names its user to the backend.
enum class Auth { Bearer, GuestBearer, None };

// One operation, ended by the fixture's `end`, and what the backend must receive from it.
struct ApiRow {
  const char* name;
  std::function<void(HttpConnector&)> call;
  std::string path;  // after "/api/", decoded
  Auth auth;
  backend::FormFields form;
};

// The fixture of a request area's wire tests: the client over real HTTP to the in-process loopback backend, signed
// in with the token of a seeded account when a test asks, and the waits for one request and its reply.
class WireTest : public ::testing::Test {
 protected:
  explicit WireTest(TestHost::Options options = WithRealBackend());

  HttpConnector& net() { return HttpConnector::Instance(); }
  backend::Backend& server() { return host_.server(); }
  UserPrefs* user();

  // Seeds the account and signs the client in with its token, which it returns.
  std::string SignIn(backend::Account account = {});
  // Signs the client in with a token the test holds, as a session made elsewhere.
  void SignInAs(const std::string& token);
  // A guest again: no token and no user key.
  void SignOut();
  std::string Bearer() const { return "Bearer " + token_; }

  // Makes one call, waits until it ends, checks that the backend received exactly the expected request and
  // returns that request: the first form hands the call its done, the second waits for `end`, which the call hands
  // its handlers.
  backend::RecordedRequest ExpectSent(const std::function<void(HttpConnector&, std::function<void()>)>& call,
                                      const ExpectedRequest& expected);
  backend::RecordedRequest ExpectSent(const std::function<void(HttpConnector&)>& call, const ExpectedRequest& expected);
  void Check(const std::vector<WireCase>& cases);
  void Check(const std::vector<ApiRow>& rows);

  // Sends a request and waits for its reply: send gets the reply handler and the error handler (after the
  // connector, when it asks for it); an error or no answer at all fails the test.
  template <class Ack, class Send>
  Ack Await(Send send) {
    std::optional<Ack> got;
    std::optional<Http_Ack_Error> error;
    std::function<void(const Ack&)> reply = [&](const Ack& a) { got = a; };
    HttpConnector::ErrorHandler failed = [&](const Http_Ack_Error& e) { error = e; };
    if constexpr (std::is_invocable_v<Send, HttpConnector&, decltype(reply), decltype(failed)>)
      send(net(), reply, failed);
    else
      send(reply, failed);
    EXPECT_TRUE(host_.WaitFor([&] { return got.has_value() || error.has_value(); }));
    EXPECT_FALSE(error.has_value()) << "error " << error.value_or(Http_Ack_Error{}).result_code << ": "
                                    << error.value_or(Http_Ack_Error{}).message;
    return got.value_or(Ack{});
  }

  TestHost host_;
  std::string token_;
  // Ends the call it is handed to, whatever its answer, by setting ended_.
  EndCall end{[this] { ended_ = true; }};
  bool ended_ = false;

 private:
  // Clears the backend's record, sends, waits until ended is set and checks the one request received.
  backend::RecordedRequest Sent(const std::function<void()>& send, const bool& ended, const ExpectedRequest& expected);
};

}  // namespace testhost
