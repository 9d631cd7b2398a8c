// The web-view views: the placeholder that keeps the native view in step with slides, the still
// image, the popup web view and the two full pages, on scripted web views.
#include "services/webview/ui_webview.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/views/extension_methods.h"
#include "net/account_requests.h"
#include "platform/scene/camera.h"
#include "platform/scene/canvas.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/view_template.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/ui_page_webview.h"
#include "services/webview/ui_page_webview_writer_regist.h"
#include "services/webview/ui_popup_webview.h"
#include "services/webview/web_view_utils.h"
#include "services/webview/webview_state_param.h"
#include "services/world/world.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;
using Record = platform::ScriptedWebViewRecord;
using Margins = WebViewUtils::Margins;

// Puts each template in the registry under its class's own kTypeName. A view type missing here has
// no template in the hosts these tests build, so a new web-view page has to be added to this list
// before a test can show it.
void RegisterWebViews(platform::TemplateRegistry& t) {
  t.Register(std::string(UI::UI_Popup_Webview::kTypeName), UI::UI_Popup_Webview::BuildTemplate);
  t.Register(std::string(UI::UI_Page_Webview::kTypeName), UI::UI_Page_Webview::BuildTemplate);
  t.Register(std::string(UI::UI_Page_Webview_WriterRegist::kTypeName), UI::UI_Page_Webview_WriterRegist::BuildTemplate);
}

TestHost::Options WithWebViews(TestHost::Options options = {}) {
  // The old callback is copied into the lambda before the assignment replaces it. Capturing
  // options by reference instead would leave a dangling reference, since options is a local
  // parameter that is returned by value.
  options.registerTemplates = [previous = options.registerTemplates](platform::TemplateRegistry& t) {
    // A default Options may carry no callback, and calling an empty one would throw. Templates the
    // caller asked for go in first, the web views after them.
    if (previous) previous(t);
    RegisterWebViews(t);
  };
  return options;
}

// The margins of every SetMargins call from the call at `from` on.
std::vector<Margins> MarginsSet(const Record& record, size_t from = 0) {
  // Reads the margins back out of the record's text: "SetMargins 0,150,0,0" becomes {0, 150, 0,
  // 0}, in the order left, top, right, bottom. The result keeps the order of the calls, so front()
  // is the first margins set and back() the ones in force at the end.
  std::vector<Margins> out;
  for (size_t i = from; i < record.calls.size(); ++i) {
    const std::string& call = record.calls[i];
    // rfind with position 0 can match only at the start, which makes it a prefix check. The
    // trailing space in the prefix is part of the match.
    if (call.rfind("SetMargins ", 0) != 0) continue;
    // std::size of a literal counts the terminating null, hence the minus one: 12 - 1 = 11
    // characters are skipped, and the stream starts at the first number.
    std::istringstream in(call.substr(std::size("SetMargins ") - 1));
    Margins m;
    char comma = 0;
    in >> m.Left >> comma >> m.Top >> comma >> m.Right >> comma >> m.Bottom;
    out.push_back(m);
  }
  return out;
}

// Gives each test a running host whose world makes scripted web views. No native view exists until
// a test loads a page, and every call made on one can then be read from its record.
class UIWebviewTest : public testing::Test {
 protected:
  // Both members are built before this body runs, so factory_ is ready although it is declared
  // after host_. The factory has to be set before the first page is loaded, or that page would not
  // be a scripted one.
  explicit UIWebviewTest(TestHost::Options options = WithWebViews()) : host_(std::move(options)) {
    world().SetWebViewFactory(factory_);
  }

