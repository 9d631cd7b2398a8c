/*
 * Checks how HttpConnector queues, delivers, retries and resets requests made through handlers,
 * with a scripted transport in place of a server. A test scripts answers per path, makes a
 * request, advances frames or time, and then looks at the handlers' flags, the popups and the list
 * of sent exchanges. Queued answers are used up first, and the one set with Answer or Fail then
 * stands for later sends. Time matters as much as frames, since a resend goes out about a second
 * after its cause. The reply size limit and the request id are covered too.
 */
#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/views/web_surface_parking.h"
#include "net/account_requests.h"
#include "platform/http/document_limits.h"
#include "platform/rx/message_broker.h"
#include "services/boot/request_layer_links.h"
#include "services/boot/state_reset.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;
using Outcome = WireResponse::Outcome;

constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";

class HttpConnectorTest : public ::testing::Test {
 protected:
  HttpConnectorTest() : host_(testhost::WithTestScreens()) {}
  HttpConnector& net() { return HttpConnector::Instance(); }
  testhost::ScriptedTransport& backend() { return host_.backend(); }
  GameManager& gm() { return host_.host(); }

  // Returns null both when the popup was never loaded and when it is loaded but hidden, so callers
  // can treat a result as "on screen now".
  UI::UI_Popup_Common_Embedded* ShownEmbedded() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
    return p && p->gameObject().activeSelf() ? p : nullptr;
  }

  TestHost host_;
};

TEST_F(HttpConnectorTest, RequestsGoOutOneAtATimeInCallOrder) {
  // All three are held so that nothing but a release can move the queue on.
  for (auto* path : {"logout", "signout", "imageurl"}) backend().Hold(path);
  std::vector<std::string> handled;
  AccountRequests::ReqLogout([&](const Default_Ack&) { handled.push_back("logout"); }, nullptr);
  AccountRequests::ReqSignout([&](const Default_Ack&) { handled.push_back("signout"); }, nullptr);
  AccountRequests::ReqGetImageUrl([&](const GetImageUrl_Ack&) { handled.push_back("imageurl"); });
  // The first goes out at once, in the same frame.
  ASSERT_EQ(backend().sent().size(), 1u);
  EXPECT_EQ(backend().sent()[0].path, "logout");
  // Several frames pass with the head unanswered, and the second request still has to wait.
  host_.RunFrames(5);
  EXPECT_EQ(backend().sent().size(), 1u);

  ASSERT_TRUE(backend().Release("logout", 200, kOk));
  host_.RunFrames(2);
  ASSERT_EQ(backend().sent().size(), 2u);
  EXPECT_EQ(backend().sent()[1].path, "signout");
  ASSERT_TRUE(backend().Release("signout", 200, kOk));
  host_.RunFrames(2);
  ASSERT_TRUE(backend().Release("imageurl", 200, kOk));
  host_.RunFrames(2);
  EXPECT_EQ(handled, (std::vector<std::string>{"logout", "signout", "imageurl"}));
  EXPECT_EQ(net().QueueLength(), 0u);
  // The count of requests under way returns to zero together with the queue, so neither drifts
  // from the other.
  EXPECT_EQ(net().Counter(), 0);
}

TEST_F(HttpConnectorTest, ReplyWithANonZeroResultStillReachesTheHandler) {
  backend().Answer("nicknmcheck", 200, R"({"result":{"err":21,"msg":"사용 중"}})");
  int err = 0;
  AccountRequests::ReqCheckNickName(
      "별빛", [&](const Default_Ack& a) { err = a.result.err; }, nullptr);
  host_.RunFrames(3);
  EXPECT_EQ(err, 21);
}

