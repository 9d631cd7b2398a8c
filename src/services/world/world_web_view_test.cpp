// The web-view facade of World, its controllers, the popup web view and the sign-in that runs in
// it, on scripted web views; and the facet of shared small values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/config/app_config.h"
#include "net/messages/account_messages.h"
#include "net/messages/book_writing_messages.h"
#include "platform/prefs/preference_store.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/ui_popup_webview.h"
#include "services/webview/web_view_controller.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using Record = platform::ScriptedWebViewRecord;

// The backend's token "tok-new" differs from the provider's "sns-token-77" in kPageResult, so a
// test can tell which of the two reached the callback.
constexpr const char* kSignInReply =
    R"({"result":{"err":0,"msg":""},"user_key":10001,"access_token":"tok-new","nick_nm":"카카오닉","writerchk":0,)"
    R"("profile_url":"","image_url":"http://img.test/","lv":1,"exp":0,"coin_user":5,"energy_user":10,"minor":0,)"
    R"("di":"","parental_chk":0,"sns_type":1})";
// What a provider's result page posts. An snstype of 1 means Kakao, so the same text serves as a
// good result after choosing Kakao and as a foreign one after choosing Naver.
constexpr const char* kPageResult =
    R"({"result":{"err":0,"msg":""},"snstype":1,"snsid":"kakao-77","accessToken":"sns-token-77"})";

TestHost::Options WithPopupWebview() {
  TestHost::Options options;
  options.registerTemplates = [](platform::TemplateRegistry& templates) {
    // The sign-in shows this popup, which is built from the template registered under its type
    // name.
    templates.Register(std::string(UI::UI_Popup_Webview::kTypeName), UI::UI_Popup_Webview::BuildTemplate);
  };
  return options;
}

// Knows, for each view it makes, whether the one made before it was already gone.
class WatchingFactory final : public platform::WebViewFactory {
 public:
  std::unique_ptr<platform::WebView> Create(const std::string& name) override {
    // Noted before the inner factory makes the new view; afterwards records().back() would be the
    // new view itself. The first view has no predecessor, which counts as gone.
    previousGone.push_back(inner.records().empty() || inner.records().back()->destroyed);
    return inner.Create(name);
  }
  // The records outlive their views, which is why destroyed can still be read here and in the
  // tests.
  platform::ScriptedWebViewFactory inner;
  std::vector<bool> previousGone;
};

// Puts a scripted factory into World, so that each view World opens leaves a record of the calls
// made on it, in order.
class WorldWebViewTest : public testing::Test {
 protected:
  // factory_ is declared after host_, but the constructor body runs once both members exist. The
  // factory is set before any view is opened, so World does not go looking for one of its own.
  WorldWebViewTest() : host_(WithPopupWebview()) { world().SetWebViewFactory(factory_); }

  World& world() { return *host_.host().CurrentWorld(); }
  // Needs at least one view to have been made. The record stays readable after its view is
  // destroyed.
  const Record& LastRecord() { return *factory_->records().back(); }
  UI::UI_Popup_Webview* Popup() { return host_.host().GetUILoaded<UI::UI_Popup_Webview>(); }

  TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
};

TEST_F(WorldWebViewTest, ControllersAreNumberedForTheLifeOfTheFacadeAndCloseThroughIt) {
  std::shared_ptr<WebViewController> first = world().OpenWebView(EWebCommand::CheckText, {});
  EXPECT_EQ(first->webViewId(), 1);
  EXPECT_NE(host_.Find("WebViewObject01"), nullptr);
  world().CloseWebView(first);
  std::shared_ptr<WebViewController> second = world().OpenWebView(EWebCommand::CheckText, {});
  // Numbers come from a counter that only rises, so closing the first controller does not free its
  // 1 for the second.
  EXPECT_EQ(second->webViewId(), 2);
  EXPECT_EQ(world().OpenWebViews(), std::vector<std::shared_ptr<WebViewController>>{second});
  ASSERT_EQ(factory_->records().size(), 2u);
  const Record& closed = *factory_->records()[0];
  EXPECT_TRUE(closed.destroyed);
  EXPECT_LT(closed.IndexOf("ClearCookies"), closed.IndexOf("Destroyed")) << "every close clears the cookies";
  // The test still holds the closed controller, which now reports no command and no native view.
  EXPECT_EQ(first->cmd(), EWebCommand::Nothing);
  EXPECT_EQ(first->WebView(), nullptr);

  // A null controller is ignored, so callers need no check of their own.
  world().CloseWebView(nullptr);
  // This controller was never put in World's list. CloseWebView closes it first and then erases
  // nothing, so the list still holds just the second one.
  auto foreign = std::make_shared<WebViewController>(host_.host(), 99, factory_, EWebCommand::CheckText,
                                                     WebViewController::Actions{});
  world().CloseWebView(foreign);
  EXPECT_TRUE(LastRecord().destroyed) << "a controller opened elsewhere is closed all the same";
  EXPECT_EQ(world().OpenWebViews(), std::vector<std::shared_ptr<WebViewController>>{second});
}