  World& world() { return *host_.host().CurrentWorld(); }
  // The record of the newest web view, so at least one must have been opened. Loading another page
  // changes what this returns; a test that needs the earlier record keeps a reference or goes
  // through records(). A record stays readable after its view is destroyed.
  const Record& LastRecord() { return *factory_->records().back(); }
  platform::ScriptedWebView& View() { return *factory_->Last(); }
  float CanvasHeight() { return host_.host().CanvasRectTransform().rect().size().y; }
  // Canvas units to pixels on the default device, whose screen is 2400 pixels high. The cast
  // truncates as ToScreenPixels does; rounding here would make the expected margins differ by one
  // for some heights. It holds only for the default device, so tests with another one must not use
  // it.
  int Px(float canvasUnits) { return static_cast<int>(canvasUnits * 2400 / CanvasHeight()); }
  // Null once the popup has been unloaded, which is how the tests see that it has closed.
  UI::UI_Popup_Webview* Popup() { return host_.host().GetUILoaded<UI::UI_Popup_Webview>(); }
  // A page shown with a page loaded and its placeholder made, as a feature's screen does.
  UI::UI_Page_Webview* OpenPage() {
    // LoadUrl gives the page its controller and Initialize its placeholder. Slides and parking
    // need both: with only one of them there is either no native view to move or no rect to take
    // margins from.
    auto* page = host_.host().ShowUI<UI::UI_Page_Webview>();
    page->LoadUrl(EWebCommand::Viewer, "terms", std::nullopt, {});
    page->Initialize();
    return page;
  }

  TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> factory_ = std::make_shared<platform::ScriptedWebViewFactory>();
};

// ---- margins of a rect -----------------------------------------------------------------------

TEST(WebViewUtilsTest, MarginsAreTheRectsDistancesFromTheScreenEdgesInPixels) {
  // Insets go in as canvas units and margins come out as pixels. On the default device one unit is
  // one pixel; at 2160 x 4800 an inset of 140 becomes 280. The camera rows repeat the plain ones
  // because the way the canvas is rendered must not change the result.
  const struct {
    const char* name;
    platform::DeviceProfile device;
    bool camera;
    float left, top, right, bottom;  // insets in canvas units
    Margins margins;
  } cases[] = {
      {"full screen", {}, false, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"full screen, camera canvas", {}, true, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"insets", {}, false, 30, 140, 50, 220, {30, 140, 50, 220}},
      {"insets, camera canvas", {}, true, 30, 140, 50, 220, {30, 140, 50, 220}},
      {"twice the pixels", {.screenWidth = 2160, .screenHeight = 4800}, false, 30, 140, 50, 220, {60, 280, 100, 440}},
      // The corners are cut to whole pixels, then measured from the edges.
      {"fractions are cut", {}, false, 10.7f, 0.9f, 0, 0, {10, 1, 0, 0}},
  };
  // The device is given when the host is built, so each case needs a host of its own. The case
  // name is printed on failure, as the loop goes on after a failed EXPECT.
  for (const auto& c : cases) {
    TestHost::Options options;
    options.device = c.device;
    TestHost host(options);
    platform::GameObject* canvas = host.host().UICanvas();
    if (c.camera) {
      auto* camera =
          platform::GameObject::Create("Camera", &host.runtime().scene().root())->AddComponent<platform::Camera>();
      auto* on = canvas->GetComponent<platform::Canvas>();
      on->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
      on->worldCamera = camera;
    }
    platform::GameObject* box = platform::GameObject::Create("Box", canvas);
    // Stretched over the whole canvas, the box has its edges on the canvas edges, so the four
    // setters below are plain distances from them.
    box->transform().Stretch();
    RectTransformExtensions::SetLeft(box->transform(), c.left);
    RectTransformExtensions::SetTop(box->transform(), c.top);
    RectTransformExtensions::SetRight(box->transform(), c.right);
    RectTransformExtensions::SetBottom(box->transform(), c.bottom);
    // In the fractions case the left corner at 10.7 is cut to 10, giving margin 10. The top corner
    // lies at 2400 - 0.9 = 2399.1 and is cut to 2399, giving margin 1. Left margins therefore
    // round down while top margins round up.
    EXPECT_EQ(WebViewUtils::ToMargins(box->transform()), c.margins) << c.name;
    // The camera belongs to the scene that goes with this pass's host. Letting go of it first
    // keeps the canvas from holding a destroyed camera while the scene is torn down.
    if (auto* on = canvas->GetComponent<platform::Canvas>()) on->worldCamera = nullptr;
  }
}

