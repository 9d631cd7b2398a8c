// The web views in the real browser: sign-in by popup web view and by external browser, identity
// verification results and the still image, in a headless Chromium against the loopback backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/account_requests.h"
#include "net/messages/account_messages.h"
#include "platform/http/http_client.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "services/webview/ui_popup_webview.h"
#include "services/webview/web_script.h"
#include "services/webview/web_view_controller.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using Json = nlohmann::json;

// Upper limit, in real seconds, for one wait in Paced. A wait ends as soon as its condition holds,
// so a passing test rarely takes this long.
constexpr double kPatienceSeconds = 20;

TestHost::Options BrowserHostOptions() {
  TestHost::Options options = testhost::WithRealBrowser(testhost::WithRealBackend());
  options.registerTemplates = [](platform::TemplateRegistry& templates) {
    // The popup is built from this template, registered under its type name; the tests show it
    // through ShowUI or the web sign-in.
    templates.Register(std::string(UI::UI_Popup_Webview::kTypeName), UI::UI_Popup_Webview::BuildTemplate);
  };
  return options;
}

// A page that sends the browser on at once.
std::string Forward(const std::string& url) {
  // The url goes into the attribute unescaped, so it must not hold a double quote. The delay of 0
  // makes the browser move on without a click.
  return "<!doctype html><html><head><meta http-equiv=\"refresh\" content=\"0; url=" + url +
         "\"></head><body></body></html>";
}

// Keeps the two callback values these tests compare; the callback's other two strings are dropped.
struct SignInAnswer {
  int err;
  std::string snsId;
};

// Gives each test its own host, backend and HTTP client. The world and the popup are looked up
// anew on each call, so a test sees at once when the popup has gone.
class BrowserWebViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, but TearDown still runs. host_ is then null,
    // which reset() accepts.
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    host_ = std::make_unique<TestHost>(BrowserHostOptions());
  }
  void TearDown() override {
    // The client goes first, because its requests are aimed at the backend reached through host_.
    http_.Shutdown();
    host_.reset();
  }

  World& world() { return *host_->host().CurrentWorld(); }
  backend::Backend& server() { return host_->server(); }
  UI::UI_Popup_Webview* Popup() { return host_->host().GetUILoaded<UI::UI_Popup_Webview>(); }

  // Frames at about a phone's sixty a second, as the per-frame scripts run on one, until pred holds.
  bool Paced(const std::function<bool()>& pred, double seconds = kPatienceSeconds) {
    // The steady clock keeps the limit independent of changes to the system time. pred is tested
    // before the limit, so a condition that already holds succeeds without a frame being run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host_->RunFrames(1);
      // The browser is a separate process and needs real time to load pages and post messages;
      // running frames without a pause would use them up before it could answer. 16 ms gives about
      // 62 frames a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
  }
  size_t Visits(const std::string& path) {
    size_t n = 0;
    // The comparison adds 0 or 1. The whole path must match, so "/auth/kakao" does not count
    // visits to "/oauth/kakao".
    for (const backend::RecordedRequest& r : server().Requests()) n += r.path == path;
    return n;
  }
  std::string SeedSocialAccount(int snsType, const std::string& snsId, const std::string& nickname) {
    backend::Account account;
    account.nickname = nickname;
    account.snsType = snsType;
    account.snsId = snsId;
    // The returned token is of no use to the sign-in tests, which have to obtain one through the
    // page.
    return server().SeedAccount(account);
  }
  void StartWebSignIn(SNS_Type type) {
    world().SocialLogin_Webview(type,
                                [this](int err, const std::string&, const std::string& snsId, const std::string&) {
                                  // Each answer is appended rather than overwritten, so that a
                                  // second callback for the same sign-in shows up in the count.
                                  answers.push_back({err, snsId});
                                });
  }
  // The next visit to path gets a page that sends the browser on to url.
  void ForwardOnce(const std::string& path, const std::string& url) {
    backend::Fault forward;
    forward.kind = backend::Fault::Garbage;
    forward.body = Forward(url);
    // Only one visit is replaced. When the provider sends the browser back to the same path, the
    // second visit gets the backend's real result page; without this limit the browser would be
    // forwarded again and again.
    forward.times = 1;
    server().SetFault(path, forward);
  }
  // The popup's sign-in ends with the seeded Kakao account signed in, once.
  void ExpectKakaoSignedIn() {
    // A failed ASSERT returns from this helper only, so a caller with more checks to make wraps
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Paced([&] { return !answers.empty(); })) << "no sign-in within " << kPatienceSeconds << " s";
    ASSERT_TRUE(Paced([&] { return Popup() == nullptr; }, 5));
    // The extra frames give a duplicate result time to arrive before the answers are counted.
    host_->RunFor(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].err, 0);
    EXPECT_EQ(answers[0].snsId, "kakao-sample-user");
    EXPECT_EQ(world().User()->nickName, "카카오친구");
    EXPECT_TRUE(world().HasToken());
    EXPECT_EQ(Visits("/api/login2"), 1u);
  }
  size_t LogLinesWith(const std::string& text) {
    size_t n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    for (const Debug::Line& line : host_->log().Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  Json Call(const std::string& path, const std::string& token, std::vector<std::pair<std::string, std::string>> form) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = server().baseUrl() + path;
    request.headers = {{"Authorization", "Bearer " + token}};
    request.form = std::move(form);
    platform::Task<platform::HttpResponse> reply = http_.Send(std::move(request));
    // A timeout yields a null value and an unparsable body a discarded one, since exceptions are
    // turned off in parse. contains() is false for both, so the caller's assertion fails instead
    // of an exception being thrown.
    if (!host_->WaitFor([&] { return reply.IsCompleted(); })) return Json();
    return Json::parse(reply.Result().body, nullptr, false);
  }

  std::unique_ptr<TestHost> host_;
  platform::HttpClient http_;
  std::vector<SignInAnswer> answers;
};