TEST_F(HttpConnectorTest, ReplyForAScreenThatWasLeftIsWithheldAndTheQueueMovesOn) {
  gm().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  // The first request is held so that its screen can be left while it is out. The second is
  // answered at once, so it waits for nothing but its turn.
  backend().Hold("logout");
  backend().Answer("signout", 200, kOk);
  bool delivered = false, nextDelivered = false;
  {
    // Ties just this request to the current screen. The next one is made outside the scope and
    // must be delivered after the screen has gone.
    platform::AmbientOwner::Scope asState(gm().CurrentState()->Ref());
    AccountRequests::ReqLogout([&](const Default_Ack&) { delivered = true; }, nullptr);
  }
  AccountRequests::ReqSignout([&](const Default_Ack&) { nextDelivered = true; }, nullptr);
  // Leaving the screen keeps it as the previous state, disposed.
  gm().ChangeStateAsync<testhost::StateB>();
  ASSERT_TRUE(host_.Settle());
  ASSERT_TRUE(backend().Release("logout", 200, kOk));
  host_.RunFrames(4);
  EXPECT_FALSE(delivered);
  // A withheld reply still has to give up the head of the queue, or this request would be stuck
  // behind it.
  EXPECT_TRUE(nextDelivered);
}

TEST_F(HttpConnectorTest, NamedReceiversDecideDelivery) {
  gm().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  auto* page = gm().GetUILoaded<testhost::PageA>();
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* name;
    // Handed to Send explicitly, so delivery depends on this object and not on an ambient owner.
    HttpConnector::Receiver receiver;
    std::function<void()> goAway;
    bool delivered;
  };
  // The order matters, because the receivers are taken while the page and the state both exist and
  // each case then disposes of its own. The page goes first, while its state is still alive.
  std::vector<Case> cases = {
      {"a view that is disposed", HttpConnector::Receiver::Of(page), [&] { page->Dispose(); }, false},
      {"a state that is disposed", HttpConnector::Receiver::Of(gm().CurrentState()->shared_from_this()),
       [&] { gm().CurrentState()->Dispose(); }, false},
      {"any other receiver", HttpConnector::Receiver::Other(), [] {}, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend().Hold("logout");
    bool delivered = false;
    net().Send(
        std::make_shared<Logout_Req>(""), [&](const Default_Ack&) { delivered = true; }, nullptr, c.receiver);
    // Runs between sending and answering, the moment at which a receiver can be lost.
    c.goAway();
    backend().Release("logout", 200, kOk);
    host_.RunFrames(3);
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(net().QueueLength(), 0u);
  }
}

// Adds no fields of its own. Its base type is what makes the connector pass the reply to OnExp
// subscribers.
struct Like_Ack : Default_With_EXP_Ack {
  LD_NO_FIELDS(Default_With_EXP_Ack)
};

TEST_F(HttpConnectorTest, ExperienceHandlerSeesReplyEvenWhenItIsWithheld) {
  gm().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  backend().Hold("like");
  int seenExp = -1;
  bool delivered = false;
  platform::Lifetime listening;
  net().OnExp().Subscribe(listening, [&](const Default_With_EXP_Ack& a) { seenExp = a.user_exp; });
  {
    platform::AmbientOwner::Scope asState(gm().CurrentState()->Ref());
    // Logout_Req serves as a plain request body here: its API is overwritten on the next line, and
    // ReplyAs pairs it with the experience-bearing reply type.
    auto req = std::make_shared<ReplyAs<Logout_Req, Like_Ack>>("");
    req->API = "like";
    net().Send(
        req, [&](const Like_Ack&) { delivered = true; }, nullptr);
  }
  gm().ChangeStateAsync<testhost::StateB>();
  ASSERT_TRUE(host_.Settle());
  backend().Release("like", 200, R"({"result":{"err":0},"user_exp":30})");
  host_.RunFrames(3);
  // Experience is reported before or apart from the receiver check: the subscriber gets 30
  // although the screen's own handler is not called.
  EXPECT_EQ(seenExp, 30);
  EXPECT_FALSE(delivered);
}