// ---- placeholder and slides ------------------------------------------------------------------

TEST_F(UIWebviewTest, PlaceholderStandsUnderTheTopPanelWithTheViewsInsets) {
  UI::UI_Page_Webview* page = OpenPage();
  // The placeholder is a child of the top panel, not of the page, and is named after the view's
  // type. Hiding or disposing the page does not reach it through the hierarchy, so the checks
  // below follow it through both.
  platform::GameObject* test = host_.Find("UICanvas/TopPanel/UI_Page_Webview_WebviewTest");
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(page->rtWebviewTest, &test->transform());
  EXPECT_TRUE(test->activeSelf());
  EXPECT_EQ(WebViewUtils::ToMargins(test->transform()), Margins(0, Px(page->topHeight), 0, 0));
  EXPECT_FALSE(page->IsSetWebviewBackBuffer()) << "the still image waits hidden";

  page->Hide();
  EXPECT_FALSE(test->activeSelf()) << "hidden with the view";
  page->Show();
  EXPECT_TRUE(test->activeSelf());

  page->Initialize();
  EXPECT_EQ(host_.Find("UICanvas/TopPanel/UI_Page_Webview_WebviewTest"), test) << "made once";
  // Offsets grow upwards, so an inset from the top is a negative offsetMax. The second Initialize
  // must set the same inset again, not add to it.
  EXPECT_EQ(test->transform().offsetMax().y, -page->topHeight);

  page->Dispose(true);
  // The frame leaves room for destruction that is finished after the Dispose call returns.
  host_.RunFrames(1);
  EXPECT_EQ(host_.Find("UICanvas/TopPanel/UI_Page_Webview_WebviewTest"), nullptr);
  EXPECT_EQ(host_.host().GetUILoaded<UI::UI_Page_Webview>(), nullptr) << "the page goes with its disposal";
  EXPECT_TRUE(LastRecord().destroyed);
  // Clearing cookies is a call on the native view, so it has to come while that view still exists.
  EXPECT_LT(LastRecord().IndexOf("ClearCookies"), LastRecord().IndexOf("Destroyed"));
  EXPECT_TRUE(world().OpenWebViews().empty());
}

TEST_F(UIWebviewTest, SlidesCarryTheNativeViewAlongUnlessTheyIgnoreIt) {
  UI::UI_Page_Webview* page = OpenPage();
  const int top = Px(page->topHeight);
  const int width = 1080;

  // The mark is an index and not an iterator, because the record's vector grows during the slide
  // and may move its elements.
  size_t mark = LastRecord().calls.size();
  std::shared_ptr<const bool> done = host_.StartOnHost(page->Play_TP(UI::ETweenDirection::Right_Left, 0.25f, false));
  // Read before any frame is run: the native view must already stand at the start of the slide, or
  // it would show in its final place for a moment.
  std::vector<Margins> set = MarginsSet(LastRecord(), mark);
  ASSERT_FALSE(set.empty());
  // Left and right shift by the same amount with opposite signs, so the native view moves a full
  // 1080 pixels to the right and keeps its width.
  EXPECT_EQ(set.front(), Margins(width, top, -width, 0)) << "in step with the view waiting at the right edge";
  ASSERT_TRUE(host_.RunUntil([&] { return *done; }, 1));
  set = MarginsSet(LastRecord(), mark);
  // A floor, not an exact count. It tells a view that follows the slide from one that jumps to the
  // end.
  ASSERT_GE(set.size(), 10u) << "one step a frame";
  for (size_t i = 1; i < set.size(); ++i) {
    // Equal neighbours are allowed, because margins are whole pixels and two close steps may be
    // cut to the same one.
    EXPECT_LE(set[i].Left, set[i - 1].Left) << "moving left, step " << i;
    EXPECT_EQ(set[i].Left, -set[i].Right);
    EXPECT_EQ(set[i].Top, top);
  }
  EXPECT_EQ(set.back(), Margins(0, top, 0, 0));
  auto* tween = page->gameObject().GetComponent<platform::TweenPosition>();
  ASSERT_NE(tween, nullptr);
  // A follower still subscribed would go on setting margins in later plays of the same tween,
  // including the last one below, which must set none.
  EXPECT_EQ(tween->onUpdate().SubscriberCount(), 0u) << "the follower leaves with the finish";

  mark = LastRecord().calls.size();
  // The argument is the same ignore flag as the last one of Play_TP; false takes the native view
  // along.
  done = host_.StartOnHost(page->PlayReverse_TP(false));
  ASSERT_TRUE(host_.RunUntil([&] { return *done; }, 1));
  set = MarginsSet(LastRecord(), mark);
  ASSERT_GE(set.size(), 10u);
  EXPECT_EQ(set.back(), Margins(width, top, -width, 0)) << "out again at the right edge";

  mark = LastRecord().calls.size();
  done = host_.StartOnHost(page->Play_TP(UI::ETweenDirection::Right_Left, 0.25f, true));
  ASSERT_TRUE(host_.RunUntil([&] { return *done; }, 1));
  EXPECT_TRUE(MarginsSet(LastRecord(), mark).empty()) << "a slide that ignores the web view leaves it";
}