TEST_F(BrowserWebViewTest, KakaoSignInGoesThroughTheProvidersPageAndSignsIn) {
  SeedSocialAccount(1, "kakao-sample-user", "카카오친구");
  // The backend's sign-in page hands the browser to the provider, whose page sends it back to the
  // backend's result page.
  ForwardOnce("/auth/kakao", server().providerBaseUrl() + "/oauth/kakao");

  StartWebSignIn(SNS_Type::Kakao);
  // The popup is there as soon as the call returns, before any frame has run.
  ASSERT_NE(Popup(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectKakaoSignedIn());
  EXPECT_EQ(Visits("/auth/kakao"), 2u) << "the first visit, then the provider's return";
  EXPECT_EQ(Visits("/oauth/kakao"), 1u);
  // Both visits are checked, so the user agent has to survive the trip to the provider's page and
  // back.
  for (const backend::RecordedRequest& r : server().Requests()) {
    if (r.path != "/auth/kakao") continue;
    std::string userAgent;
    for (const auto& [name, value] : r.headers)
      if (name == "User-Agent") userAgent = value;
    EXPECT_EQ(userAgent, WebViewController::UserAgentFor(EWebCommand::SocialLogin_Kakao));
  }
  EXPECT_TRUE(world().OpenWebViews().empty());
  EXPECT_FALSE(host_->host().OnLoading());
}

TEST_F(BrowserWebViewTest, ResultPostedByAPageOfAForeignOriginIsIgnored) {
  SeedSocialAccount(1, "kakao-sample-user", "카카오친구");
  // Another server of the same kind on another origin: its result page holds what would sign the
  // seeded account in.
  backend::Backend::Options elsewhere;
  elsewhere.snsauth = TestHost::kTestVerifyKey;
  backend::Backend foreign(elsewhere);
  foreign.Start();
  ForwardOnce("/auth/kakao", foreign.baseUrl() + "/auth/kakao");
  // Cleared so that the count of "was ignored" lines below covers this sign-in alone.
  host_->log().Clear();

  StartWebSignIn(SNS_Type::Kakao);
  ASSERT_TRUE(Paced([&] { return host_->log().Contains("was ignored"); }))
      << "the foreign page never posted: it should have been polled for its pre";
  // A few more seconds of polling: the page posts every frame and is never heard.
  Paced([] { return false; }, 2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Visits("/api/login2"), 0u);
  EXPECT_FALSE(world().HasToken());
  ASSERT_NE(Popup(), nullptr) << "the popup waits for a result of its own";
  bool visited = false;
  // The foreign server keeps its own list of requests, which Visits does not read. Finding the
  // path there proves that the page really was reached, so the silence above is not just a page
  // that failed to load.
  for (const backend::RecordedRequest& r : foreign.Requests()) visited |= r.path == "/auth/kakao";
  EXPECT_TRUE(visited);
  EXPECT_TRUE(host_->log().Contains(foreign.baseUrl()));
  EXPECT_FALSE(host_->log().Contains("kakao-access-")) << "the ignored text is not logged";
  EXPECT_EQ(LogLinesWith("was ignored"), 1u) << "once for the page load";

  // The ignored result left the popup open, so the test closes it before stopping the server whose
  // page it shows.
  host_->PressBack();
  host_->RunFrames(2);
  EXPECT_EQ(Popup(), nullptr);
  foreign.Stop();
}

TEST_F(BrowserWebViewTest, ResultOfAnotherProviderIsIgnoredAndTheChosenProvidersResultStillSignsIn) {
  SeedSocialAccount(1, "kakao-sample-user", "카카오친구");
  // The Naver account exists too, so a result wrongly let through would have an account to sign in
  // to and would not go unnoticed.
  SeedSocialAccount(2, "naver-sample-user", "네이버친구");
  // The user taps Kakao; a page of the sign-in moves the top frame to the backend's own Naver result page.
  ForwardOnce("/auth/kakao", server().baseUrl() + "/auth/naver");
  host_->log().Clear();

  StartWebSignIn(SNS_Type::Kakao);
  ASSERT_TRUE(Paced([&] { return host_->log().Contains("was ignored"); })) << "the Naver page never posted";
  // The page posts every frame; none of its posts is heard.
  Paced([] { return false; }, 2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Visits("/auth/naver"), 1u);
  EXPECT_EQ(Visits("/api/login2"), 0u);
  EXPECT_FALSE(world().HasToken());
  ASSERT_NE(Popup(), nullptr) << "the popup waits for a result of the chosen provider";
  EXPECT_EQ(LogLinesWith("was ignored"), 1u);
  EXPECT_FALSE(host_->log().Contains("naver-access-")) << "the ignored result is not logged";

  // The Kakao result page in the same popup signs in.
  ASSERT_NE(Popup()->wc, nullptr);
  // The address is relative and resolves against the backend, whose Naver page is showing. The
  // single forward was used up by the first visit, so this one gets the real Kakao result page.
  Popup()->wc->EvaluateJS("location.href = '/auth/kakao'");
  ExpectKakaoSignedIn();
}

TEST_F(BrowserWebViewTest, GoogleSignInInTheExternalBrowserIsFetchedBySnsGetTokenOnFocus) {
  SeedSocialAccount(3, "google-sample-user", "구글친구");
  // The app loses focus, as it does when a phone brings its browser to the front.
  host_->SetFocus(false);
  std::string identifier;
  world().SocialLogin_WebBrowser(SNS_Type::Google, [&](const std::string& id) { identifier = id; });
  ASSERT_FALSE(host_->device().openedUrls.empty());
  const std::string opened = host_->device().openedUrls.back();
  EXPECT_EQ(opened, server().baseUrl() + "/auth_web/google/" + identifier);

  // The phone's browser: a tab of its own, where the user finishes the provider's sign-in.
  std::unique_ptr<platform::WebView> browser = host_->runtime().webViews()->Create("ExternalBrowser");
  ASSERT_NE(browser, nullptr);
  std::vector<std::string> loaded;
  platform::WebViewCallbacks callbacks;
  callbacks.onLoaded = [&](const std::string& url) { loaded.push_back(url); };
  browser->Init(callbacks, {});
  browser->LoadURL(opened);
  ASSERT_TRUE(Paced([&] { return !loaded.empty(); }));
  // The external tab is gone before the app regains focus. The token can therefore come only from
  // the backend, where it is stored under the identifier.
  browser.reset();

  // Back in the app, its sign-in screen asks for the token this device's sign-in left.
  host_->SetFocus(true);
  std::optional<SocialGetToken_Ack> token;
  AccountRequests::ReqSocialGetToken(
      SNS_Type::Google, identifier, [&](const SocialGetToken_Ack& ack) { token = ack; }, nullptr);
  ASSERT_TRUE(host_->WaitFor([&] { return token.has_value(); }));
  ASSERT_EQ(token->result.err, 0);
  EXPECT_EQ(token->snstoken.sns_id, "google-sample-user");
  // Unlike the popup, the external browser signs nobody in by itself: the fetched type, id and
  // access token have to be passed to SocialLogin.
  world().SocialLogin(static_cast<SNS_Type>(token->snstoken.sns_type), token->snstoken.sns_id,
                      token->snstoken.accesstoken, 0,
                      [&](int err, const std::string&, const std::string& snsId, const std::string&) {
                        answers.push_back({err, snsId});
                      });
  ASSERT_TRUE(host_->WaitFor([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].err, 0);
  EXPECT_EQ(world().User()->nickName, "구글친구");
  EXPECT_EQ(Visits("/api/snsgettoken"), 1u);
  EXPECT_TRUE(world().OpenWebViews().empty()) << "the app's own web views took no part";
}

TEST_F(BrowserWebViewTest, VerificationOutcomesReachThePopupsResultCallback) {
  // The default values of err are chosen so that a missing field matches neither outcome: -1 is
  // not the 0 of success, and 0 is not the 30 of failure. Cancelling gives plain text, not JSON.
  const struct {
    const char* outcome;
    std::function<bool(const std::string&)> expected;
  } cases[] = {
      {"success", [](const std::string& r) { return Json::parse(r, nullptr, false).value("err", -1) == 0; }},
      {"fail", [](const std::string& r) { return Json::parse(r, nullptr, false).value("err", 0) == 30; }},
      {"cancel", [](const std::string& r) { return r == "cancel"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    backend::Account account;
    const std::string token = server().SeedAccount(account);
    const Json reply = Call("/api/getpassurl", token, {{"mode", "1"}});
    ASSERT_TRUE(reply.contains("pass_url")) << reply.dump();
    const std::string passUrl = reply["pass_url"];

    std::vector<std::string> results;
    auto* popup = host_->host().ShowUI<UI::UI_Popup_Webview>();
    ASSERT_NE(popup, nullptr);
    const std::string click = std::string("document.getElementById('") + c.outcome + "').click()";
    // A message starting with "ua=" is the page's user agent, not an outcome, and is left out. The
    // load callback clicks only when the verification page itself has loaded, so pages that follow
    // it are not clicked.
    popup->LoadURL(EWebCommand::PassAuth, passUrl, {},
                   {[&](const std::string& r) {
                      if (r.rfind("ua=", 0) != 0) results.push_back(r);
                    },
                    [&, click](const std::string& url) {
                      // The user picks an outcome on the verification page.
                      if (url == passUrl && Popup() && Popup()->wc) Popup()->wc->EvaluateJS(click);
                    }});
    ASSERT_TRUE(Paced([&] { return !results.empty(); }));
    EXPECT_TRUE(c.expected(results.front())) << results.front();
    // The callbacks refer to locals of this loop pass, so the popup has to be gone before the next
    // pass starts.
    popup->Hide();
    ASSERT_TRUE(Paced([&] { return Popup() == nullptr; }, 5));
  }
  EXPECT_TRUE(world().OpenWebViews().empty());
}

TEST_F(BrowserWebViewTest, QuotedScriptArgumentsReachThePageAsTheyWere) {
  std::vector<std::string> heard;
  bool loaded = false;
  std::shared_ptr<WebViewController> controller =
      world().OpenWebView(EWebCommand::CheckText, {[&](const std::string& m) {
                                                     if (m.rfind("ua=", 0) != 0) heard.push_back(m);
                                                   },
                                                   [&](const std::string&) { loaded = true; }});
  controller->LoadUrl("blank", {});
  ASSERT_TRUE(Paced([&] { return loaded; }));
  // Holds what could end or change a script literal: the three kinds of quote, a backslash, a
  // template placeholder, a closing script tag, line breaks, and the UTF-8 bytes of U+2028 and
  // U+2029. The Korean text checks that other multi-byte characters survive.
  const std::string nasty = "it's \"quoted\" `back` \\ ${x} </script>\nline\r\xE2\x80\xA8sep\xE2\x80\xA9 한글";
  for (WebScript::Quote quote : {WebScript::Quote::Single, WebScript::Quote::Double, WebScript::Quote::Back}) {
    std::optional<std::string> script =
        WebScript::Call(platform::kWebViewBridgeFunction, {WebScript::Quoted(nasty, quote)});
    ASSERT_TRUE(script);
    controller->EvaluateJS(*script);
  }
  ASSERT_TRUE(Paced([&] { return heard.size() == 3; }));
  for (const std::string& text : heard) EXPECT_EQ(text, nasty);
  // Closed while heard and loaded still exist, since the controller's callbacks refer to them.
  world().CloseWebView(controller);
}

TEST_F(BrowserWebViewTest, ParkedPopupShowsAStillImageOfThePage) {
  bool loaded = false;
  auto* popup = host_->host().ShowUI<UI::UI_Popup_Webview>();
  popup->LoadURL(EWebCommand::Viewer, server().baseUrl() + "/pass/verify", {},
                 {nullptr, [&](const std::string&) { loaded = true; }});
  ASSERT_TRUE(Paced([&] { return loaded; }));
  host_->RunFor(0.3);
  // The native view is hidden at once, but the picture arrives some frames later, hence the wait
  // for the texture below.
  popup->SetWebviewBackBuffer();
  EXPECT_TRUE(popup->IsSetWebviewBackBuffer());
  EXPECT_FALSE(popup->WebViewObject()->GetVisibility());
  ASSERT_TRUE(Paced([&] { return popup->imgWebview->texture != nullptr; }, 10)) << "no picture of the page came";
  const platform::Texture& still = *popup->imgWebview->texture;
  EXPECT_EQ(still.format, platform::Texture::Format::RGB565);
  EXPECT_GT(still.width, 0);
  EXPECT_LE(std::max(still.width, still.height), WebViewController::kCaptureMaxSize);
  // RGB565 takes two bytes per pixel, so a picture of 100 by 200 needs 40000 bytes.
  EXPECT_EQ(still.pixels.size(), static_cast<size_t>(still.width) * still.height * 2);
  popup->UnsetWebviewBuffer();
  EXPECT_TRUE(popup->WebViewObject()->GetVisibility());
  EXPECT_FALSE(popup->IsSetWebviewBackBuffer());
}

}  // namespace
