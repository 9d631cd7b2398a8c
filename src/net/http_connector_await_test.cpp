#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/popups/ui_popup_common_embedded.h"
#include "net/account_requests.h"
#include "net/reading_requests.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;

constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";

// A loading routine's owner: it awaits one request and keeps what the await ended with.
struct Loader : platform::Owner {
  platform::Runner runner;
  std::optional<RequestAnswer<Default_Ack>> answer;
  std::optional<Default_Ack> reply;
  bool resumed = false;

  platform::Routine CheckName(std::string name) {
    answer = co_await HttpConnector::Instance().Await(&AccountRequests::ReqCheckNickName, name);
    resumed = true;
  }
  platform::Routine Logout() {
    reply = co_await HttpConnector::Instance().AwaitReply(&AccountRequests::ReqLogout);
    resumed = true;
  }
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
    EXPECT_NE(loader.answer->error.has_value(), c.isReply);
    EXPECT_EQ(c.isReply ? loader.answer->reply->result.err : loader.answer->error->result_code, c.code);
    const auto& form = backend().sent().back().form;
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"nick_nm", "별빛"}), form.end());
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

TEST_F(HttpConnectorAwaitTest, WithoutAnErrorHandlerTheAwaitWaitsThroughRetry) {
  backend().Answer("logout", 500, kOk, "Internal Server Error");
  Loader loader;
  loader.runner.Start(loader.Logout());
  host_.RunFrames(4);
  auto* popup = host_.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_FALSE(loader.resumed);

  backend().Answer("logout", 200, R"({"result":{"err":0,"msg":"다시"}})");
  ASSERT_EQ(host_.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(host_.RunUntil([&] { return loader.resumed; }, 2));
  ASSERT_TRUE(loader.reply.has_value());
  EXPECT_EQ(loader.reply->result.msg, "다시");
  EXPECT_EQ(backend().CountSent("logout"), 2u);
}

TEST_F(HttpConnectorAwaitTest, AnOperationThatNamesItsReceiverIsAwaitedForTheRoutinesOwner) {
  backend().Answer("studio/plot/worlditemlist", 200, R"({"result":{"err":0},"worldlist":[{"world_list_key":7}]})");
  struct StudioLoader : platform::Owner {
    platform::Runner runner;
    std::optional<RequestAnswer<StudioWorldItemList_Ack>> answer;
    platform::Routine Load() {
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
    ASSERT_TRUE(backend().Release("nicknmcheck", 200, kOk));
    host_.RunFrames(4);
    if (loader) {
      EXPECT_FALSE(loader->resumed);
      EXPECT_FALSE(loader->answer.has_value());
      EXPECT_EQ(loader->runner.Count(), 0u);
    }
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

}  // namespace