// Neither LoadUrl nor Initialize is called, so there is no controller, placeholder or still image.
// Every call below has to accept that state, and none may open a web view.
TEST_F(UIWebviewTest, ViewWithoutPlaceholderOrControllerSlidesWithoutTouchingAnything) {
  auto* page = host_.host().ShowUI<UI::UI_Page_Webview>();
  std::shared_ptr<const bool> done = host_.StartOnHost(page->Play_TP(UI::ETweenDirection::Right_Left, 0.25f, false));
  ASSERT_TRUE(host_.RunUntil([&] { return *done; }, 1));
  EXPECT_TRUE(factory_->records().empty());
  page->SetWebviewBackBuffer();
  page->UnsetWebviewBuffer();
  page->ScrollToTop();
  EXPECT_FALSE(page->IsSetWebviewBackBuffer());
  EXPECT_FALSE(page->IsKeyboardVisible());
  EXPECT_EQ(page->WebViewObject(), nullptr);
}

// ---- still image -------------------------------------------------------------------------------

TEST_F(UIWebviewTest, ParkingShowsAStillImageInTheNativeViewsPlaceAndBack) {
  UI::UI_Page_Webview* page = OpenPage();
  platform::WebViewCapture capture;
  capture.width = 4;
  capture.height = 8;
  capture.viewWidth = 1080;
  capture.viewHeight = 2260;
  // One 16-bit value per pixel: 4 x 8 = 32. The count has to change with width and height.
  capture.rgb565.assign(32, 0x1234);
  // The scripted view hands out this picture when it is asked for a capture, so it must be in
  // place before the page is parked.
  View().capture = capture;
  View().SetScrollY(300);

  size_t mark = LastRecord().calls.size();
  // No frame is run before the checks, so the picture has to be in place when the call returns.
  // The order is capture, then hide: a hidden page could not give its picture, and hiding first
  // would leave a gap.
  page->SetWebviewBackBuffer();
  EXPECT_TRUE(page->IsSetWebviewBackBuffer());
  ASSERT_NE(page->imgWebview, nullptr);
  ASSERT_NE(page->imgWebview->texture, nullptr);
  EXPECT_EQ(page->imgWebview->texture->format, platform::Texture::Format::RGB565);
  EXPECT_EQ(page->imgWebview->texture->width, 4);
  EXPECT_EQ(page->imgWebview->texture->height, 8);
  EXPECT_EQ(page->rtWebview->offsetMax().y, page->rtWebviewTest->offsetMax().y) << "laid over the web area";
  const Record& record = LastRecord();
  EXPECT_LT(record.IndexOf("StopScroll"), record.IndexOf("SetVisibility 0"));
  EXPECT_GT(record.IndexOf("SetVisibility 0"), mark);
  EXPECT_GT(record.IndexOf("Capture 1024"), mark);
  EXPECT_LT(record.IndexOf("Capture 1024"), record.IndexOf("SetVisibility 0")) << "taken while the page shows";
  host_.RunFrames(2);

  // The new mark is taken after the two frames, so the list below holds only what unparking does.
  mark = record.calls.size();
  page->UnsetWebviewBuffer();
  EXPECT_FALSE(page->IsSetWebviewBackBuffer());
  const std::vector<std::string> after(record.calls.begin() + static_cast<long>(mark), record.calls.end());
  // The whole list is compared, so an extra call or another order fails too. The scroll position
  // is restored last, when the page is visible again.
  EXPECT_EQ(after, (std::vector<std::string>{"StartScroll", "SetVisibility 1", "RestoreScrollPosition"}));
}