TEST_F(WorldWebViewTest, ReopeningDestroysTheFirstNativeViewBeforeTheNextExists) {
  auto watching = std::make_shared<WatchingFactory>();
  WebViewController controller(host_.host(), 1, watching, EWebCommand::CheckText, {});
  // Set on the first view only; the record of the second view shows below that the controller
  // applies them again after reopening.
  controller.SetMargins(0, 120, 0, 0);
  controller.OpenWebView(EWebCommand::SocialLogin, {});
  ASSERT_EQ(watching->inner.records().size(), 2u);
  // One entry for each view made: the first had no predecessor, and the second came after the
  // first was destroyed.
  EXPECT_EQ(watching->previousGone, (std::vector<bool>{true, true}));
  const Record& first = *watching->inner.records()[0];
  EXPECT_LT(first.IndexOf("ClearCookies"), first.IndexOf("Destroyed"));
  const Record& second = *watching->inner.records()[1];
  EXPECT_EQ(second.Count("SetMargins 0,120,0,0"), 1u) << "the margins kept carry over";
  EXPECT_EQ(second.Count("SetVisibility 1"), 1u);
}

TEST_F(WorldWebViewTest, EachCommandHasItsUserAgentAndItsPerFrameScript) {
  struct Case {
    EWebCommand cmd;
    std::string userAgent;
    std::string script;  // empty: nothing runs per frame
  };
  const Case cases[] = {
      {EWebCommand::Nothing, "", ""},
      {EWebCommand::CheckURL, "", WebViewController::AddressScript()},
      {EWebCommand::CheckText, "", ""},
      {EWebCommand::SocialLogin, "", WebViewController::PreScript()},
      {EWebCommand::SocialLogin_With_Custom_UA, "Galaxy Nexus", WebViewController::PreScript()},
      {EWebCommand::SocialLogin_Kakao, "SM-G935S", WebViewController::PreScript()},
      {EWebCommand::SocialLogin_Naver, "naver(inapp", WebViewController::PreScript()},
      {EWebCommand::TossPurchase, "", WebViewController::PreScript()},
      {EWebCommand::PassAuth, "", WebViewController::PreScript()},
      {EWebCommand::Viewer, "", ""},
  };
  for (const Case& c : cases) {
    std::shared_ptr<WebViewController> controller = world().OpenWebView(c.cmd, {});
    const Record& record = LastRecord();
    // An empty user agent is compared exactly, because searching for an empty string succeeds in
    // any text.
    if (c.userAgent.empty())
      EXPECT_EQ(record.options.userAgent, "") << static_cast<int>(c.cmd);
    else
      EXPECT_NE(record.options.userAgent.find(c.userAgent), std::string::npos) << static_cast<int>(c.cmd);
    EXPECT_EQ(record.options.androidForceDarkMode, 1);
    host_.RunFrames(1);
    EXPECT_EQ(record.Count("EvaluateJS " + WebViewController::PreScript()), 0u) << "not in the first frame";
    // Four frames have run by now. The first runs no script and the other three run it once each,
    // which makes the 3 expected below.
    host_.RunFrames(3);
    const size_t runs = c.script.empty() ? 0 : record.Count("EvaluateJS " + c.script);
    EXPECT_EQ(runs, c.script.empty() ? 0u : 3u) << static_cast<int>(c.cmd);
    world().CloseWebView(controller);
  }
}

