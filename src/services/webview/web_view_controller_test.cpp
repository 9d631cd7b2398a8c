// The controller's address forms, the rule on where page messages may come from, and its still
// image, on scripted web views.
#include "services/webview/web_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "platform/webview/scripted_web_view.h"
#include "platform/webview/web_view_message_origin.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using Origin = platform::WebViewMessageOrigin;

class WebViewControllerTest : public testing::Test {
 protected:
  WebViewControllerTest() { world().SetWebViewFactory(factory_); }

  World& world() { return *host_.host().CurrentWorld(); }
  platform::ScriptedWebView& View() { return *factory_->Last(); }
  std::shared_ptr<WebViewController> Open(EWebCommand cmd) {
    return world().OpenWebView(cmd, {[this](const std::string& r) { results.push_back(r); }});
  }

  TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
  std::vector<std::string> results;
};

// The providers' pages tell these agents apart, letter for letter.
TEST(WebViewControllerAgentsTest, CustomUserAgentsAreExactlyThoseThePagesExpect) {
  EXPECT_EQ(WebViewController::UserAgentFor(EWebCommand::SocialLogin_With_Custom_UA),
            "Mozilla/5.0 (Linux; Android 4.1.1; Galaxy Nexus Build/JRO03C) AppleWebKit/535.19 (KHTML, like Gecko) "
            "Chrome/18.0.1025.166 Mobile Safari/535.19");
  EXPECT_EQ(WebViewController::UserAgentFor(EWebCommand::SocialLogin_Kakao),
            "Mozilla/5.0 (Linux; Android 8.0.0; SM-G935S Build/R16NW) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/84.0.4147.105 Mobile Safari/537.36");
  EXPECT_EQ(WebViewController::UserAgentFor(EWebCommand::SocialLogin_Naver),
            "mozilla/5.0 (linux; android 11; sm-a908n build/rp1a.200720.012;) applewebkit/537.36 (khtml, like gecko) "
            "version/4.0 chrome/80.0.3987.163 whale/1.0.0.0 crosswalk/25.80.14.29 mobile safari/537.36 "
            "naver(inapp; search; 1000; 11.6.7)");
  for (int cmd = 0; cmd <= 13; ++cmd) {
    const auto c = static_cast<EWebCommand>(cmd);
    if (c == EWebCommand::SocialLogin_With_Custom_UA || c == EWebCommand::SocialLogin_Kakao ||
        c == EWebCommand::SocialLogin_Naver)
      continue;
    EXPECT_EQ(WebViewController::UserAgentFor(c), "") << cmd << ": the web view's own agent";
  }
}

TEST_F(WebViewControllerTest, BackendAddressesCarryTheirPairsInOrderEncoded) {
  const struct {
    const char* api;
    WebViewController::Params param;
    const char* url;
  } cases[] = {
      {"terms", {}, "http://backend.test/terms"},
      {"editor/write", {{"book", "12"}, {"chapter", "3"}}, "http://backend.test/editor/write?book=12&chapter=3"},
      {"view", {{"z", "1"}, {"a", "2"}}, "http://backend.test/view?z=1&a=2"},
      {"search",
       {{"q", "a&b=c #1"}, {"키", "값"}},
       "http://backend.test/search?q=a%26b%3Dc%20%231&%ED%82%A4=%EA%B0%92"},
      {"empty", {{"k", ""}}, "http://backend.test/empty?k="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebViewController::BackendUrl(c.api, c.param), c.url);
    std::shared_ptr<WebViewController> controller = Open(EWebCommand::Viewer);
    controller->LoadUrl(c.api, c.param);
    EXPECT_EQ(View().url(), c.url);
    world().CloseWebView(controller);
  }
}

// Results come only from a page itself (no frame inside it) of the backend or of an address the app
// opened; the command's own rule applies after that.
TEST_F(WebViewControllerTest, OnlyTheBackendsPagesAndThePagesTheAppOpenedAreHeard) {
  const struct {
    const char* name;
    const char* opened;
    Origin origin;
    bool heard;
  } cases[] = {
      {"backend page", "http://backend.test/auth/kakao", Origin::FromUrl("http://backend.test/x", true), true},
      {"backend, other path than opened", "https://pay.test/start", Origin::FromUrl("http://backend.test", true), true},
      {"opened page's origin", "https://pay.test/start?o=1", Origin::FromUrl("https://pay.test/done", true), true},
      {"frame of the backend", "http://backend.test/auth/kakao", Origin::FromUrl("http://backend.test", false), false},
      {"foreign page", "http://backend.test/auth/kakao", Origin::FromUrl("http://evil.test", true), false},
      {"same host, other port", "http://backend.test/auth/kakao", Origin::FromUrl("http://backend.test:8080", true),
       false},
      {"same host, other scheme", "http://backend.test/auth/kakao", Origin::FromUrl("https://backend.test", true),
       false},
      {"opaque page", "http://backend.test/auth/kakao", Origin::FromUrl("data:text/html,<pre>", true), false},
      {"opaque page after an opaque address", "about:blank", Origin::FromUrl("about:blank", true), false},
  };
  for (const auto& c : cases) {
    results.clear();
    std::shared_ptr<WebViewController> controller = Open(EWebCommand::CheckText);
    controller->LoadUrl(std::string(c.opened));
    View().PostMessage("result", c.origin);
    EXPECT_EQ(results, c.heard ? std::vector<std::string>{"result"} : std::vector<std::string>{}) << c.name;
    world().CloseWebView(controller);
  }
}