TEST_F(HttpConnectorTest, ServerErrorsAsTheErrorHandlerSeesThem) {
  struct Case {
    const char* name;
    int status;
    const char* reason;
    const char* body;
    int code;
    std::string message;
  };
  // A result in the body decides the code ahead of the status, so 500 with err 9 gives 9. Without
  // one the status is used, and a message is appended to the reason, as in "Not Found #=> 없음". A
  // body that is not JSON gives -1. Even 201 counts as an error, and 401 with err 5 reaches the
  // handler as an ordinary error rather than as a lost session.
  const Case cases[] = {
      {"500 with a result", 500, "Internal Server Error", R"({"result":{"err":9,"msg":"서버 오류"}})", 9, "서버 오류"},
      {"404 with a message", 404, "Not Found", R"({"message":"없음"})", 404, "Not Found #=> 없음"},
      {"502 not JSON", 502, "Bad Gateway", "<html>bad</html>", -1, "Data parsing error!"},
      {"201 with a body", 201, "Created", R"({"x":1})", 201, "Unknown Error!!"},
      {"401 whose result names another code", 401, "Unauthorized", R"({"result":{"err":5,"msg":"x"}})", 5, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend().Answer("logout", c.status, c.body, c.reason);
    std::optional<Http_Ack_Error> got;
    bool replied = false;
    AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; }, [&](const Http_Ack_Error& e) { got = e; });
    host_.RunFrames(3);
    // The reply handler must stay silent even where the body has the shape of a normal reply.
    EXPECT_FALSE(replied);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->result_code, c.code);
    EXPECT_EQ(got->message, c.message);
    EXPECT_EQ(net().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorTest, ServerErrorWithoutHandlerOffersRetryAndRestart) {
  backend().Answer("logout", 500, R"({"result":{"err":0,"msg":""}})", "Internal Server Error");
  bool replied = false;
  AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; }, nullptr);
  host_.RunFrames(4);
  auto* popup = ShownEmbedded();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Title()->text, "네트워크 오류");  // the embedded text table's title
  // The body's err is 0, which says nothing about the failure, so the code shown is the HTTP
  // status.
  EXPECT_NE(popup->TxtContents()->text.find("Code:500"), std::string::npos);
  EXPECT_EQ(net().QueueLength(), 1u);  // the failing request keeps the head

  // Retry resends after one second; this time it succeeds.
  backend().Answer("logout", 200, kOk);
  ASSERT_EQ(host_.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  host_.RunFor(0.5);
  // Half a second after the tap the resend is still pending. The next 0.7 seconds bring the total
  // to 1.2 and take it past the one second pause.
  EXPECT_EQ(backend().CountSent("logout"), 1u);
  host_.RunFor(0.7);
  EXPECT_EQ(backend().CountSent("logout"), 2u);
  host_.RunFrames(2);
  EXPECT_TRUE(replied);
  EXPECT_EQ(net().QueueLength(), 0u);
}

// A control on the page panel, above the pages and below the loading cover.
platform::GameObject* ControlOnThePage(GameManager& gm) {
  // Parented to the page panel so that a tap tells the cover's state from the user's side: Blocked
  // when the cover lies above it, Clicked when it does not.
  platform::GameObject* go = platform::GameObject::Create("Control", &gm.PageRectTransform().gameObject());
  go->AddComponent<platform::Button>();
  return go;
}