TEST_F(WorldWebViewTest, EmptyReportsSuccessEveryFrameFromTheSecondUntilClosed) {
  int successes = 0;
  // Any text other than "Success" adds 100, so the exact totals below also prove that nothing else
  // was reported.
  std::shared_ptr<WebViewController> controller =
      world().OpenWebView(EWebCommand::Empty, {[&](const std::string& r) { successes += r == "Success" ? 1 : 100; }});
  host_.RunFrames(1);
  EXPECT_EQ(successes, 0);
  host_.RunFrames(1);
  EXPECT_EQ(successes, 1);
  // Frame 1 reports nothing, frame 2 brings the count to 1 and these three bring it to 4, where it
  // stays after the close.
  host_.RunFrames(3);
  EXPECT_EQ(successes, 4);
  world().CloseWebView(controller);
  host_.RunFrames(3);
  EXPECT_EQ(successes, 4);
}

TEST_F(WorldWebViewTest, ResultThatClosesItsOwnControllerEndsItsPolling) {
  // Declared before it is assigned, so that the callback can capture it by reference and find the
  // opened controller in it.
  std::shared_ptr<WebViewController> controller;
  int successes = 0;
  controller = world().OpenWebView(EWebCommand::Empty, {[&](const std::string&) {
                                     ++successes;
                                     world().CloseWebView(controller);
                                     // By now World's list has let go of the controller as well,
                                     // so its last owners may vanish while its own callback is
                                     // running. The polling has to cope with that.
                                     controller.reset();
                                   }});
  // Enough frames for four reports, from the second to the fifth, if the polling went on after the
  // close.
  host_.RunFrames(5);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(world().OpenWebViews().empty());
  EXPECT_TRUE(LastRecord().destroyed);
}

