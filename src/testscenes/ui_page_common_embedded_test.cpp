/*
 * Taps the buttons of an embedded web view page and checks what its web views were told, using
 * scripted views that record their calls. The fixture builds a page with two units by hand, gives
 * it the recording factory and puts the tree on the host's canvas. The tests then tap, run frames
 * and read the records, labels and pictures. Within a test the records pile up in the order the
 * views were made, so an index or a count also tells which tap made a view.
 */
#include "testscenes/ui_page_common_embedded.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "platform/image/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/web_view_utils.h"
#include "testing/test_host.h"

namespace {

using UIWebViewTest::UI_Page_Common_Embedded;
using UIWebViewTest::Unit;

// The callers place a unit's buttons 200 apart and each is 80 wide, so they do not overlap and a
// tap can only land on the one meant.
platform::Button* AddButton(const char* name, platform::GameObject& parent, platform::Vector2 at) {
  platform::GameObject* object = platform::GameObject::Create(name, &parent);
  object->transform().sizeDelta = {80, 40};
  object->transform().anchoredPosition = at;
  object->AddComponent<platform::Image>();
  return object->AddComponent<platform::Button>();
}

class EmbeddedWebViewPage : public ::testing::Test {
 protected:
  void SetUp() override {
    auto tree = std::make_unique<platform::GameObject>("UI_Page_Common_Embedded");
    tree->transform().Stretch();
    page_ = tree->AddComponent<UI_Page_Common_Embedded>();
    // The page and the fixture share one factory, so the records the tests read are those of the
    // page's own views.
    page_->webViews = views_;
    for (int i = 0; i < 2; ++i) {
      platform::GameObject* object = platform::GameObject::Create("Unit" + std::to_string(i), tree.get());
      object->transform().sizeDelta = {600, 400};
      // Unit 0 sits at y = 500 and unit 1 at 500 - 900 = -400; with a height of 400 that leaves a
      // gap of 500 between them.
      object->transform().anchoredPosition = {0, 500.f - 900.f * static_cast<float>(i)};
      Unit* unit = object->AddComponent<Unit>();
      unit->rt = &object->transform();
      unit->txtTitle = platform::GameObject::Create("txtTitle", object)->AddComponent<platform::Text>();
      unit->txtTitle->text = i == 0 ? "본인인증" : "빈 페이지";
      unit->txtEnable = platform::GameObject::Create("txtEnable", object)->AddComponent<platform::Text>();
      unit->imgWebView = platform::GameObject::Create("imgWebView", object)->AddComponent<platform::RawImage>();
      unit->btnCreate = AddButton("btnCreate", *object, {-200, -150});
      unit->btnDestroy = AddButton("btnDestroy", *object, {0, -150});
      unit->btnEnable = AddButton("btnEnable", *object, {200, -150});
      unit->url = i == 0 ? "https://example.test/pass" : "https://example.test/blank";
      page_->units.push_back(unit);
    }
    // The tree is fully wired before it is handed over, so the frame below finds the units and the
    // factory in place. The canvas owns the page from here on, and page_ only borrows it.
    host_.host().UICanvas()->Adopt(std::move(tree));
    host_.RunFrames(1);
  }
  Unit& unit(int i) { return *page_->units[static_cast<size_t>(i)]; }
  // Fails the test if the tap does not click the button, then runs a frame so that the effects of
  // the click are there when the test looks.
  void TapOn(platform::Button* button) {
    EXPECT_EQ(host_.Tap(&button->gameObject()), platform::TapResult::Clicked);
    host_.RunFrames(1);
  }

