// Identity verification on a scripted web view: the page request, the result page's answers, the
// user-record check and who closes the popup.
#include "services/sign_in/pass_auth.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/owner.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using AuthType = PassAuth::AuthType;

constexpr const char* kPageReply =
    R"({"result":{"err":0,"msg":""},"pass_url":"http://backend.test/pass/verify?mode=1"})";
constexpr const char* kResultScript = "querySelector('pre')";
constexpr const char* kServerError = R"({"result":{"err":9,"msg":"서버 오류"}})";

std::string UserInfo(const std::string& di) {
  return R"({"nick_nm":"인증된닉","user_key":777,"lv":4,"exp":40,"coin_user":12,"energy_user":3,"minor":1,"di":")" +
         di + R"(","parental_chk":1})";
}

class PassAuthTest : public testing::Test {
 protected:
  PassAuthTest() {
    world().SetWebViewFactory(factory_);
    testhost::SignInUser(host_.host(), "루멘", "token-1")->user_key = 5;
    host_.backend().Answer("getpassurl", 200, kPageReply);
  }

  World& world() { return *host_.host().CurrentWorld(); }
  UI::UI_Popup_Webview* Popup() { return host_.host().GetUILoaded<UI::UI_Popup_Webview>(); }
  // The page's web view, while it lives.
  platform::ScriptedWebView* Page() { return factory_->Last(); }
  void Start(AuthType type, bool isWebviewClose) {
    PassAuth::TryAuthentication(
        &host_.host(), type, [this](const std::string& r) { results.push_back(r); }, isWebviewClose);
  }

  TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
  std::vector<std::string> results;
};

