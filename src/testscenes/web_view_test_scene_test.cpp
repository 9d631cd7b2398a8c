/*
 * Runs the web view scene on a test host with scripted views and checks the calls it makes and the
 * text it logs. Place puts a new scene on the canvas and runs its first frame; the tests then step
 * frames, post messages or press Escape, and compare the view's record and the label.
 */
#include "testscenes/web_view_test_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "net/pelko_network.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"
#include "platform/webview/scripted_web_view.h"
#include "testing/test_host.h"

namespace {

class WebViewTestScene : public ::testing::Test {
 protected:
  WebViewTest* Place(const std::string& url) {
    auto tree = std::make_unique<platform::GameObject>("WebViewTest");
    platform::Text* log = tree->AddComponent<platform::Text>();
    auto* scene = tree->AddComponent<WebViewTest>();
    scene->txtLog = log;
    scene->strUrl = url;
    // Address, label and factory are set before the scene is adopted, because its start reads them
    // in the frame run below.
    scene->webViews = views_;
    sceneObject_ = host_.host().UICanvas()->Adopt(std::move(tree));
    host_.RunFrames(1);
    return sceneObject_->GetComponent<WebViewTest>();
  }
  // The record of the view made last, which can still be read after that view is destroyed; at
  // least one view must have been made.
  const platform::ScriptedWebViewRecord& Record() { return *views_->records().back(); }

  testhost::TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> views_ = std::make_shared<platform::ScriptedWebViewFactory>();
  platform::ObjectRef sceneObject_;
};

// The page is loaded and shown below the top margin; an empty address shows the identity-verification page.
TEST_F(WebViewTestScene, ShowsItsPageBelowTheTopMargin) {
  const struct {
    const char* name;
    std::string url;
    std::string loaded;
  } cases[] = {
      {"an address", "https://example.test/page", "https://example.test/page"},
      {"none", "", PelkoNetwork::Transaction::SERVER_ADDRESS + "/pass/verify"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WebViewTest* scene = Place(c.url);
    ASSERT_NE(scene->webView(), nullptr);
    const auto& calls = Record().calls;
    // At least four rather than exactly four, since the first frame may also have sent the address
    // script.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_TRUE(calls[0].starts_with("Init"));
    EXPECT_EQ(calls[1], "LoadURL " + c.loaded);
    EXPECT_EQ(calls[2], "SetMargins 0,50,0,0");
    EXPECT_EQ(calls[3], "SetVisibility 1");
    // The address in use is written back, so the empty case ends with the default in strUrl.
    EXPECT_EQ(scene->strUrl, c.loaded);
    // The view's holder is a child of the scene object, so it goes too; the frame after lets the
    // removal finish before the record is read.
    platform::GameObject::Destroy(sceneObject_.get());
    host_.RunFrames(1);
    EXPECT_TRUE(Record().destroyed);
  }
}

// Every frame the page is asked its address, which it posts when it has the bridge; the log shows the latest post.
TEST_F(WebViewTestScene, AsksThePageItsAddressEveryFrameAndLogsTheLatestPost) {
  const std::string script = WebViewTest::LocationScript();
  EXPECT_NE(script.find(std::string(platform::kWebViewBridgeFunction) + "(location.href)"), std::string::npos);
  EXPECT_TRUE(script.starts_with("if(window.LumendeckBridge&&"));
  // Set before the scene is placed, so that an answer is ready for the first script.
  views_->AnswerScripts("location.href", {"https://example.test/page#2"});
  WebViewTest* scene = Place("https://example.test/page");
  // Counted after placing, as that frame may already have asked; five more frames must then add
  // exactly five.
  const size_t before = Record().Count("EvaluateJS " + script);
  host_.RunFrames(5);
  EXPECT_EQ(Record().Count("EvaluateJS " + script), before + 5);
  EXPECT_EQ(scene->txtLog->text, "https://example.test/page#2");
  // No frame is run after this post: the message reaches the label directly through the callback.
  views_->Last()->PostMessage("직접 보낸 말");
  EXPECT_EQ(scene->txtLog->text, "직접 보낸 말");
}

// The back key removes the view: no further scripts, and what it still had to say reaches nobody.
TEST_F(WebViewTestScene, TheBackKeyRemovesTheView) {
  // Gives the page an answer to each request, so a post that outlived the view would show up in
  // the label.
  views_->AnswerScripts("location.href", {"late"});
  WebViewTest* scene = Place("https://example.test/page");
  host_.RunFrames(1);
  host_.runtime().input().PressKey(platform::KeyCode::Escape);
  // The scene reads the key in its update, so the press takes effect only in this frame.
  host_.RunFrames(1);
  EXPECT_EQ(scene->webView(), nullptr);
  // A marker text: if a late answer still got through during the next frames, it would overwrite
  // it.
  scene->txtLog->text = "지워짐";
  host_.RunFrames(3);
  EXPECT_TRUE(Record().destroyed);
  // Taken once the view is gone; three more frames must leave the count unchanged.
  const size_t scripts = Record().Count("EvaluateJS");
  host_.RunFrames(3);
  EXPECT_EQ(Record().Count("EvaluateJS"), scripts);
  EXPECT_EQ(scene->txtLog->text, "지워짐");
}

}  // namespace