  testhost::TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> views_ = std::make_shared<platform::ScriptedWebViewFactory>();
  UI_Page_Common_Embedded* page_ = nullptr;
};

// Create makes one view per unit over its rectangle; a second tap makes none; destroy removes it and create
// makes a new one.
TEST_F(EmbeddedWebViewPage, EachUnitMakesOneViewOverItsRectangle) {
  TapOn(unit(0).btnCreate);
  TapOn(unit(0).btnCreate);
  ASSERT_EQ(views_->records().size(), 1u);
  // This refers to the record itself, not to a slot of the list, so it can still be read when
  // later views make the list grow and after its own view is gone.
  const platform::ScriptedWebViewRecord& first = *views_->records()[0];
  EXPECT_EQ(first.name, "WebViewObject_본인인증");
  EXPECT_EQ(first.Count("LoadURL https://example.test/pass"), 1u);
  EXPECT_EQ(first.Count("SetVisibility 1"), 1u);
  const WebViewUtils::Margins m = WebViewUtils::ToMargins(*unit(0).rt);
  EXPECT_EQ(first.Count("SetMargins " + std::to_string(m.Left) + "," + std::to_string(m.Top) + "," +
                        std::to_string(m.Right) + "," + std::to_string(m.Bottom)),
            1u);
  // Rules out margins of zero above and below, which would pass the comparison above with a view
  // over the full height.
  EXPECT_GT(m.Top + m.Bottom, 0);
  EXPECT_EQ(unit(0).txtEnable->text, "Disable");
  EXPECT_EQ(unit(1).webView(), nullptr);

  TapOn(unit(1).btnCreate);
  ASSERT_EQ(views_->records().size(), 2u);
  EXPECT_EQ(views_->records()[1]->name, "WebViewObject_빈 페이지");
  // The units differ in address and place, so equal call lists would mean the second view was
  // given the first unit's.
  EXPECT_NE(views_->records()[1]->calls, first.calls);

  TapOn(unit(0).btnDestroy);
  host_.RunFrames(1);
  EXPECT_TRUE(first.destroyed);
  EXPECT_EQ(unit(0).webView(), nullptr);
  EXPECT_NE(unit(1).webView(), nullptr);
  // With the view gone, neither the destroy tap nor the toggle may make one; only the create tap
  // adds to the two records, giving three.
  TapOn(unit(0).btnDestroy);
  TapOn(unit(0).btnEnable);
  TapOn(unit(0).btnCreate);
  EXPECT_EQ(views_->records().size(), 3u);
}

// The toggle swaps a shown view for its still picture and back; a view with nothing to capture still hides, with
// no picture; a unit without a view ignores it.
TEST_F(EmbeddedWebViewPage, TheToggleSwapsTheViewForItsPicture) {
  TapOn(unit(0).btnEnable);
  EXPECT_EQ(unit(0).txtEnable->text, "");
  EXPECT_TRUE(views_->records().empty());

  // A 6 by 4 picture needs 24 pixels: the first case has them all, the second only 3 and so must
  // give no texture. A width of 0 marks the cases that expect none.
  const struct {
    const char* name;
    std::optional<platform::WebViewCapture> capture;
    int width;
  } cases[] = {
      {"a picture", platform::WebViewCapture{std::vector<uint16_t>(6 * 4, 0xF800), 6, 4, 600, 400}, 6},
      {"a picture short of its size", platform::WebViewCapture{std::vector<uint16_t>(3, 0xF800), 6, 4, 600, 400}, 0},
      {"nothing to capture", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TapOn(unit(0).btnCreate);
    platform::ScriptedWebView* view = views_->Last();
    ASSERT_NE(view, nullptr);
    // Set before the toggle is tapped, because that tap is what takes the picture.
    view->capture = c.capture;
    TapOn(unit(0).btnEnable);
    EXPECT_FALSE(view->GetVisibility());
    EXPECT_EQ(unit(0).txtEnable->text, "Enable");
    if (c.width) {
      ASSERT_NE(unit(0).imgWebView->texture, nullptr);
      EXPECT_EQ(unit(0).imgWebView->texture->width, c.width);
      EXPECT_EQ(unit(0).imgWebView->texture->format, platform::Texture::Format::RGB565);
      // The 16-bit value 0xF800 lies in memory low byte first, as 00 F8, so the second byte shows
      // that the pixels were copied in that order.
      EXPECT_EQ(unit(0).imgWebView->texture->pixels[1], 0xF8);
    } else {
      EXPECT_EQ(unit(0).imgWebView->texture, nullptr);
    }
    TapOn(unit(0).btnEnable);
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_EQ(unit(0).txtEnable->text, "Disable");
    // Ends the round without a view, so the next round's create tap makes a new one instead of
    // finding this one.
    TapOn(unit(0).btnDestroy);
    host_.RunFrames(1);
  }
}

// The picture under a unit takes the unit's size and what is drawn there; an empty rectangle gives none.
TEST_F(EmbeddedWebViewPage, TheScreenShotTakesTheUnitsRectangle) {
  // A blue child stretched over the unit gives the picture a known first pixel.
  platform::Image* fill = platform::GameObject::Create("Fill", &unit(1).gameObject())->AddComponent<platform::Image>();
  fill->transform().Stretch();
  fill->color = {0, 0, 1, 1};
  std::shared_ptr<platform::Texture> shot = UI_Page_Common_Embedded::ScreenShoot(unit(1));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width, 600);
  EXPECT_EQ(shot->height, 400);
  ASSERT_EQ(shot->pixels.size(), 600u * 400u * 4u);
  // Bytes 0 and 2 are the red and blue of the first pixel; 0 and 255 show both the colour and the
  // channel order.
  EXPECT_EQ(shot->pixels[0], 0);
  EXPECT_EQ(shot->pixels[2], 255);

  // One side of zero is enough to make the rectangle empty; the height stays 400.
  unit(0).rt->sizeDelta = {0, 400};
  EXPECT_EQ(UI_Page_Common_Embedded::ScreenShoot(unit(0)), nullptr);
}

}  // namespace