TEST_F(HttpConnectorTest, RetryKeepsTheCoverOfACoveredRequestUntilItsResendEnds) {
  struct Case {
    const char* name;
    bool transportFailure;  // two in a row bring the popup; otherwise one server error
    bool sentUnderCover;
  };
  const Case cases[] = {
      {"a server error under the cover", false, true},
      {"two transport failures under the cover", true, true},
      {"a server error without a cover", false, false},
      {"two transport failures without a cover", true, false},
  };
  platform::GameObject* control = ControlOnThePage(gm());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.transportFailure)
      backend().Fail("logout", Outcome::ConnectionTimedOut);
    else
      backend().Answer("logout", 500, "{}", "Internal Server Error");
    // The cover is put up before the request, since whether the request was made under it decides
    // if Retry brings it back.
    if (c.sentUnderCover) gm().ShowLoadingUI(true, true);
    bool replied = false;
    AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; }, nullptr);
    // Three seconds cover the slower path, in which a transport failure is resent silently after a
    // second before the popup appears.
    ASSERT_TRUE(host_.RunUntil([&] { return ShownEmbedded() != nullptr; }, 3));
    EXPECT_FALSE(gm().OnLoading()) << "the popup takes the cover down";

    // Held from here on so that the resend stays out long enough to tap the control while it is in
    // flight.
    backend().Hold("logout");
    // Sends add up over the cases, so the checks compare with this count and not with a fixed
    // number.
    const size_t sentBefore = backend().CountSent("logout");
    ASSERT_EQ(host_.Tap(&ShownEmbedded()->btnYes->gameObject()), platform::TapResult::Clicked);
    // The second before the resend, and the resend itself while it is out.
    EXPECT_EQ(host_.Tap(control), c.sentUnderCover ? platform::TapResult::Blocked : platform::TapResult::Clicked);
    // Stops just short of the one second pause. The cover has to be back already, although nothing
    // has been sent.
    host_.RunFor(0.9);
    EXPECT_EQ(backend().CountSent("logout"), sentBefore);
    EXPECT_EQ(host_.Tap(control), c.sentUnderCover ? platform::TapResult::Blocked : platform::TapResult::Clicked);
    host_.RunFor(0.3);
    ASSERT_EQ(backend().CountSent("logout"), sentBefore + 1);
    EXPECT_EQ(host_.Tap(control), c.sentUnderCover ? platform::TapResult::Blocked : platform::TapResult::Clicked);

    ASSERT_TRUE(backend().Release("logout", 200, kOk));
    host_.RunFrames(2);
    EXPECT_TRUE(replied);
    EXPECT_FALSE(gm().OnLoading());
    // The tap confirms that nothing invisible is left over the page, which the loading flag alone
    // might not show.
    EXPECT_EQ(host_.Tap(control), platform::TapResult::Clicked);
    EXPECT_EQ(net().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorTest, ACoveredResendThatFailsAgainDropsTheCoverForThePopupAndTheRestart) {
  platform::GameObject* control = ControlOnThePage(gm());
  backend().Answer("logout", 500, "{}", "Internal Server Error");
  gm().ShowLoadingUI(true, true);
  AccountRequests::ReqLogout([](const Default_Ack&) {}, nullptr);
  ASSERT_TRUE(host_.RunUntil([&] { return ShownEmbedded() != nullptr; }, 3));
  // Each resend fails as the first did: the popup again with the cover down under it, and the cover up again on
  // the next Retry.
  for (size_t resends = 1; resends <= 2; ++resends) {
    // The standing answer stays at 500, so each round ends in a new popup. The first round brings
    // the number of sends to 2 and the second to 3.
    SCOPED_TRACE(resends);
    ASSERT_EQ(host_.Tap(&ShownEmbedded()->btnYes->gameObject()), platform::TapResult::Clicked);
    EXPECT_EQ(host_.Tap(control), platform::TapResult::Blocked);
    host_.RunFor(1.2);
    ASSERT_EQ(backend().CountSent("logout"), 1 + resends);
    ASSERT_NE(ShownEmbedded(), nullptr);
    EXPECT_FALSE(gm().OnLoading());
  }
  // Restart: no cover comes back.
  ASSERT_EQ(host_.Tap(&ShownEmbedded()->btnNo->gameObject()), platform::TapResult::Clicked);
  EXPECT_NE(gm().GetCurrent<GameState::StateReset>(), nullptr);
  EXPECT_FALSE(gm().OnLoading());
}