TEST_F(WebViewControllerTest, AnOpeningHearsOnlyTheAddressesOpenedInIt) {
  std::shared_ptr<WebViewController> controller = Open(EWebCommand::CheckText);
  controller->LoadUrl(std::string("https://pay.test/start"));
  controller->OpenWebView(EWebCommand::CheckText, {[this](const std::string& r) { results.push_back(r); }});
  controller->LoadUrl(std::string("http://backend.test/terms"));
  View().PostMessage("old", Origin::FromUrl("https://pay.test", true));
  EXPECT_TRUE(results.empty()) << "the address of the last opening is no address of this one";
  controller->LoadUrl(std::string("https://pay.test/again"));
  View().PostMessage("new", Origin::FromUrl("https://pay.test", true));
  EXPECT_EQ(results, std::vector<std::string>{"new"});
}

TEST_F(WebViewControllerTest, IgnoredPostsAreToldOncePerPageLoadWithoutTheirText) {
  std::shared_ptr<WebViewController> controller = Open(EWebCommand::CheckText);
  controller->LoadUrl(std::string("http://backend.test/auth/kakao"));
  host_.log().Clear();
  const Origin foreign = Origin::FromUrl("http://evil.test:81", true);
  View().PostMessage("secret-token-1", foreign);
  View().PostMessage("secret-token-2", foreign);
  auto told = [&] {
    size_t n = 0;
    for (const Debug::Line& line : host_.log().Lines()) n += line.text.find("was ignored") != std::string::npos;
    return n;
  };
  EXPECT_EQ(told(), 1u);
  EXPECT_TRUE(host_.log().Contains("http://evil.test:81"));
  EXPECT_FALSE(host_.log().Contains("secret-token"));
  View().FinishLoad();
  View().PostMessage("secret-token-3", foreign);
  EXPECT_EQ(told(), 2u) << "a new page load is told again";
  EXPECT_TRUE(results.empty());
}

TEST_F(WebViewControllerTest, EmptyReportsItsOwnSuccessWhateverPageIsShown) {
  std::shared_ptr<WebViewController> controller = Open(EWebCommand::Empty);
  controller->LoadUrl(std::string("http://backend.test/blank"));
  host_.RunFrames(3);
  View().PostMessage("foreign", Origin::FromUrl("http://evil.test", true));
  EXPECT_EQ(std::count(results.begin(), results.end(), "Success"), 2);
  EXPECT_EQ(std::count(results.begin(), results.end(), "foreign"), 0);
}

TEST_F(WebViewControllerTest, StillImageIsAnRgb565TextureOfTheCapturedSize) {
  std::shared_ptr<WebViewController> controller = Open(EWebCommand::Viewer);
  platform::WebViewCapture capture;
  capture.width = 2;
  capture.height = 1;
  capture.viewWidth = 1080;
  capture.viewHeight = 2250;
  capture.rgb565 = {0xF800, 0x07E0};
  View().capture = capture;

  controller->SetVisibility(false);
  EXPECT_EQ(controller->GetWebViewScreen(), nullptr) << "a hidden view gives nothing";
  EXPECT_EQ(controller->GetWebViewScreenAsync().Result(), nullptr);
  EXPECT_EQ(View().record().Count("Capture"), 0u);
  controller->SetVisibility(true);
  std::shared_ptr<platform::Texture> texture = controller->GetWebViewScreen();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->format, platform::Texture::Format::RGB565);
  EXPECT_EQ(texture->width, 2);
  EXPECT_EQ(texture->height, 1);
  EXPECT_EQ(texture->pixels, (std::vector<unsigned char>{0x00, 0xF8, 0xE0, 0x07}));
  EXPECT_EQ(View().record().Count("Capture 1024"), 1u);

  platform::Task<std::shared_ptr<platform::Texture>> later = controller->GetWebViewScreenAsync();
  ASSERT_TRUE(later.IsCompleted());
  ASSERT_NE(later.Result(), nullptr);
  EXPECT_EQ(later.Result()->pixels, texture->pixels);

  const struct {
    const char* name;
    void (*spoil)(platform::WebViewCapture&);
  } spoilt[] = {
      {"zero-sized view", [](platform::WebViewCapture& c) { c.viewHeight = 0; }},
      {"no pixels", [](platform::WebViewCapture& c) { c.rgb565.clear(); }},
      {"pixels short of the size", [](platform::WebViewCapture& c) { c.width = 3; }},
  };
  for (const auto& s : spoilt) {
    platform::WebViewCapture bad = capture;
    s.spoil(bad);
    View().capture = bad;
    EXPECT_EQ(controller->GetWebViewScreen(), nullptr) << s.name;
  }
  View().capture.reset();
  EXPECT_EQ(controller->GetWebViewScreen(), nullptr) << "no picture";
}

TEST_F(WebViewControllerTest, OperationsWithoutANativeViewDoNothing) {
  std::shared_ptr<WebViewController> controller = Open(EWebCommand::Viewer);
  controller->CloseWebView();
  controller->SetMargins(1, 2, 3, 4);
  EXPECT_EQ(controller->top, 0) << "without a native view nothing is kept";
  controller->LoadUrl(std::string("http://backend.test/x"));
  controller->SetScrollY(10);
  EXPECT_EQ(controller->GetScrollY(), 0);
  EXPECT_FALSE(controller->CanGoBack());
  EXPECT_EQ(controller->GetKeyboardHeight(), 0);
  EXPECT_EQ(controller->GetWebViewScreen(), nullptr);
  EXPECT_EQ(controller->GetWebViewScreenAsync().Result(), nullptr);
}

}  // namespace
