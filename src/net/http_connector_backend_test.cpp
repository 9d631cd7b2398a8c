// The REST client against the loopback backend over real sockets.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "net/account_requests.h"
#include "services/boot/request_layer_links.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;

// Carries a number to the server and back. LD_FIELDS names the base and then the added field, and
// the route reads the value as the field "seq".
struct Seq_Req : Common_Req {
  Seq_Req(std::string api) : Common_Req(std::move(api)) {}
  int32_t seq = 0;
  LD_FIELDS(Common_Req, seq)
};

// Derives from the experience-bearing reply so that OnExp subscribers see it too. The default of
// -1 tells a reply without a seq from one that answers request 0.
struct Seq_Ack : Default_With_EXP_Ack {
  int32_t seq = -1;
  LD_FIELDS(Default_With_EXP_Ack, seq)
};

class BackendConnectorTest : public ::testing::Test {
 protected:
  BackendConnectorTest() : host_(testhost::WithRealBackend(testhost::WithTestScreens())) {}
  HttpConnector& net() { return HttpConnector::Instance(); }
  backend::Backend& server() { return host_.server(); }

  // A route that answers with the seq it was sent, after a pause, and watches for overlap.
  void AddSlowRoute(const std::string& path, int pauseMs) {
    server().AddRoute("POST", "/api/" + path, [this, pauseMs](const backend::RecordedRequest& r) {
      int now = ++inFlight_;
      int seen = maxInFlight_.load();
      // Raises the recorded maximum without a lock. A failed exchange reloads seen, so the loop
      // ends once the maximum is at least now. With now 2 and seen 1 it stores 2, and if another
      // thread got 3 in first, seen becomes 3 and nothing is written.
      while (now > seen && !maxInFlight_.compare_exchange_weak(seen, now)) {
      }
      // The pause widens the window in which a second request would overlap this one and push the
      // maximum to 2.
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
      --inFlight_;
      std::string seq = r.Field("seq").value_or("-1");
      return backend::Reply{200, R"({"result":{"err":0,"msg":""},"user_exp":12,"seq":)" + seq + "}"};
    });
  }
  void Send(const std::string& path, int seq, std::function<void(const Seq_Ack&)> onResult,
            HttpConnector::ErrorHandler onError = nullptr) {
    auto req = std::make_shared<ReplyAs<Seq_Req, Seq_Ack>>(path);
    req->seq = seq;
    net().Send(req, std::move(onResult), std::move(onError));
  }

  TestHost host_;
  std::atomic<int> inFlight_{0};
  std::atomic<int> maxInFlight_{0};
};