// Stands in for a web page and counts how often it is parked and restored. Its type name equals
// the name the template is registered under, which is how the test's PopUIAsync call gets this
// page.
struct FakeWebPage : UI::Base, UI::IWebSurfaceParking {
  static constexpr std::string_view kTypeName = "UI_Webview";
  int parked = 0, unparked = 0;
  void SetWebviewBackBuffer() override { ++parked; }
  void UnsetWebviewBuffer() override { ++unparked; }
  void ScrollToTop() override {}
};

// Builds its own host because the extra template has to be in the options before the host is
// constructed, which the shared fixture does not allow for.
TEST(HttpConnectorWebView, AnOpenWebPageIsFrozenUnderTheErrorPopup) {
  TestHost::Options o = testhost::WithTestScreens();
  o.registerTemplates = [](platform::TemplateRegistry& t) {
    // The usual test pages are registered here too, since this callback takes the place of the one
    // in the options.
    testhost::RegisterTestPages(t);
    t.Register("UI_Webview", [] {
      auto go = std::make_unique<platform::GameObject>("UI_Webview");
      go->AddComponent<FakeWebPage>();
      return go;
    });
  };
  TestHost host(o);
  FakeWebPage* page = nullptr;
  host.host().PopUIAsync<FakeWebPage>(&host.host().PageRectTransform(), [&](FakeWebPage* p) { page = p; });
  // The first rental makes its pool, whose template arrives on a later frame.
  ASSERT_TRUE(host.RunUntil([&] { return page != nullptr; }, 1));
  host.backend().Answer("logout", 500, "{}", "Internal Server Error");
  AccountRequests::ReqLogout([](const Default_Ack&) {}, nullptr);
  host.RunFrames(4);
  EXPECT_EQ(page->parked, 1);
  EXPECT_EQ(page->unparked, 0);
  auto* popup = host.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
  ASSERT_NE(popup, nullptr);
  host.backend().Answer("logout", 200, kOk);
  ASSERT_EQ(host.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  // Checked right after the tap, with no time run in between: the page comes back when the popup
  // closes and does not wait for the resend.
  EXPECT_EQ(page->unparked, 1);
}

TEST_F(HttpConnectorTest, RestartFromTheErrorPopupGoesToTheResetState) {
  backend().Answer("logout", 500, "{}", "Internal Server Error");
  AccountRequests::ReqLogout([](const Default_Ack&) {}, nullptr);
  host_.RunFrames(4);
  auto* popup = ShownEmbedded();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(host_.Tap(&popup->btnNo->gameObject()), platform::TapResult::Clicked);
  EXPECT_NE(gm().GetCurrent<GameState::StateReset>(), nullptr);
  // The restart drops the queue once its white cover is up.
  host_.RunFor(1.1);
  EXPECT_EQ(net().QueueLength(), 0u);
}

TEST_F(HttpConnectorTest, SessionLossOnTheFirstAttemptRestartsWithoutTheErrorHandler) {
  // The result's err is 0, so nothing in the body overrides the 401 and it counts as a lost
  // session.
  backend().Answer("logout", 401, R"({"result":{"err":0,"msg":""}})", "Unauthorized");
  bool handled = false;
  AccountRequests::ReqLogout([](const Default_Ack&) {}, [&](const Http_Ack_Error&) { handled = true; });
  host_.RunFrames(3);
  // An error handler was given, yet session loss bypasses it and goes to its own popup, whose
  // button leads to the reset state.
  EXPECT_FALSE(handled);
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->Title()->text, "Popup_401_Title");
  ASSERT_EQ(host_.Tap(&popup->btnConfirm->gameObject()), platform::TapResult::Clicked);
  EXPECT_NE(gm().GetCurrent<GameState::StateReset>(), nullptr);
}