TEST_F(PassAuthTest, ResultPageDecidesTheOutcomeAndWhoClosesThePopup) {
  struct Case {
    const char* name;
    AuthType type;
    bool isWebviewClose;
    std::string post;
    std::optional<std::string> userInfo;  // none: "userinfo" fails
    std::vector<std::string> results;
    size_t userInfoRequests;
    bool popupStays;
  };
  const Case cases[] = {
      {"user verified, caller closes",
       AuthType::User,
       false,
       R"({"err":0,"msg":""})",
       UserInfo("di-1"),
       {"Success"},
       1,
       true},
      {"user verified, flow closes",
       AuthType::User,
       true,
       R"({"err":0,"msg":""})",
       UserInfo("di-1"),
       {"Success"},
       1,
       false},
      {"user without di", AuthType::User, true, R"({"err":0,"msg":""})", UserInfo(""), {"Fail"}, 1, false},
      {"writer verified", AuthType::Writer, true, R"({"err":0})", UserInfo("di-2"), {"Success"}, 1, false},
      {"writer, userinfo fails: the popup stays",
       AuthType::Writer,
       true,
       R"({"err":0})",
       std::nullopt,
       {"Fail"},
       1,
       true},
      {"representative needs no further request",
       AuthType::Representative,
       true,
       R"({"err":0})",
       UserInfo(""),
       {"Success"},
       0,
       false},
      {"representative, caller closes",
       AuthType::Representative,
       false,
       R"({"err":0})",
       UserInfo(""),
       {"Success"},
       0,
       true},
      {"refused", AuthType::User, true, R"({"err":3,"msg":"인증 실패"})", UserInfo("di-1"), {"Fail"}, 0, true},
      {"no record: the user record decides", AuthType::User, false, "null", UserInfo("di-3"), {"Success"}, 1, true},
      {"no record, userinfo fails: the popup goes all the same",
       AuthType::User,
       false,
       "null",
       std::nullopt,
       {"Fail"},
       1,
       false},
      {"cancelled: nothing is reported", AuthType::User, true, "cancel", UserInfo("di-1"), {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    host_.backend().Clear();
    factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
    world().SetWebViewFactory(factory_);
    factory_->AnswerScripts(kResultScript, {c.post, c.post});
    if (c.userInfo)
      host_.backend().Answer("userinfo", 200, *c.userInfo);
    else
      host_.backend().Answer("userinfo", 500, kServerError);
    Start(c.type, c.isWebviewClose);
    host_.RunFrames(20);

    EXPECT_EQ(results, c.results);
    EXPECT_EQ(host_.backend().CountSent("userinfo"), c.userInfoRequests);
    EXPECT_EQ(Popup() != nullptr, c.popupStays);
    ASSERT_FALSE(factory_->records().empty());
    EXPECT_TRUE(factory_->records().back()->destroyed) << "the page's web view is closed on its first outcome";
    EXPECT_EQ(factory_->records().back()->Count("LoadURL http://backend.test/pass/verify?mode=1"), 1u);
    if (Popup()) Popup()->Dispose(true);
    host_.RunFrames(1);
  }
}

TEST_F(PassAuthTest, VerifiedUserRecordIsRefreshedInMemoryExceptItsKey) {
  factory_->AnswerScripts(kResultScript, {R"({"err":0})"});
  host_.backend().Answer("userinfo", 200, UserInfo("di-9"));
  Start(AuthType::User, true);
  host_.RunFrames(20);
  ASSERT_EQ(results, std::vector<std::string>{"Success"});
  const UserPrefs& user = *world().User();
  EXPECT_EQ(user.nickName, "인증된닉");
  EXPECT_EQ(user.level, 4);
  EXPECT_EQ(user.minor, 1);
  EXPECT_EQ(user.di, "di-9");
  EXPECT_EQ(user.parental_chk, 1);
  EXPECT_EQ(user.user_key, 5) << "the user key stays as it was";
  EXPECT_EQ(world().Exp(), 40);
  EXPECT_EQ(world().Coin(), 12);
  EXPECT_EQ(world().Energy(), 3);
  EXPECT_EQ(host_.backend().sent().front().form, (std::vector<std::pair<std::string, std::string>>{{"mode", "1"}}));
}

TEST_F(PassAuthTest, UserAgentMessageAfterEveryLoadNeverEndsTheFlow) {
  host_.backend().Answer("userinfo", 200, UserInfo("di-1"));
  Start(AuthType::User, false);
  host_.RunFrames(10);
  ASSERT_NE(Page(), nullptr);
  EXPECT_GE(factory_->records().back()->Count("EvaluateJS " + WebViewController::UserAgentScript()), 1u)
      << "the page was asked for its user agent";
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(factory_->records().back()->destroyed);
  Page()->PostMessage("<b>본인인증</b> 진행 중");
  host_.RunFrames(2);
  EXPECT_TRUE(results.empty()) << "markup is no outcome either";

  factory_->AnswerScripts(kResultScript, {R"({"err":0})"});
  host_.RunFrames(10);
  EXPECT_EQ(results, std::vector<std::string>{"Success"});
}

TEST_F(PassAuthTest, NoPageToShowReportsFailWithoutAPopup) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"the request fails", 500, kServerError},
      {"the backend refuses", 200, R"({"result":{"err":4,"msg":"인증 불가"},"pass_url":""})"},
      {"an empty address", 200, R"({"result":{"err":0,"msg":""},"pass_url":""})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    host_.backend().Answer("getpassurl", c.status, c.body);
    Start(AuthType::User, false);
    host_.RunFrames(10);
    EXPECT_EQ(results, std::vector<std::string>{"Fail"});
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(factory_->records().empty());
  }
}

TEST_F(PassAuthTest, CallerThatIsGoneHearsNothing) {
  host_.backend().Hold("userinfo");
  factory_->AnswerScripts(kResultScript, {R"({"err":0})"});
  auto caller = std::make_unique<platform::Owner>();
  {
    platform::AmbientOwner::Scope scope(caller->Ref());
    Start(AuthType::User, true);
  }
  ASSERT_TRUE(host_.RunUntil([&] { return host_.backend().Held("userinfo") == 1; }, 2));
  caller.reset();
  host_.backend().Release("userinfo", 200, UserInfo("di-1"));
  host_.RunFrames(5);
  EXPECT_TRUE(results.empty());
}

}  // namespace
