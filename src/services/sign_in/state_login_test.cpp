// The sign-in screen over a recording screen, with a scripted backend and scripted web views: the test
// area, the in-app and browser sign-ins, the token fetch on return, and what the screens beneath hear.
#include "services/sign_in/state_login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/views/ui_toast_message.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "net/pelko_network.h"
#include "platform/device/user_report_service.h"
#include "platform/webview/scripted_web_view.h"
#include "services/sign_in/sign_up_state_param.h"
#include "services/sign_in/state_sign_up.h"
#include "services/sign_in/ui_page_login.h"
#include "services/sign_in/ui_page_sign_up.h"
#include "services/world/world.h"
#include "testing/sign_in_client.h"
#include "testing/test_host.h"

namespace {

using testhost::SignInClient;
using testhost::SignInScreens;
using testhost::TestHost;
using Target = PelkoNetwork::Transaction::eTarget;

constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Login/";
constexpr const char* kStoredIdentifier = testhost::SignInClient::kStoredIdentifier;
constexpr const char* kPageResult =
    R"({"result":{"err":0,"msg":""},"snstype":1,"snsid":"kakao-77","accessToken":"sns-token-77"})";
constexpr const char* kSignInReply =
    R"({"result":{"err":0,"msg":""},"user_key":10001,"access_token":"tok-new","nick_nm":"카카오닉","writerchk":0,)"
    R"("profile_url":"","image_url":"http://img.test/","lv":1,"exp":0,"coin_user":5,"energy_user":10,"minor":0,)"
    R"("di":"","parental_chk":0,"sns_type":1})";
constexpr const char* kTokenReply =
    R"({"result":{"err":0,"msg":""},"snstoken":{"sns_id":"google-55","sns_type":3,"accesstoken":"g-token-55"}})";

std::string Refusal(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"거절"}})"; }

const std::vector<std::string> kSignedInMessages = {"Refresh:9",  "Refresh:10", "Refresh:8", "Refresh:13",
                                                    "Refresh:14", "Refresh:20", "Login"};

// ---- the page -----------------------------------------------------------------------------------