TEST_F(HttpConnectorTest, SessionLossDuringARetryIsAnOrdinaryServerError) {
  // The first attempt fails in transport, so the 401 arrives on the silent resend and not on the
  // first attempt.
  backend().Queue("logout", {Outcome::Error, 0, "", "", "reset"});
  backend().Answer("logout", 401, R"({"result":{"err":0,"msg":""}})", "Unauthorized");
  std::optional<Http_Ack_Error> got;
  AccountRequests::ReqLogout([](const Default_Ack&) {}, [&](const Http_Ack_Error& e) { got = e; });
  host_.RunFor(1.5);
  ASSERT_TRUE(got.has_value());
  // The body's err of 0 gives way to the status, so the handler sees 401, and no restart follows.
  EXPECT_EQ(got->result_code, 401);
  EXPECT_EQ(gm().GetCurrent<GameState::StateReset>(), nullptr);
}

TEST_F(HttpConnectorTest, OneTransportFailureIsResentSilently) {
  backend().Queue("logout", {Outcome::TimedOut, 0, "", "", ""});
  backend().Answer("logout", 200, kOk);
  bool replied = false, handled = false;
  AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; },
                             [&](const Http_Ack_Error&) { handled = true; });
  // Covers the one second pause before the silent resend and the resend itself.
  host_.RunFor(1.5);
  EXPECT_TRUE(replied);
  EXPECT_FALSE(handled);
  EXPECT_EQ(backend().CountSent("logout"), 2u);
  EXPECT_EQ(ShownEmbedded(), nullptr);
}

// The id a sent exchange carried; empty when it had none.
std::string RequestIdOf(const testhost::ScriptedTransport::Sent& sent) {
  for (const auto& [name, value] : sent.request.headers)
    if (name == PelkoNetwork::Transaction::kRequestIdHeader) return value;
  return {};
}

TEST_F(HttpConnectorTest, EveryResendOfACallCarriesItsIdAndANewCallANewOne) {
  // The first call: a silent resend, a second failure, then the popup's Retry after a server error, then a reply.
  backend().Queue("logout", {Outcome::Error, 0, "", "", "reset"});
  backend().Queue("logout", {Outcome::TimedOut, 0, "", "", ""});
  backend().Queue("logout", {Outcome::Response, 500, R"({"result":{"err":0,"msg":""}})", "Internal Server Error", ""});
  backend().Answer("logout", 200, kOk);
  int replies = 0;
  AccountRequests::ReqLogout([&](const Default_Ack&) { ++replies; }, nullptr);
  host_.RunFor(1.5);
  for (int retry = 0; retry < 2; ++retry) {
    auto* popup = ShownEmbedded();
    ASSERT_NE(popup, nullptr) << "retry " << retry;
    ASSERT_EQ(host_.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
    host_.RunFor(1.5);
  }
  EXPECT_EQ(replies, 1);
  ASSERT_EQ(backend().CountSent("logout"), 4u);
  const std::string id = RequestIdOf(backend().sent()[0]);
  EXPECT_EQ(id.size(), 32u);
  // Silent resends and those from the popup must carry the same id, because all four sends belong
  // to one call.
  for (const auto& sent : backend().sent()) EXPECT_EQ(RequestIdOf(sent), id) << "the same call";

  // The same operation called again is a new call.
  AccountRequests::ReqLogout([&](const Default_Ack&) { ++replies; }, nullptr);
  host_.RunFrames(3);
  ASSERT_EQ(backend().CountSent("logout"), 5u);
  EXPECT_EQ(RequestIdOf(backend().sent().back()).size(), 32u);
  // The id belongs to the call and not to the operation: logging out again makes a new one.
  EXPECT_NE(RequestIdOf(backend().sent().back()), id);
}

TEST_F(HttpConnectorTest, TheNextRequestGoesOutInTheFrameTheHeadEnds) {
  // The time-out makes the head go through a resend while the second request is already waiting
  // for its turn.
  backend().Queue("logout", {Outcome::TimedOut, 0, "", "", ""});
  backend().Hold("signout");
  bool replied = false;
  AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; }, nullptr);
  AccountRequests::ReqSignout([](const Default_Ack&) {}, nullptr);
  host_.RunFrames(2);
  // The resend, started after the second request's wait for its turn, is held until released.
  backend().Hold("logout");
  host_.RunFor(1.5);
  ASSERT_EQ(backend().Held("logout"), 1u);
  EXPECT_EQ(backend().CountSent("signout"), 0u);
  ASSERT_TRUE(backend().Release("logout", 200, kOk));
  // A single frame has to do both, deliver the head's reply and send the next request. One idle
  // frame in between would fail the check below.
  host_.RunFrames(1);
  EXPECT_TRUE(replied);
  EXPECT_EQ(backend().CountSent("signout"), 1u) << "handed over in the frame the head ended";
}