TEST_F(WorldWebViewTest, PageMessagesBecomeResultsByTheCommandsRule) {
  struct Case {
    EWebCommand cmd;
    std::string message;
    // Without a value, the message is not passed on to the result callback at all.
    std::optional<std::string> result;
  };
  // Example for CheckInputGet: "Postcode::12345::서울" passes and each double colon becomes a single
  // one, while "zip::12345" is dropped; CheckInputPost takes "a::b::c" without such a key. For
  // TossPurchase the err inside result decides: 0 gives "Success", -1 gives "Cancel" and 40 gives
  // the message itself, but an err outside result gives nothing.
  const Case cases[] = {
      {EWebCommand::Nothing, "anything", std::nullopt},
      {EWebCommand::CheckText, "", std::nullopt},
      {EWebCommand::CheckText, "a::b", "a::b"},
      {EWebCommand::CheckURL, "url:https://pass.test/done", std::nullopt},
      {EWebCommand::CheckURL, "url:https://pass.test/checkPlusSuccess", "close"},
      {EWebCommand::CheckInputGet, "zip::12345", std::nullopt},
      {EWebCommand::CheckInputGet, "Postcode::12345::서울", "Postcode:12345:서울"},
      {EWebCommand::CheckInputGet, "postcode::1", "postcode:1"},
      {EWebCommand::CheckInputPost, "a::b::c", "a:b:c"},
      {EWebCommand::SocialLogin_Kakao, kPageResult, kPageResult},
      {EWebCommand::TossPurchase, R"({"result":{"err":0,"msg":""}})", "Success"},
      {EWebCommand::TossPurchase, R"({"result":{"err":-1,"msg":""}})", "Cancel"},
      {EWebCommand::TossPurchase, R"({"result":{"err":40,"msg":"한도 초과"}})", "한도 초과"},
      {EWebCommand::TossPurchase, R"({"err":0})", std::nullopt},
      {EWebCommand::TossPurchase, "ua=Mozilla", std::nullopt},
      {EWebCommand::Empty, "x", "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebViewController::ParseResult(c.cmd, c.message), c.result)
        << static_cast<int>(c.cmd) << " " << c.message;
}

TEST_F(WorldWebViewTest, LoadedPageIsReportedThenAskedForItsUserAgent) {
  std::vector<std::string> results, loads;
  std::shared_ptr<WebViewController> controller = world().OpenWebView(
      EWebCommand::CheckText,
      {[&](const std::string& r) { results.push_back(r); }, [&](const std::string& url) { loads.push_back(url); }});
  controller->LoadUrl("http://backend.test/terms");
  host_.RunFrames(3);
  EXPECT_EQ(loads, std::vector<std::string>{"http://backend.test/terms"});
  // The user agent comes through the same callback as real results, marked only by its "ua="
  // prefix, so a receiver of results has to expect it.
  EXPECT_EQ(results, std::vector<std::string>{std::string("ua=") + platform::ScriptedWebView::kDefaultUserAgent});
}

TEST_F(WorldWebViewTest, CacheIsClearedOnlyWhenTheEditorCodeRose) {
  auto config = std::make_shared<AppConfig>();
  // The test keeps this pointer and later raises the code in place, without setting the config
  // again.
  config->version_check.editor_code = 4;
  host_.host().SetConfig(config);
  platform::PreferenceStore& prefs = host_.runtime().prefs();
  // Traced through the four openings: with nothing stored, 4 is saved and no cache is cleared; 4
  // against 4 does nothing; 5 against the stored 4 clears once and saves 5; 5 against 5 does
  // nothing again.
  world().CloseWebView(world().OpenWebView(EWebCommand::Viewer, {}));
  EXPECT_EQ(LastRecord().Count("ClearCache"), 0u) << "a fresh install clears nothing";
  EXPECT_EQ(prefs.GetInt(WebViewController::EDITOR_CODE_KEY), 4);
  world().CloseWebView(world().OpenWebView(EWebCommand::Viewer, {}));
  EXPECT_EQ(LastRecord().Count("ClearCache"), 0u);
  config->version_check.editor_code = 5;
  world().CloseWebView(world().OpenWebView(EWebCommand::Viewer, {}));
  EXPECT_EQ(LastRecord().Count("ClearCache 1"), 1u);
  EXPECT_EQ(prefs.GetInt(WebViewController::EDITOR_CODE_KEY), 5);
  world().CloseWebView(world().OpenWebView(EWebCommand::Viewer, {}));
  EXPECT_EQ(LastRecord().Count("ClearCache"), 0u);
}

// ---- sign-in in the popup web view ------------------------------------------------------------

struct SignInAnswer {
  int err;
  // After a successful sign-in, token is the one from the backend's login2 reply, not the one the
  // provider's page posted.
  std::string msg, snsId, token;
};

// Adds the popup sign-in to the scripted fixture and collects each callback in answers, so that
// both a missing and a repeated answer can be seen.
class WebViewSignInTest : public WorldWebViewTest {
 protected:
  void Start(SNS_Type type) {
    world().SocialLogin_Webview(
        type, [this](int err, const std::string& msg, const std::string& snsId, const std::string& token) {
          answers.push_back({err, msg, snsId, token});
        });
  }
  std::vector<SignInAnswer> answers;
};

TEST_F(WebViewSignInTest, ProvidersOpenTheirPageWithTheirCommand) {
  struct Case {
    SNS_Type type;
    const char* url;
    EWebCommand cmd;
  };
  // Naver and Apple share the plain SocialLogin command; Kakao has a command of its own, and
  // Google gets the one with a custom user agent.
  const Case cases[] = {
      {SNS_Type::Kakao, "http://backend.test/auth/kakao", EWebCommand::SocialLogin_Kakao},
      {SNS_Type::Naver, "http://backend.test/auth/naver", EWebCommand::SocialLogin},
      {SNS_Type::Google, "http://backend.test/auth/google", EWebCommand::SocialLogin_With_Custom_UA},
      {SNS_Type::Apple, "http://backend.test/auth/apple", EWebCommand::SocialLogin},
  };
  for (const Case& c : cases) {
    Start(c.type);
    ASSERT_NE(Popup(), nullptr) << c.url;
    ASSERT_NE(Popup()->wc, nullptr) << c.url;
    EXPECT_EQ(Popup()->wc->cmd(), c.cmd) << c.url;
    EXPECT_EQ(LastRecord().options.userAgent, WebViewController::UserAgentFor(c.cmd)) << c.url;
    EXPECT_EQ(LastRecord().Count(std::string("LoadURL ") + c.url), 1u) << c.url;
    EXPECT_TRUE(host_.host().OnLoading()) << c.url;
    // Going back ends each case, so that the next one starts with neither a popup nor a loading
    // cover.
    host_.PressBack();
    host_.RunFrames(2);
    EXPECT_EQ(Popup(), nullptr) << c.url;
    EXPECT_FALSE(host_.host().OnLoading()) << c.url << ": the cover goes with the page";
    EXPECT_TRUE(LastRecord().destroyed) << c.url;
  }
  // The page lies below the popup's bar: its height in screen pixels.
  const float canvasHeight = host_.host().CanvasRectTransform().rect().size().y;
  // Scales the bar from canvas units to the 2400 pixels of the screen's height and cuts off the
  // fraction. A bar of 100 on a canvas 1200 high would give 200 pixels.
  const int top = static_cast<int>(UI::UI_Popup_Webview::kTopHeight * 2400 / canvasHeight);
  EXPECT_EQ(LastRecord().Count("SetMargins 0," + std::to_string(top) + ",0,0"), 1u);
}

TEST_F(WebViewSignInTest, SuccessfulPageClosesThePopupAndSignsInOnce) {
  // Answered before Start, since the sign-in goes on by itself once the page's result arrives.
  host_.backend().Answer("login2", 200, kSignInReply);
  host_.backend().Answer("newnoti", 200, R"({"result":{"err":0,"msg":""},"new_notif":false})");
  // The page posts its result twice a frame (markup and text) until its web view is gone.
  factory_->AnswerScripts("querySelector('pre')", {kPageResult, kPageResult});
  Start(SNS_Type::Kakao);
  ASSERT_TRUE(host_.RunUntil([&] { return !answers.empty(); }, 5));
  // The popup slides out; the results its page posts meanwhile are not passed on.
  host_.RunFor(0.5);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].err, 0);
  EXPECT_EQ(answers[0].snsId, "kakao-77");
  EXPECT_EQ(answers[0].token, "tok-new");
  // Counted at the backend as well: a single callback alone would not rule out a second request.
  EXPECT_EQ(host_.backend().CountSent("login2"), 1u);
  EXPECT_EQ(world().User()->nickName, "카카오닉");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(host_.host().OnLoading());
  EXPECT_TRUE(world().OpenWebViews().empty());
  EXPECT_TRUE(LastRecord().destroyed);
  EXPECT_FALSE(host_.log().Contains("sns-token-77")) << "the provider's token is never logged";
}