TEST(SignInScreenTest, TestAreaShowsOnlyOffTheLiveAndPcTargetsWithTheSwitchOn) {
  struct Case {
    Target target;
    std::optional<bool> useGuestLogin;  // none: no configuration yet
    bool shown;
  };
  const Case cases[] = {
      {Target::Live, true, false},       {Target::PC, true, false},   {Target::QA, true, true},
      {Target::Dev, true, true},         {Target::Local, true, true}, {Target::PCQA, true, true},
      {Target::Temp, true, true},        {Target::QA, false, false},  {Target::Live, false, false},
      {Target::QA, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    SCOPED_TRACE(c.useGuestLogin ? (*c.useGuestLogin ? "switch on" : "switch off") : "no configuration");
    SignInClient client;
    PelkoNetwork::Transaction::TARGE = c.target;
    if (c.useGuestLogin) {
      auto config = std::make_shared<AppConfig>();
      config->version_check.use_guest_login = *c.useGuestLogin;
      client.gm().SetConfig(config);
    }
    client.Open();
    ASSERT_NE(client.page(), nullptr);
    EXPECT_EQ(client.page()->objTest->activeInHierarchy(), c.shown);
    EXPECT_EQ(client.Tap("ObjTest/BtnTestLogin") == platform::TapResult::Clicked, c.shown);
  }
}

TEST(SignInScreenTest, TextsComeFromTheirKeys) {
  SignInClient client;
  TxtMgr::SetTable({{"Login_Title", "로그인"},
                    {"Login_Kakao_Btn", "카카오로 시작하기"},
                    {"Login_Guest_Placehold", "게스트 닉네임"}});
  client.Open();
  UI::UI_Page_Login* page = client.page();
  EXPECT_EQ(page->textTitle->text, "로그인");
  EXPECT_EQ(page->textKakao->text, "카카오로 시작하기");
  EXPECT_EQ(page->textApple->text, "Login_Apple_Btn") << "a missing key shows the key";
  EXPECT_EQ(page->inputNickName->PlaceHolderText(), "게스트 닉네임");
}

// ---- test sign-in -------------------------------------------------------------------------------

class TestSignInTest : public testing::Test {
 protected:
  TestSignInTest() {
    PelkoNetwork::Transaction::TARGE = Target::QA;
    auto config = std::make_shared<AppConfig>();
    config->version_check.use_guest_login = true;
    client_.gm().SetConfig(config);
    client_.Open();
  }
  void Type(const std::string& nickName) { client_.page()->inputNickName->nativeInput->Type(nickName); }
  SignInClient client_;
};

TEST_F(TestSignInTest, EmptyFieldOpensSignUpWithoutARequest) {
  ASSERT_EQ(client_.Tap("ObjTest/BtnTestLogin"), platform::TapResult::Clicked);
  client_.Settle();
  auto* signUp = client_.gm().GetCurrent<GameState::StateSignUp>();
  ASSERT_NE(signUp, nullptr);
  EXPECT_TRUE(client_.host.backend().sent().empty());
  EXPECT_EQ(signUp->PreviousState.get(), client_.login.get()) << "back from sign-up returns to sign-in";
  EXPECT_EQ(signUp->Parent.get(), client_.beneath);
  ASSERT_NE(signUp->uiSignUp(), nullptr);
  EXPECT_EQ(signUp->uiSignUp()->snsType, 0) << "a nickname-only account";
}

TEST_F(TestSignInTest, NicknameSignInClosesOnSuccessAndOpensSignUpOtherwise) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool signedIn;
  };
  const Case cases[] = {
      {"signed in", 200, kSignInReply, true},
      {"unknown nickname", 200, Refusal(3), false},
      {"server error", 500, R"({"result":{"err":9,"msg":"서버 오류"}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignInClient client;
    PelkoNetwork::Transaction::TARGE = Target::QA;
    auto config = std::make_shared<AppConfig>();
    config->version_check.use_guest_login = true;
    client.gm().SetConfig(config);
    client.Open();
    client.host.backend().Answer("login", c.status, c.body);
    client.page()->inputNickName->nativeInput->Type("테스터");
    ASSERT_EQ(client.Tap("ObjTest/BtnTestLogin"), platform::TapResult::Clicked);
    ASSERT_TRUE(client.host.RunUntil([&] { return client.host.backend().CountSent("login") == 1; }, 2));
    client.Settle();
    EXPECT_EQ(client.Field("login", "nick_nm"), "테스터");
    if (c.signedIn) {
      EXPECT_EQ(client.gm().CurrentState(), client.beneath);
      EXPECT_EQ(client.beneath->heard, kSignedInMessages);
    } else {
      EXPECT_TRUE(client.OnSignUp());
      EXPECT_TRUE(client.beneath->heard.empty());
    }
  }
}

// ---- in-app sign-in -----------------------------------------------------------------------------