TEST_F(HttpConnectorTest, TwoTransportFailuresShowTheTimeoutPopupAndNeverTheHandler) {
  // The failure stands for every send, so the silent resend fails as well and the popup follows.
  backend().Fail("logout", Outcome::ConnectionTimedOut);
  bool handled = false;
  AccountRequests::ReqLogout([](const Default_Ack&) {}, [&](const Http_Ack_Error&) { handled = true; });
  host_.RunFor(1.5);
  auto* popup = ShownEmbedded();
  ASSERT_NE(popup, nullptr);
  // A time-out has a title of its own, unlike the general network error shown for a server error.
  EXPECT_EQ(popup->Title()->text, "네트워크 연결 시간 초과");
  EXPECT_FALSE(handled);
  EXPECT_EQ(backend().CountSent("logout"), 2u);
}

TEST_F(HttpConnectorTest, EmptyBodyIsATransportFailure) {
  // A 200 with nothing in it is treated like a lost connection: it is resent silently and does not
  // reach the handler as an unreadable reply.
  backend().Queue("logout", {Outcome::Response, 200, "", "OK", ""});
  backend().Answer("logout", 200, kOk);
  bool replied = false;
  AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; }, nullptr);
  host_.RunFor(1.5);
  EXPECT_TRUE(replied);
  EXPECT_EQ(backend().CountSent("logout"), 2u);
}

// An unreadable 200 reply is never handed over as a record of defaults.
TEST_F(HttpConnectorTest, UnreadableReplyByReplyKind) {
  // What an unreadable 200 becomes depends on the reply type. Default_Ack gets -1 and the mark
  // inside its result, Bind_Ack gets them at the top level, and UserInfo_Ack goes to the error
  // handler instead.
  backend().Answer("logout", 200, "garbage");
  int err = 0;
  bool unreadable = false;
  const auto logout = [&] {
    AccountRequests::ReqLogout(
        [&](const Default_Ack& a) {
          err = a.result.err;
          unreadable = a.result.unreadable;
        },
        nullptr);
    host_.RunFrames(3);
  };
  logout();
  EXPECT_EQ(err, -1);
  EXPECT_TRUE(unreadable);

  // The backend's own -1 is a readable answer and carries no mark.
  backend().Answer("logout", 200, R"({"result":{"err":-1,"msg":"거절"}})");
  logout();
  EXPECT_EQ(err, -1);
  // The code is -1 in both cases, so the mark is the one thing that tells a parse failure from a
  // refusal by the backend.
  EXPECT_FALSE(unreadable);

  backend().Answer("bind", 200, "garbage");
  int topErr = 0;
  bool topUnreadable = false;
  std::string topMsg;
  auto bind = std::make_shared<ReplyAs<Logout_Req, Bind_Ack>>("");
  bind->API = "bind";
  net().Send(
      bind,
      [&](const Bind_Ack& a) {
        topErr = a.err;
        topMsg = a.msg;
        topUnreadable = a.unreadable;
      },
      nullptr);
  host_.RunFrames(3);
  EXPECT_EQ(topErr, -1);
  EXPECT_EQ(topMsg, "Data parsing error!");
  EXPECT_TRUE(topUnreadable);

  backend().Answer("userinfo", 200, "garbage");
  bool replied = false;
  std::optional<Http_Ack_Error> got;
  AccountRequests::ReqUserInfo([&](const UserInfo_Ack&) { replied = true; }, [&](const Http_Ack_Error& e) { got = e; });
  host_.RunFrames(3);
  EXPECT_FALSE(replied);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->result_code, -1);

  AccountRequests::ReqUserInfo([&](const UserInfo_Ack&) { replied = true; }, nullptr);
  host_.RunFrames(3);
  EXPECT_FALSE(replied);
  // With no error handler to take the failure, the request falls back to the Retry popup.
  ASSERT_NE(ShownEmbedded(), nullptr);
}