TEST(UIWebviewParkingTest, ErrorPopupOfTheRequestLayerFreezesAnOpenWebPage) {
  TestHost::Options options = WithWebViews(testhost::WithTestScreens());
  // This assignment replaces the callback that WithWebViews made, so the test pages and the web
  // views both have to be registered again here.
  options.registerTemplates = [](platform::TemplateRegistry& t) {
    testhost::RegisterTestPages(t);
    RegisterWebViews(t);
    // The request layer looks among the rented web-view pages.
    t.Register(std::string(UI::UI_Webview::kTypeName), [] {
      std::unique_ptr<platform::GameObject> page = UI::UI_Page_Webview::BuildTemplate();
      // The template is the full page's, renamed to the base type's name to match the key it is
      // registered under.
      page->SetName(std::string(UI::UI_Webview::kTypeName));
      return page;
    });
  };
  TestHost host(options);
  auto factory = std::make_shared<platform::ScriptedWebViewFactory>();
  host.host().CurrentWorld()->SetWebViewFactory(factory);
  UI::UI_Webview* page = nullptr;
  host.host().PopUIAsync<UI::UI_Webview>(&host.host().PageRectTransform(), [&](UI::UI_Webview* p) { page = p; });
  // The page arrives through the callback, not as a return value, so frames are run until the
  // pointer is set.
  ASSERT_TRUE(host.RunUntil([&] { return page != nullptr; }, 1));
  page->LoadUrl(EWebCommand::Viewer, "terms", std::nullopt, {});
  page->Initialize();

  host.backend().Answer("logout", 500, "{}", "Internal Server Error");
  AccountRequests::ReqLogout([](const Default_Ack&) {}, nullptr);
  host.RunFrames(4);
  auto* popup = host.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(page->IsSetWebviewBackBuffer());
  EXPECT_FALSE(factory->Last()->GetVisibility()) << "the popup shows above the page's picture";

  // The answer is changed before the tap, so that a logout sent again on Yes succeeds and does not
  // bring the error popup back.
  host.backend().Answer("logout", 200, R"({"result":{"err":0,"msg":""}})");
  ASSERT_EQ(host.Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  EXPECT_FALSE(page->IsSetWebviewBackBuffer());
  EXPECT_TRUE(factory->Last()->GetVisibility());
}

// ---- the popup web view ------------------------------------------------------------------------

TEST_F(UIWebviewTest, PopupSlidesUpBelowAStillNativeView) {
  auto* popup = host_.host().ShowUI<UI::UI_Popup_Webview>();
  ASSERT_NE(popup, nullptr);
  popup->LoadURL(EWebCommand::PassAuth, "http://backend.test/pass/verify?ticket=ab", {}, {});
  EXPECT_NEAR(popup->transform().offsetMin().y, -CanvasHeight(), 1) << "waits one canvas height below";
  EXPECT_EQ(LastRecord().Count("LoadURL http://backend.test/pass/verify?ticket=ab"), 1u);
  host_.RunFrames(8);
  // Eight frames lie inside the slide, so the popup must be strictly between its start and its
  // resting place.
  const float halfway = popup->transform().localPosition().y;
  EXPECT_LT(halfway, 0);
  EXPECT_GT(halfway, -CanvasHeight());
  host_.RunFor(0.3);
  EXPECT_NEAR(popup->transform().localPosition().y, 0, 1e-3);
  // The whole record is read, from the opening of the view. Just two entries, the full screen and
  // then the area below the bar, show that no step of the slide reached the native view.
  EXPECT_EQ(MarginsSet(LastRecord()), (std::vector<Margins>{{0, 0, 0, 0}, {0, Px(150), 0, 0}}))
      << "the page stands below the bar from the start and does not slide";

  popup->Hide();
  host_.RunFrames(8);
  // Hide only starts the slide, so the popup is still loaded here. This check also makes the next
  // use of the pointer valid.
  ASSERT_EQ(Popup(), popup);
  EXPECT_LT(popup->transform().localPosition().y, 0) << "slides back down";
  host_.RunFor(0.3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(LastRecord().destroyed);
  EXPECT_TRUE(world().OpenWebViews().empty());
}

TEST_F(UIWebviewTest, LeavingByButtonOrKeyCancelsOnlyAPayment) {
  // Only a TossPurchase popup reports "Cancel" when it is left, whichever way that happens. The
  // other commands close without a result.
  const struct {
    EWebCommand cmd;
    bool byKey;
    std::vector<std::string> results;
  } cases[] = {
      {EWebCommand::TossPurchase, false, {"Cancel"}},
      {EWebCommand::TossPurchase, true, {"Cancel"}},
      {EWebCommand::PassAuth, false, {}},
      {EWebCommand::PassAuth, true, {}},
      {EWebCommand::SocialLogin, true, {}},
      {EWebCommand::Empty, false, {}},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.cmd)) + (c.byKey ? " key" : " button");
    std::vector<std::string> results;
    // The loading screen is put up first, so the later OnLoading check shows that leaving the
    // popup takes it down.
    host_.host().ShowLoadingUI(false, true);
    auto* popup = host_.host().ShowUI<UI::UI_Popup_Webview>();
    popup->LoadURL(c.cmd, "http://backend.test/pay", {}, {[&](const std::string& r) {
                     // Results that come from loading the page itself, "Success" and those
                     // starting with "ua=", are dropped, so that only what leaving reports is
                     // compared.
                     if (r != "Success" && r.rfind("ua=", 0) != 0) results.push_back(r);
                   }});
    host_.RunFrames(1);
    if (c.byKey)
      host_.PressBack();
    else
      EXPECT_EQ(host_.Tap(&popup->btnBack->gameObject()), platform::TapResult::Clicked) << name;
    host_.RunFrames(2);
    EXPECT_EQ(results, c.results) << name;
    EXPECT_FALSE(host_.host().OnLoading()) << name;
    // Two frames after the input, a popup left by key is gone, while one left by button is still
    // sliding.
    EXPECT_EQ(Popup() == nullptr, c.byKey) << name << ": the key closes at once, the button slides out";
    // Outlasts the slide. The callback refers to this pass's results, so the popup should be gone
    // before the pass ends.
    host_.RunFor(0.3);
    EXPECT_EQ(Popup(), nullptr) << name;
    EXPECT_TRUE(LastRecord().destroyed) << name;
    EXPECT_EQ(results, c.results) << name << ": once";
  }
}