TEST_F(WebViewSignInTest, PageThatClosesOrRefusesCallsNoOneBack) {
  struct Case {
    const char* name;
    std::string post;
    bool popupStays;
    const char* logged;
    // Defaults to null, so that rows which expect no warning can leave it out.
    const char* warned = nullptr;
  };
  const Case cases[] = {
      {"closed", "close", false, nullptr},
      {"refused", R"({"result":{"err":3,"msg":"사용자 취소"}})", true, "WebSocialLogin_Ack - err:[3] - 사용자 취소"},
      // The user chose Naver; a Kakao result, posted every frame, is told once.
      {"another provider's result", kPageResult, true, nullptr,
       "SocialLogin - a sign-in result for Kakao was ignored: the user chose Naver"},
  };
  for (const Case& c : cases) {
    // A fresh factory for each case, because the scripted answers belong to the factory and must
    // not carry over. factory_ and LastRecord play no part in this test.
    auto factory = std::make_shared<platform::ScriptedWebViewFactory>();
    world().SetWebViewFactory(factory);
    factory->AnswerScripts("querySelector('pre')", {c.post});
    host_.log().Clear();
    Start(SNS_Type::Naver);
    // Long enough for the page to post many times, which gives the check for a single warning its
    // meaning.
    host_.RunFor(0.5);
    EXPECT_TRUE(answers.empty()) << c.name;
    EXPECT_EQ(Popup() != nullptr, c.popupStays) << c.name;
    EXPECT_FALSE(host_.host().OnLoading()) << c.name;
    EXPECT_EQ(host_.backend().CountSent("login2"), 0u) << c.name;
    if (c.logged) {
      EXPECT_TRUE(host_.log().ContainsError(c.logged)) << c.name;
    }
    if (c.warned) {
      size_t told = 0;
      for (const Debug::Line& line : host_.log().Lines()) told += line.text.find(c.warned) != std::string::npos;
      EXPECT_EQ(told, 1u) << c.name;
      EXPECT_FALSE(host_.log().Contains("sns-token-77")) << c.name;
    }
    // A refused or foreign result leaves the popup open. It has to be hidden and given time to go
    // before the next case starts its own.
    if (Popup()) Popup()->Hide();
    host_.RunFor(0.5);
  }
}