// A well-formed reply of exactly `size` bytes carrying result code 21.
std::string ReplyOfSize(size_t size) {
  // The head is 27 bytes and the tail 3, so a size of 100 is padded with 70 letters. The size must
  // be at least 30, or the unsigned subtraction wraps round to a huge count.
  const std::string head = R"({"result":{"err":21,"msg":")", tail = R"("}})";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

// A reply is read up to its size limit; one byte more and it is unreadable though it is well-formed JSON, so it was
// refused before any parsing. An error reply goes the same way.
TEST_F(HttpConnectorTest, AReplyOverItsSizeLimitIsUnreadableUnparsed) {
  struct Case {
    int status;
    size_t size;
    int err;
  } cases[] = {
      {200, platform::kMaxApiReplyBytes, 21},
      {200, platform::kMaxApiReplyBytes + 1, -1},
      {500, platform::kMaxApiReplyBytes, 21},
      {500, platform::kMaxApiReplyBytes + 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " of " + std::to_string(c.size) + " bytes");
    backend().Answer("nicknmcheck", c.status, ReplyOfSize(c.size));
    // Either handler fills this, the reply handler for 200 and the error handler for 500. It stays
    // empty if neither runs, and the comparison then fails.
    std::optional<int> err;
    AccountRequests::ReqCheckNickName(
        "별빛", [&](const Default_Ack& a) { err = a.result.err; },
        [&](const Http_Ack_Error& e) { err = e.result_code; });
    host_.RunFrames(3);
    EXPECT_EQ(err, c.err);
  }
}

TEST_F(HttpConnectorTest, CompletionAfterUnInitializeIsDroppedWhole) {
  backend().Hold("like");
  backend().Hold("logout");
  bool delivered = false, laterDelivered = false;
  int expCalls = 0;
  platform::Lifetime listening;
  net().OnExp().Subscribe(listening, [&](const Default_With_EXP_Ack&) { ++expCalls; });
  auto req = std::make_shared<ReplyAs<Logout_Req, Like_Ack>>("");
  req->API = "like";
  net().Send(
      req, [&](const Like_Ack&) { delivered = true; }, nullptr);
  AccountRequests::ReqLogout([&](const Default_Ack&) { laterDelivered = true; }, nullptr);
  // Called with one request on the wire and another waiting behind it, so both ways of being
  // dropped are covered.
  HttpConnector::UnInitialize();
  EXPECT_EQ(net().Counter(), 0);
  EXPECT_EQ(net().QueueLength(), 0u);
  // The request layer is linked to the host again before the fresh request is made.
  LinkRequestLayer(gm());
  backend().Answer("signout", 200, kOk);
  bool fresh = false;
  AccountRequests::ReqSignout([&](const Default_Ack&) { fresh = true; }, nullptr);
  // The count starts afresh with the new request and carries nothing over from the two that were
  // dropped.
  EXPECT_EQ(net().Counter(), 1);
  // The old exchange is answered while the fresh request is under way. Its reply must reach
  // neither its own handler nor the experience subscriber, and must not upset the new queue.
  backend().Release("like", 200, R"({"user_exp":5})");
  host_.RunFrames(4);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(expCalls, 0);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(laterDelivered);  // queued before the reset: never sent
  EXPECT_EQ(backend().CountSent("logout"), 0u);
}

}  // namespace