TEST_F(UIWebviewTest, MoveUrlPassesThroughTheBlankPageWhoseCloseClearsTheCookies) {
  // Scripts that read the page's pre element are answered with a result of err 0, which the popup
  // takes as "Success". The blank page gets this answer as well, which is why the test checks that
  // its result is kept from the caller.
  factory_->AnswerScriptsFrom("querySelector('pre')", {R"({"result":{"err":0,"msg":""}})"},
                              platform::WebViewMessageOrigin::FromUrl("https://pay.test", true));
  std::vector<std::string> results;
  auto* popup = host_.host().ShowUI<UI::UI_Popup_Webview>();
  popup->MoveURL(EWebCommand::TossPurchase, "https://pay.test/checkout", {},
                 {[&](const std::string& r) { results.push_back(r); }});
  ASSERT_EQ(factory_->records().size(), 1u);
  // records() holds pointers, so this reference stays valid when the second record is added.
  const Record& blank = *factory_->records()[0];
  EXPECT_EQ(blank.Count("LoadURL http://backend.test/blank"), 1u);
  // One frame is too early for the change and the second brings it, which pins the delay to
  // exactly two frames.
  host_.RunFrames(1);
  EXPECT_EQ(factory_->records().size(), 1u);
  host_.RunFrames(1);
  ASSERT_EQ(factory_->records().size(), 2u) << "replaced two frames after opening";
  EXPECT_TRUE(blank.destroyed);
  EXPECT_LT(blank.IndexOf("ClearCookies"), blank.IndexOf("Destroyed"));
  const Record& page = *factory_->records()[1];
  EXPECT_EQ(page.Count("LoadURL https://pay.test/checkout"), 1u);
  EXPECT_EQ(popup->wc->cmd(), EWebCommand::TossPurchase);
  EXPECT_TRUE(results.empty()) << "the blank page's Success is the popup's own";
  // From here on only the second web view is open, so this "Success" belongs to the payment page.
  ASSERT_TRUE(host_.RunUntil([&] { return !results.empty(); }, 1));
  EXPECT_EQ(results.front(), "Success") << "the payment page opened by the app is heard";
  EXPECT_EQ(world().OpenWebViews().size(), 1u);
}