TEST_F(WebViewSignInTest, UnmanagedProviderOpensNothing) {
  Start(SNS_Type::Guest);
  EXPECT_TRUE(host_.log().ContainsError("SocialLogin - [Guest] is not managed!"));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(host_.host().OnLoading());
  // No native view was even created: the provider is turned down before the popup is shown.
  EXPECT_TRUE(factory_->records().empty());
}

TEST_F(WebViewSignInTest, BackButtonClosesThePopupAndItsCover) {
  Start(SNS_Type::Kakao);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(host_.Tap(&Popup()->btnBack->gameObject()), platform::TapResult::Clicked);
  host_.RunFrames(1);
  EXPECT_NE(Popup(), nullptr) << "it slides out first";
  // The cover goes as soon as the button is tapped, while the popup is still sliding out.
  EXPECT_FALSE(host_.host().OnLoading());
  host_.RunFor(0.3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(host_.host().OnLoading());
  EXPECT_TRUE(LastRecord().destroyed);
}

TEST_F(WebViewSignInTest, BrowserSignInOpensTheBackendPageForThisDevice) {
  struct Case {
    SNS_Type type;
    const char* word;
  };
  const Case cases[] = {
      {SNS_Type::Kakao, "kakao"}, {SNS_Type::Naver, "naver"}, {SNS_Type::Google, "google"},
      {SNS_Type::Apple, "apple"}, {SNS_Type::Guest, ""},
  };
  const std::string id = host_.device().DeviceUniqueIdentifier();
  for (const Case& c : cases) {
    std::string handed;
    // The identifier is both returned and handed to the callback, and it also ends the opened
    // address, so the sign-in can later be looked up by it.
    EXPECT_EQ(world().SocialLogin_WebBrowser(c.type, [&](const std::string& i) { handed = i; }), id);
    EXPECT_EQ(handed, id);
    EXPECT_EQ(host_.device().openedUrls.back(), "http://backend.test/auth_web/" + std::string(c.word) + "/" + id);
  }
  EXPECT_TRUE(host_.log().ContainsError("SocialLogin - [Guest] is not managed!"));
  // The callback may be null; the identifier is still returned.
  EXPECT_EQ(world().SocialLogin_WebBrowser(SNS_Type::Google, nullptr), id);
}

// ---- shared small values ----------------------------------------------------------------------

TEST(WorldDataTest, SharedValues) {
  TestHost host;
  World& world = *host.host().CurrentWorld();
  EXPECT_EQ(world.Get_ai_image_from(), "charater_add");
  // Holds no value until LoadItemTypes has run, which is not the same as an empty list.
  EXPECT_FALSE(world.ItemTypes().has_value());
  world.LoadItemTypes();
  EXPECT_EQ(world.ItemTypes(), "24,20,21,22,23");
  EXPECT_FALSE(world.IsChangingWorldHomePage());
  world.SetIsChangingWorldHomePage(true);
  EXPECT_TRUE(world.IsChangingWorldHomePage());
  EXPECT_EQ(world.StoryGenre(), nullptr);
  auto genres = std::make_shared<const std::vector<GenreInfo>>(1);
  world.SetStoryGenre(genres);
  // Compares pointers, not contents: a copy with equal elements would fail.
  EXPECT_EQ(world.StoryGenre(), genres) << "the list itself is kept";
  // Reaches IWorld through one facet and then casts across to another at run time. Both pointers
  // have to lead to the same World object.
  IWorld* asWorld = static_cast<IWorldData*>(&world);
  EXPECT_EQ(dynamic_cast<IWorldUser*>(asWorld), static_cast<IWorldUser*>(&world)) << "every facet is an IWorld";
}

}  // namespace