TEST_F(BackendConnectorTest, RequestsMadeInOneFrameReachTheServerInOrderOneAtATime) {
  AddSlowRoute("seq", 20);
  std::vector<int> handled;
  for (int i = 0; i < 3; ++i) Send("seq", i, [&](const Seq_Ack& a) { handled.push_back(a.seq); });
  ASSERT_TRUE(host_.WaitFor([&] { return handled.size() == 3; }));
  EXPECT_EQ(handled, (std::vector<int>{0, 1, 2}));
  // No two requests were inside the route at the same moment, which the order of the replies alone
  // would not prove.
  EXPECT_EQ(maxInFlight_.load(), 1);
  std::vector<std::string> seqs;
  for (auto& r : server().Requests())
    if (r.path == "/api/seq") seqs.push_back(r.Field("seq").value_or(""));
  EXPECT_EQ(seqs, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(BackendConnectorTest, AResultCodeOtherThanZeroReachesTheHandler) {
  backend::Account account;
  account.nickname = "하늘정원";
  server().SeedAccount(account);
  // A marker for "no answer yet" that differs from both 0 and the expected 21, so the wait cannot
  // end early.
  int err = -100;
  AccountRequests::ReqCheckNickName(
      "하늘정원", [&](const Default_Ack& a) { err = a.result.err; }, nullptr);
  ASSERT_TRUE(host_.WaitFor([&] { return err != -100; }));
  EXPECT_EQ(err, 21);
}

TEST_F(BackendConnectorTest, ReplyForALeftScreenIsWithheldButStillCountsExperience) {
  AddSlowRoute("seq", 100);
  host_.host().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  bool delivered = false, nextDelivered = false;
  int exp = 0;
  platform::Lifetime listening;
  net().OnExp().Subscribe(listening, [&](const Default_With_EXP_Ack& a) { exp += a.user_exp; });
  {
    // A request takes its receiver from the ambient owner at the time of the call. The scope
    // closes before the next Send, so that one is not tied to the screen.
    platform::AmbientOwner::Scope asScreen(host_.host().CurrentState()->Ref());
    Send("seq", 1, [&](const Seq_Ack&) { delivered = true; });
  }
  Send("seq", 2, [&](const Seq_Ack&) { nextDelivered = true; });
  // The screen is left while its request is on the wire; it stays behind as the previous state.
  host_.host().ChangeStateAsync<testhost::StateB>();
  // Requests end in call order, so once the second is delivered the first is over as well and its
  // absence can be checked.
  ASSERT_TRUE(host_.WaitFor([&] { return nextDelivered; }));
  EXPECT_FALSE(delivered);
  // Both replies carry 12, so 24 means the withheld one was counted along with the delivered one.
  EXPECT_EQ(exp, 24);
  EXPECT_NE(host_.host().PreviousState(), nullptr);
}

// Faults switched on at random: every request ends exactly once, in call order, and nothing is
// delivered after the connector is reset.
TEST_F(BackendConnectorTest, FaultsUnderLoadEndEveryRequestOnceInOrder) {
  // A time-out of one second is what turns the 1.3 second delay below into a failure.
  PelkoNetwork::Transaction::TimeOut = 1;
  constexpr int kRequests = 200;
  // The fixed seed gives the same rolls on each run, so a failing mix of faults can be repeated.
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<int> pick(0, 99);
  // The order and the count are kept apart: this list shows requests ending out of turn, and
  // endCount shows one that ended twice or not at all.
  std::vector<int> endings;  // seq of each ending, in the order they came
  std::vector<int> endCount(kRequests, 0);
  for (int i = 0; i < kRequests; ++i) {
    const std::string path = "load/" + std::to_string(i);
    server().AddRoute("POST", "/api/" + path, [i](const backend::RecordedRequest&) {
      return backend::Reply{200, R"({"result":{"err":0,"msg":""},"seq":)" + std::to_string(i) + "}"};
    });
    const int roll = pick(rng);
    backend::Fault f;
    f.times = 1;
    if (roll < 6) {
      f.kind = backend::Fault::Status;  // a server error, handed to the error handler
      f.status = 500;
      f.body = R"({"result":{"err":77,"msg":"점검 중"}})";
      f.times = -1;
    } else if (roll < 10) {
      f.kind = backend::Fault::Garbage;  // a 200 that cannot be read: err -1
    } else if (roll < 14) {
      f.kind = backend::Fault::Empty;  // a transport failure, resent
    } else if (roll < 18) {
      f.kind = backend::Fault::Drop;  // a transport failure, resent
    } else if (roll < 19) {
      f.kind = backend::Fault::Delay;  // past the time-out, resent
      f.delaySeconds = 1.3;
    } else {
      // Rolls 19 to 99 leave the route without a fault, so about four requests in five go through
      // plainly.
      continue;
    }
    server().SetFault("/api/" + path, f);
  }
  for (int i = 0; i < kRequests; ++i) {
    auto req = std::make_shared<ReplyAs<Seq_Req, Default_Ack>>("load/" + std::to_string(i));
    req->seq = i;
    net().Send(
        req,
        [&, i](const Default_Ack&) {
          endings.push_back(i);
          ++endCount[i];
        },
        [&, i](const Http_Ack_Error& e) {
          // The code is the 77 from the faulty body, not the status 500. Garbage replies go to the
          // other handler as a Default_Ack with err -1, so they do not trip this check.
          EXPECT_EQ(e.result_code, 77);
          endings.push_back(i);
          ++endCount[i];
        });
  }
  ASSERT_TRUE(host_.WaitFor([&] { return endings.size() >= kRequests; }, 120));
  // The wait stops as soon as there are enough endings. These extra frames give a surplus one the
  // chance to show up in endCount.
  host_.RunFrames(10);
  for (int i = 0; i < kRequests; ++i) EXPECT_EQ(endCount[i], 1) << "request " << i;
  for (int i = 0; i < kRequests; ++i) EXPECT_EQ(endings[i], i);
  EXPECT_EQ(net().QueueLength(), 0u);

  // A reset with one exchange on the wire and more queued: none of them is delivered.
  bool late = false;
  server().SetFault("/api/load/0", {backend::Fault::Delay, 500, "", 0.3, 1});
  for (int i = 0; i < 5; ++i) {
    auto req = std::make_shared<ReplyAs<Seq_Req, Default_Ack>>("load/0");
    net().Send(
        req, [&](const Default_Ack&) { late = true; }, [&](const Http_Ack_Error&) { late = true; });
  }
  // One frame gets the first request onto the wire while the other four wait behind it.
  host_.RunFrames(1);
  HttpConnector::UnInitialize();
  LinkRequestLayer(host_.host());
  // Sleeps past the 0.3 second delay without running frames, so the old exchange is answered while
  // the new connector is already in place.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  // The condition is never true, so this simply pumps frames for 0.3 seconds, and its result is
  // ignored. A completion that slipped through the reset would be delivered here.
  host_.WaitFor([] { return false; }, 0.3);
  EXPECT_FALSE(late);
}

}  // namespace
