/*
 * Drives HttpConnector's awaitable calls from coroutines over a scripted transport, so each test
 * decides what a request gets back and when. A test scripts or holds a path, starts a loader's
 * routine on its runner, pumps host frames, and then reads what the routine stored in the loader's
 * optionals. Loader covers the plain awaits and CheckedLoader covers Ask with CO_TRY. The checked
 * tests first initialize the connector with CountingUi, which counts error popups while passing
 * them on to the real screens. The tests share the connector singleton, so most of them end by
 * checking that its queue is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "services/boot/request_layer_links.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;
using Outcome = WireResponse::Outcome;

constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";

// A loading routine's owner: it awaits one request and keeps what the await ended with.
struct Loader : platform::Owner {
  platform::Runner runner;
  // Empty until the await ends. After that it holds either the reply or the error, which is how a
  // test tells a routine that is still suspended from one that was answered.
  std::optional<RequestAnswer<Default_Ack>> answer;
  std::optional<Default_Ack> reply;
  bool resumed = false;

  // The name is taken by value because a coroutine copies such a parameter into its own frame. A
  // reference could dangle while the routine is suspended on the request.
  platform::Routine CheckName(std::string name) {
    answer = co_await HttpConnector::Instance().Await(&AccountRequests::ReqCheckNickName, name);
    // Set after the answer is stored, so a test that waits for this flag can read the answer
    // straight away.
    resumed = true;
  }
  platform::Routine Logout() {
    // AwaitReply yields a bare reply with no error side. A server error therefore has no way to
    // reach this routine, and the Retry popup has to deal with it before the routine goes on.
    reply = co_await HttpConnector::Instance().AwaitReply(&AccountRequests::ReqLogout);
    resumed = true;
  }
};

// A loading routine over the checked await: what the await ended with, and how far the routine got past CO_TRY.
struct CheckedLoader : platform::Owner {
  platform::Runner runner;
  // Stored before CO_TRY looks at it, so it keeps errors as well as replies. The tests also use it
  // as the sign that the await has ended.
  std::optional<RequestResult<Default_Ack>> result;
  std::optional<std::string> passedWith;

  platform::Routine CheckName(std::string name) {
    result = co_await Ask(&AccountRequests::ReqCheckNickName, name);
    // On an error CO_TRY leaves the routine here and passedWith stays empty. On a reply it binds
    // the value and the routine goes on to the next line.
    CO_TRY(const Default_Ack reply, *result);
    passedWith = reply.result.msg;
  }
};

// The host's request-layer links, counting what the layer asks of the screens.
class CountingUi final : public RequestUi {
 public:
  explicit CountingUi(IGameUI& host) : inner_(host) {}
  // The codes in the order they were raised. Keeping a list rather than a flag lets a test catch
  // the same error being shown twice.
  std::vector<int> commonErrors;
  int retryPopups = 0;

  std::string Token() const override { return inner_.Token(); }
  bool HasToken() const override { return inner_.HasToken(); }
  const UserPrefs* User() const override { return inner_.User(); }
  bool IsDisposed(platform::Owner& owner) const override { return inner_.IsDisposed(owner); }
  bool IsLive(platform::Owner& owner) const override { return inner_.IsLive(owner); }
  void HideLoading() override { inner_.HideLoading(); }
  bool IsCovered() const override { return inner_.IsCovered(); }
  void ShowCover() override { inner_.ShowCover(); }
  platform::Routine ClearCover() override { return inner_.ClearCover(); }
  void ShowRetryPopup(const std::string& title, const std::string& text,
                      std::function<void(bool retry)> onAnswer) override {
    // Counted before forwarding. The popup is still shown for real, because the tests go on to tap
    // its buttons.
    ++retryPopups;
    inner_.ShowRetryPopup(title, text, std::move(onAnswer));
  }
  void ShowSessionLostPopup(const std::string& title, const std::string& text,
                            std::function<void()> onConfirm) override {
    inner_.ShowSessionLostPopup(title, text, std::move(onConfirm));
  }
  void ShowCommonError(int err) override {
    commonErrors.push_back(err);
    inner_.ShowCommonError(err);
  }
  void ReportError(const std::string& summary, const std::string& description) override {
    inner_.ReportError(summary, description);
  }
  void Restart() override { inner_.Restart(); }

 private:
  // The real links, held by value. Every override passes its call on to them, so replacing the UI
  // changes nothing but the counting.
  RequestLayerLinks inner_;
};

class HttpConnectorAwaitTest : public ::testing::Test {
 protected:
  HttpConnectorAwaitTest() : host_(testhost::WithTestScreens()) {}
  testhost::ScriptedTransport& backend() { return host_.backend(); }

  TestHost host_;
};

TEST_F(HttpConnectorAwaitTest, AnAwaitEndsWithTheReplyOrTheErrorItsHandlersWouldGet) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool isReply;
    int code;  // the reply's result code, or the error's
  };
  const Case cases[] = {
      {"a reply", 200, kOk, true, 0},
      {"a refusal is still a reply", 200, R"({"result":{"err":21,"msg":"사용 중"}})", true, 21},
      {"a server error", 500, R"({"result":{"err":9,"msg":"서버 오류"}})", false, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Holding the path keeps the request unanswered, so the two frames that follow show that the
    // routine really is suspended and is not resumed by frames alone.
    backend().Hold("nicknmcheck");
    Loader loader;
    loader.runner.Start(loader.CheckName("별빛"));
    host_.RunFrames(2);
    EXPECT_FALSE(loader.resumed);
    ASSERT_TRUE(backend().Release("nicknmcheck", c.status, c.body));
    ASSERT_TRUE(host_.RunUntil([&] { return loader.resumed; }, 1));
    ASSERT_TRUE(loader.answer.has_value());
    EXPECT_EQ(loader.answer->ok(), c.isReply);
    EXPECT_EQ(loader.answer->reply.has_value(), c.isReply);
    // Exactly one of reply and error may be set. Together with the line above, this rules out an
    // answer that carries both or neither.
    EXPECT_NE(loader.answer->error.has_value(), c.isReply);
    // The code comes from the body in each case. Status 200 with err 21 is a reply whose
    // result.err is 21, while status 500 with err 9 is an error whose result_code is 9.
    EXPECT_EQ(c.isReply ? loader.answer->reply->result.err : loader.answer->error->result_code, c.code);
    // The list of sent requests grows over the cases, so the last entry is the one this case made.
    const auto& form = backend().sent().back().form;
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"nick_nm", "별빛"}), form.end());
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorAwaitTest, WithoutAnErrorHandlerTheAwaitWaitsThroughRetry) {
  // Status 500 makes this a server error although the body's own err is 0.
  backend().Answer("logout", 500, kOk, "Internal Server Error");
  Loader loader;
  loader.runner.Start(loader.Logout());
  host_.RunFrames(4);
  auto* popup = host_.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_FALSE(loader.resumed);

  // The new answer has to be in place before the tap, since the resend that the tap starts will
  // pick it up.
  backend().Answer("logout", 200, R"({"result":{"err":0,"msg":"다시"}})");
  ASSERT_EQ(host_.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  // The limit of 2 leaves room for the pause of about one second between the tap on Retry and the
  // resend.
  ASSERT_TRUE(host_.RunUntil([&] { return loader.resumed; }, 2));
  ASSERT_TRUE(loader.reply.has_value());
  // The first answer had an empty message, so this text shows that the routine was resumed with
  // the second one.
  EXPECT_EQ(loader.reply->result.msg, "다시");
  EXPECT_EQ(backend().CountSent("logout"), 2u);
}

TEST_F(HttpConnectorAwaitTest, AnOperationThatNamesItsReceiverIsAwaitedForTheRoutinesOwner) {
  backend().Answer("studio/plot/worlditemlist", 200, R"({"result":{"err":0},"worldlist":[{"world_list_key":7}]})");
  struct StudioLoader : platform::Owner {
    platform::Runner runner;
    std::optional<RequestAnswer<StudioWorldItemList_Ack>> answer;
    platform::Routine Load() {
      // The routine passes just the operation's own arguments. The receiver that this operation
      // also takes is filled in by the await.
      answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioWorldItemList, 301, "2,3", "2");
    }
  } loader;
  loader.runner.Start(loader.Load());
  ASSERT_TRUE(host_.RunUntil([&] { return loader.answer.has_value(); }, 1));
  ASSERT_TRUE(loader.answer->ok());
  ASSERT_EQ(loader.answer->reply->worldlist.size(), 1u);
  EXPECT_EQ(loader.answer->reply->worldlist[0].world_list_key, 7);
}

TEST_F(HttpConnectorAwaitTest, AnAwaitWhoseOwnerGoesNeverResumes) {
  struct Case {
    const char* name;
    // Takes the unique_ptr by reference so that one case can end the loader's lifetime and keep
    // the object, while the other destroys it.
    void (*goAway)(std::unique_ptr<Loader>&);
  };
  const Case cases[] = {
      {"disposed", [](std::unique_ptr<Loader>& l) { l->lifetime().End(); }},
      {"destroyed", [](std::unique_ptr<Loader>& l) { l.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend().Hold("nicknmcheck");
    auto loader = std::make_unique<Loader>();
    loader->runner.Start(loader->CheckName("별빛"));
    host_.RunFrames(1);
    c.goAway(loader);
    // The release still has to find the held exchange: losing the owner does not take the request
    // off the wire, it just leaves nobody to resume.
    ASSERT_TRUE(backend().Release("nicknmcheck", 200, kOk));
    host_.RunFrames(4);
    // The destroyed case leaves a null pointer, so there the test comes down to running the late
    // completion without touching freed memory and finding the queue empty.
    if (loader) {
      EXPECT_FALSE(loader->resumed);
      EXPECT_FALSE(loader->answer.has_value());
      // The runner has let go of the routine altogether. It is not left suspended on an await that
      // will not end.
      EXPECT_EQ(loader->runner.Count(), 0u);
    }
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorAwaitTest, ACheckedAwaitAppliesTheCommonErrorPolicyOnce) {
  TxtMgr::SetTable({{"Popup_Desc_Server_Err", "서버 오류 ({0})"}});
  auto ui = std::make_shared<CountingUi>(host_.host());
  // Puts the counting links in place of those the host set up, so it has to come before the first
  // request of the test.
  HttpConnector::Initialize(ui);
  struct Case {
    const char* name;
    std::vector<WireResponse> answers;  // in turn; the last one stands
    bool ok;
    int code;
    std::vector<int> commonErrors;
    int retryPopups;  // each answered with Retry
  };
  const std::vector<Case> cases = {
      {"a reply", {{Outcome::Response, 200, kOk, "OK", ""}}, true, 0, {}, 0},
      {"a refusal",
       {{Outcome::Response, 200, R"({"result":{"err":21,"msg":"사용 중"}})", "OK", ""}},
       false,
       21,
       {21},
       0},
      {"an unreadable reply", {{Outcome::Response, 200, "not json", "OK", ""}}, false, -1, {-1}, 0},
      {"a server error, reported by the request layer",
       {{Outcome::Response, 500, R"({"result":{"err":9,"msg":"서버 오류"}})", "Internal Server Error", ""}},
       false,
       9,
       {},
       0},
      {"a transport failure, retried through the popup",
       {{Outcome::ConnectionTimedOut, 0, "", "", ""},
        {Outcome::ConnectionTimedOut, 0, "", "", ""},
        {Outcome::Response, 200, kOk, "OK", ""}},
       true,
       0,
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->commonErrors.clear();
    ui->retryPopups = 0;
    backend().Clear();
    // Queues all answers but the last. Writing i + 1 < size avoids subtracting from an unsigned
    // size: one answer queues nothing, three answers queue the first two.
    for (size_t i = 0; i + 1 < c.answers.size(); ++i) backend().Queue("nicknmcheck", c.answers[i]);
    backend().Answer("nicknmcheck", c.answers.back().status, c.answers.back().body, c.answers.back().reason);
    CheckedLoader loader;
    loader.runner.Start(loader.CheckName("별빛"));
    for (int shown = 0; shown < c.retryPopups; ++shown) {
      // Long enough for the first time-out, the silent resend about a second later and its
      // time-out, after which the popup is up.
      host_.RunFor(1.5);
      auto* retry = host_.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
      ASSERT_TRUE(retry && retry->gameObject().activeSelf());
      EXPECT_FALSE(loader.result.has_value()) << "the routine waits through the Retry popup";
      ASSERT_EQ(host_.Tap(&retry->btnYes->gameObject()), platform::TapResult::Clicked);
    }
    ASSERT_TRUE(host_.RunUntil([&] { return loader.result.has_value(); }, 3));
    EXPECT_EQ(loader.result->ok(), c.ok);
    EXPECT_EQ(loader.passedWith.has_value(), c.ok) << "CO_TRY ends the routine on an error";
    if (!c.ok) {
      EXPECT_EQ(loader.result->code(), c.code);
    }
    // Code 21 inside a 200 reply and the unreadable reply's -1 are each shown once. The 500 with
    // code 9 adds nothing here, so the checked await does not report it a second time.
    EXPECT_EQ(ui->commonErrors, c.commonErrors);
    EXPECT_EQ(ui->retryPopups, c.retryPopups);
    auto* common = host_.host().GetUILoaded<UI::UI_Popup_Common_A>();
    // The popup object can outlive its showing, so finding it loaded is not enough and its active
    // flag is what counts.
    const bool commonShown = common && common->gameObject().activeSelf();
    EXPECT_EQ(commonShown, !c.commonErrors.empty());
    if (commonShown) {
      EXPECT_EQ(common->TxtContents()->text, TxtMgr::Get("Popup_Desc_Server_Err", c.code));
      // Hidden by hand, because a popup left from the refusal would make a later case that expects
      // none, such as the server error, look wrong.
      common->gameObject().SetActive(false);
    }
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorAwaitTest, ACheckedAwaitWhoseOwnerGoesNeverResumesNorShowsTheRefusal) {
  auto ui = std::make_shared<CountingUi>(host_.host());
  HttpConnector::Initialize(ui);
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "disposed");
    backend().Hold("nicknmcheck");
    auto loader = std::make_unique<CheckedLoader>();
    loader->runner.Start(loader->CheckName("별빛"));
    host_.RunFrames(1);
    if (destroyed)
      loader.reset();
    else
      loader->lifetime().End();
    // The reply is a refusal on purpose: code 21 would bring up the common error popup if the
    // owner were still there.
    ASSERT_TRUE(backend().Release("nicknmcheck", 200, R"({"result":{"err":21,"msg":"사용 중"}})"));
    host_.RunFrames(4);
    if (loader) {
      EXPECT_FALSE(loader->result.has_value());
    }
    // The list is not cleared between the two rounds, so the second check covers both of them.
    EXPECT_TRUE(ui->commonErrors.empty());
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

}  // namespace