TEST(SignInScreenTest, UnknownProviderAccountOpensSignUpWithItsIdsAndBackReturnsToSignIn) {
  struct Case {
    const char* button;
    int provider;
  };
  const Case cases[] = {{"BtnKakao", 1}, {"BtnNaver", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SignInClient client;
    client.Open();
    // The result page of the provider tapped.
    const std::string pageResult = R"({"result":{"err":0,"msg":""},"snstype":)" + std::to_string(c.provider) +
                                   R"(,"snsid":"kakao-77","accessToken":"sns-token-77"})";
    client.webViews->AnswerScripts("querySelector('pre')", {pageResult});
    client.host.backend().Answer("login2", 200, Refusal(18));
    ASSERT_EQ(client.Tap(c.button), platform::TapResult::Clicked);
    ASSERT_TRUE(client.host.RunUntil([&] { return client.OnSignUp(); }, 5));
    client.Settle();
    auto* signUp = client.gm().GetCurrent<GameState::StateSignUp>();
    ASSERT_NE(signUp, nullptr);
    auto* param = dynamic_cast<SignUpStateParam*>(signUp->StateParam.get());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->snsType, c.provider);
    EXPECT_EQ(param->snsId, "kakao-77");
    EXPECT_EQ(param->accessToken, "sns-token-77");
    EXPECT_EQ(param->senderState.lock(), client.login);
    UI::UI_Page_Sign_Up* form = signUp->uiSignUp();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->snsType, c.provider);
    EXPECT_EQ(form->snsId, "kakao-77");
    EXPECT_EQ(form->accessToken, "sns-token-77");

    client.host.PressBack();
    client.Settle();
    ASSERT_EQ(client.gm().CurrentState(), client.login.get());
    ASSERT_NE(client.page(), nullptr);
    EXPECT_TRUE(client.page()->gameObject().activeInHierarchy());
    EXPECT_EQ(client.login->Parent.get(), client.beneath);
    ASSERT_EQ(client.Tap("BtnClose"), platform::TapResult::Clicked);
    client.Settle();
    EXPECT_EQ(client.gm().CurrentState(), client.beneath);
    EXPECT_TRUE(client.beneath->heard.empty());
  }
}