TEST(UIWebviewEndTest, PopupLeftOpenWhenTheAppEndsClosesItsWebView) {
  // Declared outside the block so that the records outlive the host. Leaving the block destroys
  // the host, and nothing hides or disposes the popup before that.
  auto factory = std::make_shared<platform::ScriptedWebViewFactory>();
  {
    TestHost host(WithWebViews());
    host.host().CurrentWorld()->SetWebViewFactory(factory);
    auto* popup = host.host().ShowUI<UI::UI_Popup_Webview>();
    popup->LoadURL(EWebCommand::SocialLogin, "http://backend.test/auth/naver", {}, {});
    host.RunFrames(3);
  }
  ASSERT_EQ(factory->records().size(), 1u);
  EXPECT_TRUE(factory->records()[0]->destroyed);
}

// ---- the full pages ----------------------------------------------------------------------------

TEST_F(UIWebviewTest, PageLoadsTheBackendFormBelowItsMenuBar) {
  auto* page = host_.host().ShowUI<UI::UI_Page_Webview>();
  ASSERT_NE(page->TopMainMenuBar(), nullptr);
  const int top = Px(page->topUI->CachedRectTransform().rect().height);
  page->LoadUrl(EWebCommand::Viewer, "terms", std::nullopt, {});
  EXPECT_EQ(LastRecord().Count("LoadURL http://backend.test/terms"), 1u) << "the backend form, without a query";
  // Only the last margins count, since opening a web view may set others before the page's own.
  EXPECT_EQ(MarginsSet(LastRecord()).back(), Margins(0, top, 0, 0));
  // Loading again opens a second web view and LastRecord moves on to it, so the first is reached
  // through records()[0].
  page->LoadUrl(EWebCommand::Viewer, "notice", WebViewController::Params{{"id", "7"}}, {});
  EXPECT_EQ(LastRecord().Count("LoadURL http://backend.test/notice?id=7"), 1u);
  EXPECT_TRUE(factory_->records()[0]->destroyed) << "a page holds one controller";
  page->ChangeUrl("notice", {{"id", "8"}});
  EXPECT_EQ(LastRecord().Count("LoadURL http://backend.test/notice?id=8"), 1u);
  page->ScrollToTop();
  EXPECT_EQ(LastRecord().Count("EvaluateJS setTop()"), 1u);
  EXPECT_EQ(world().OpenWebViews().size(), 1u);
}

TEST_F(UIWebviewTest, WriterRegistPageLeavesRoomForItsBottomAreaWhileItShows) {
  auto* page = host_.host().ShowUI<UI::UI_Page_Webview_WriterRegist>();
  ASSERT_NE(page->TopMainMenuBar(), nullptr);
  const int top = Px(page->topUI->TopBarHeight());
  const int bottom = Px(UI::UI_Page_Webview_WriterRegist::kBottomAreaHeight);
  page->LoadUrl(EWebCommand::Viewer, "writer/terms", std::nullopt, {});
  EXPECT_EQ(MarginsSet(LastRecord()).back(), Margins(0, top, 0, bottom));
  EXPECT_EQ(LastRecord().Count("LoadURL http://backend.test/writer/terms"), 1u);
  // Margins are worked out when a page is loaded, so the page is loaded again after the area is
  // hidden. The room at the bottom then falls to 0.
  page->bottomArea->gameObject().SetActive(false);
  page->LoadUrl(EWebCommand::Viewer, "writer/terms", std::nullopt, {});
  EXPECT_EQ(MarginsSet(LastRecord()).back(), Margins(0, top, 0, 0));

  int agreed = 0;
  // The area is shown again first, as a button inside a hidden object cannot be tapped.
  page->bottomArea->gameObject().SetActive(true);
  EXPECT_EQ(host_.Tap(&page->btnAgree->gameObject()), platform::TapResult::Clicked) << "unset: nothing happens";
  page->onClickAgree = [&] { ++agreed; };
  EXPECT_EQ(host_.Tap(&page->btnAgree->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(agreed, 1);
}

TEST_F(UIWebviewTest, KeyboardIsVisibleOnlyWhenTheNativeViewSaysSo) {
  UI::UI_Page_Webview* page = OpenPage();
  EXPECT_FALSE(page->IsKeyboardVisible());
  View().keyboardHeight = 700;
  EXPECT_TRUE(page->IsKeyboardVisible());
  EXPECT_EQ(page->GetKeyboardHeight(), 700);
  // With the controller closed the answer must be false, whatever height was scripted before.
  page->CloseWebView();
  EXPECT_FALSE(page->IsKeyboardVisible());
}

// ---- the parameter of a pending web link -------------------------------------------------------

TEST(WebviewStateParamTest, DeepCopyKeepsEveryValueAndTheCmdUnlessGivenOne) {
  WebviewStateParam param(7);
  param.cmd = 3;
  param.stateFrom = EGameState::Main;
  param.webCmd = EWebCommand::Viewer;
  param.api = "viewer";
  param.key = "k";
  param.id = "i";
  param.sliderPeriodValue = 0.5f;
  // -1 keeps the source's cmd, so the first copy has 3; any other value replaces it, so the second
  // has 9.
  for (int cmd : {-1, 9}) {
    std::shared_ptr<AbstractGameStateParam> copy = param.DeepCopy(cmd);
    // DeepCopy returns the base type. The cast fails if only the base part was copied, which would
    // lose the web fields.
    auto* web = dynamic_cast<WebviewStateParam*>(copy.get());
    ASSERT_NE(web, nullptr) << "a copy of the same kind";
    EXPECT_NE(web, &param);
    EXPECT_EQ(web->cmd, cmd == -1 ? 3 : 9);
    EXPECT_EQ(web->uid, 7);
    EXPECT_EQ(web->stateFrom, EGameState::Main);
    EXPECT_EQ(web->webCmd, EWebCommand::Viewer);
    EXPECT_EQ(web->api, "viewer");
    EXPECT_EQ(web->key, "k");
    EXPECT_EQ(web->id, "i");
    EXPECT_EQ(web->sliderPeriodValue, 0.5f);
  }
  // The default is -1, so the 0.5 set above can reach a copy only by being copied.
  EXPECT_EQ(WebviewStateParam(1).sliderPeriodValue, -1);
}

}  // namespace