TEST(SignInScreenTest, InAppSignInTellsOnlyTheScreensBeneathAndOtherAnswersKeepTheScreen) {
  struct Case {
    const char* name;
    std::string reply;
    bool signedIn;
  };
  const Case cases[] = {{"signed in", kSignInReply, true}, {"refused", Refusal(5), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignInClient client;
    client.Open();
    client.webViews->AnswerScripts("querySelector('pre')", {kPageResult});
    client.host.backend().Answer("login2", 200, c.reply);
    ASSERT_EQ(client.Tap("BtnKakao"), platform::TapResult::Clicked);
    ASSERT_TRUE(client.host.RunUntil([&] { return client.host.backend().CountSent("login2") == 1; }, 5));
    client.Settle();
    EXPECT_EQ(client.gm().CurrentState() == client.beneath, c.signedIn);
    EXPECT_EQ(client.beneath->heard, c.signedIn ? kSignedInMessages : std::vector<std::string>{});
    EXPECT_TRUE(client.login->heard.empty()) << "the sign-in screen itself hears nothing";
    EXPECT_EQ(client.ShownPopup(), nullptr);
    EXPECT_FALSE(client.OnSignUp());
  }
}

// ---- browser sign-in ----------------------------------------------------------------------------

TEST(SignInScreenTest, RegainingFocusWithoutABrowserSignInDoesNothing) {
  SignInClient client;
  client.Open();
  client.ReturnToApp();
  client.ReturnToApp();
  EXPECT_TRUE(client.host.backend().sent().empty());
  EXPECT_TRUE(client.Reports().empty());
  EXPECT_EQ(client.gm().CurrentState(), client.login.get());
}

TEST(SignInScreenTest, BrowserSignInFetchesTheTokenOnceForEachReturnToTheApp) {
  struct Case {
    const char* name;
    bool storedIdentifier;
    std::string tokenKey;
  };
  const Case cases[] = {
      {"identifier stored at start-up", true, kStoredIdentifier},
      {"no stored identifier: the device's", false, platform::DeviceProfile{}.identifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignInClient client;
    client.StoreDeviceKeys(c.storedIdentifier);
    client.Open();
    client.host.backend().Hold("snsgettoken");
    ASSERT_EQ(client.Tap("BtnGoogle"), platform::TapResult::Clicked);
    const std::string deviceId = client.host.device().DeviceUniqueIdentifier();
    EXPECT_EQ(client.host.device().openedUrls.back(), "http://backend.test/auth_web/google/" + deviceId);
    EXPECT_TRUE(client.page()->IsTryWebBrowerLogin());
    EXPECT_TRUE(client.host.backend().sent().empty()) << "nothing is fetched before the user comes back";

    client.ReturnToApp();
    client.ReturnToApp();
    client.ReturnToApp();
    EXPECT_EQ(client.host.backend().CountSent("snsgettoken"), 1u) << "a fetch in flight is never sent twice";
    EXPECT_EQ(client.Field("snsgettoken", "token_key"), c.tokenKey);
    EXPECT_EQ(client.Field("snsgettoken", "snsauth"), TestHost::kTestVerifyKey);
    EXPECT_TRUE(client.page()->IsTryWebBrowerLogin()) << "pending until the reply";

    ASSERT_TRUE(client.host.backend().Release("snsgettoken", 200, Refusal(1)));
    client.host.RunFrames(3);
    EXPECT_FALSE(client.page()->IsTryWebBrowerLogin());
    client.ReturnToApp();
    EXPECT_EQ(client.host.backend().CountSent("snsgettoken"), 1u);
  }
}

TEST(SignInScreenTest, ReturnThatCannotFetchOnlyReportsWithoutTheIdentifier) {
  struct Case {
    const char* name;
    bool tokenHeld;
    std::string deviceId;
    std::string description;
  };
  const Case cases[] = {
      {"a token is held", true, "device-9", "iUser.HasToken:True, identifier:[set]"},
      {"no identifier", false, "", "iUser.HasToken:False, identifier:[none]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost::Options options = SignInScreens();
    options.device.identifier = c.deviceId;
    SignInClient client(std::move(options));
    client.host.runtime().prefs().SetString(UI::UI_Page_Login::kIdentifierKey, c.deviceId);
    client.Open();
    if (c.tokenHeld) client.SignIn();
    ASSERT_EQ(client.Tap("BtnApple"), platform::TapResult::Clicked);
    client.ReturnToApp();
    EXPECT_TRUE(client.host.backend().sent().empty());
    EXPECT_EQ(client.Reports(), std::vector<std::string>{"소셜로그인실패 | " + c.description});
    EXPECT_FALSE(client.page()->IsTryWebBrowerLogin());
    client.ReturnToApp();
    EXPECT_EQ(client.Reports().size(), 1u) << "the pending sign-in was dropped";
  }
}

TEST(SignInScreenTest, TokenReplyAndTheSignInAfterItForgetTheDeviceKeysAsTheyShould) {
  struct Case {
    const char* name;
    std::string tokenReply;
    std::optional<std::string> signInReply;  // none: no sign-in follows
    bool keysKept;
    bool signedIn;
    bool signUp;
    std::optional<std::string> toast;
    std::optional<std::pair<std::string, std::string>> popup;  // title, text
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"no token for this device",
       Refusal(1),
       std::nullopt,
       false,
       false,
       false,
       "Toast_Login_Fail_2",
       std::nullopt,
       {}},
      {"token error",
       Refusal(7),
       std::nullopt,
       true,
       false,
       false,
       std::nullopt,
       std::make_pair("Popup_Error_Token", "로그인 오류 (7)"),
       {"Error Code:7 | 토큰 오류:[7], snsType:[Google] - identifier:[set]"}},
      {"signed in", kTokenReply, kSignInReply, false, true, false, std::nullopt, std::nullopt, {}},
      {"token of another provider",
       R"({"result":{"err":0,"msg":""},"snstoken":{"sns_id":"kakao-55","sns_type":1,"accesstoken":"k-token-55"}})",
       std::nullopt,
       false,
       false,
       false,
       std::nullopt,
       std::nullopt,
       {}},
      {"unknown account", kTokenReply, Refusal(18), false, false, true, std::nullopt, std::nullopt, {}},
      {"sign-in refused",
       kTokenReply,
       Refusal(5),
       false,
       false,
       false,
       std::nullopt,
       std::make_pair("로그인 오류 ({0})", "로그인 오류 (5)"),
       {"Error Code:5 | 로그인 오류:[5], snsType:[Google], msg:[거절] - snsId:[set]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignInClient client;
    client.StoreDeviceKeys();
    TxtMgr::SetTable({{"Popup_Error_Login_1", "로그인 오류 ({0})"}});
    client.Open();
    client.host.backend().Answer("snsgettoken", 200, c.tokenReply);
    if (c.signInReply) client.host.backend().Answer("login2", 200, *c.signInReply);
    ASSERT_EQ(client.Tap("BtnGoogle"), platform::TapResult::Clicked);
    client.ReturnToApp();
    client.host.RunFrames(5);
    client.Settle();

    EXPECT_EQ(client.host.backend().CountSent("login2"), c.signInReply ? 1u : 0u);
    if (c.signInReply) {
      EXPECT_EQ(client.Field("login2", "snsid"), "google-55");
      EXPECT_EQ(client.Field("login2", "snstype"), "3");
    }
    EXPECT_EQ(client.HasDeviceKeys(), c.keysKept);
    EXPECT_EQ(client.gm().CurrentState() == client.beneath, c.signedIn);
    EXPECT_EQ(client.beneath->heard, c.signedIn ? kSignedInMessages : std::vector<std::string>{});
    EXPECT_EQ(client.OnSignUp(), c.signUp);
    if (c.signUp) {
      auto* param = dynamic_cast<SignUpStateParam*>(client.gm().CurrentState()->StateParam.get());
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->snsType, 3) << "the provider the user chose";
      EXPECT_EQ(param->snsId, "google-55");
      EXPECT_EQ(param->accessToken, "g-token-55") << "the token reply's access token";
    }
    if (c.toast) {
      EXPECT_EQ(client.NextToast(), *c.toast);
    }
    UI::UI_Popup_Common_A* popup = client.ShownPopup();
    ASSERT_EQ(popup != nullptr, c.popup.has_value());
    if (popup) {
      EXPECT_EQ(popup->Title()->text, c.popup->first);
      EXPECT_EQ(popup->TxtContents()->text, c.popup->second);
      EXPECT_EQ(popup->buttonType, UI::ePopupBtnType::Confirm);
    }
    const std::vector<std::string> reports = client.Reports();
    EXPECT_EQ(reports, c.reports);
    for (const std::string& r : reports) {
      EXPECT_EQ(r.find(kStoredIdentifier), std::string::npos) << "the device identifier is never reported";
      EXPECT_EQ(r.find("google-55"), std::string::npos) << "the social id is never reported";
      EXPECT_EQ(r.find("g-token-55"), std::string::npos) << "the access token is never reported";
    }
  }
}

// ---- leaving ------------------------------------------------------------------------------------

TEST(SignInScreenTest, BackKeyWithAPopupOpenDoesNothingAndWithoutOneLeaves) {
  SignInClient client;
  client.Open();
  ASSERT_NE(client.gm().OpenPopupNormal("알림", "내용"), nullptr);
  client.host.PressBack();
  client.Settle();
  EXPECT_EQ(client.gm().CurrentState(), client.login.get());
  EXPECT_EQ(client.ShownPopup(), nullptr) << "the popup took the key";

  client.host.PressBack();
  client.Settle();
  EXPECT_EQ(client.gm().CurrentState(), client.beneath);
  EXPECT_TRUE(client.beneath->heard.empty());
}

TEST(SignInScreenTest, CloseButtonPopsAndTheNextVisitBuildsAFreshPage) {
  SignInClient client;
  client.Open();
  ASSERT_EQ(client.Tap("BtnClose"), platform::TapResult::Clicked);
  client.Settle();
  EXPECT_EQ(client.gm().CurrentState(), client.beneath);
  EXPECT_EQ(client.host.Find("UICanvas/PagePanel/UI_Page_Login"), nullptr) << "the page goes with its screen";
  EXPECT_TRUE(client.beneath->heard.empty());
}

}  // namespace
