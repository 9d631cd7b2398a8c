/*
 * Tests the binder against a scripted transport, first through the static download alone and then
 * through a binder placed on the canvas. The fixture points the shared image base address at a
 * test host, so each test scripts its answers under that base before anything is requested. Both
 * tests are tables of cases run in one loop.
 */
#include "account/promotions/texture_web_binder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/pelko_network.h"
#include "platform/scene/game_object.h"
#include "testing/feature_fixture.h"

namespace {

constexpr const char* kBase = "http://binder.test/img";

class TextureWebBinderTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start(Who::Guest);
    // The base address is static and outlives the test, so it is kept here and put back in
    // TearDown.
    saved_ = PelkoNetwork::Transaction::CDN_IMG_PATH;
    PelkoNetwork::Transaction::CDN_IMG_PATH = kBase;
  }
  void TearDown() override { PelkoNetwork::Transaction::CDN_IMG_PATH = saved_; }

  std::string saved_;
};

// What the shared download gives for each kind of answer, and which failures are logged.
TEST_F(TextureWebBinderTest, RequestGivesThePictureOrNothingAndLogsOnlyWhatCannotBeAPicture) {
  struct Case {
    const char* name;
    std::function<void(testhost::ScriptedTransport&, const std::string&)> answer;
    bool texture;
    // True when the address must appear in the error log: a refused connection gives null
    // silently, while a 404 or undecodable bytes give null and an entry.
    bool logged;
  };
  const Case cases[] = {
      {"a picture", [](auto& t, const std::string& u) { t.Answer(u, 200, testhost::PngBytes(8, 6)); }, true, false},
      {"a refused connection", [](auto& t, const std::string& u) { t.Fail(u, WireResponse::Outcome::Error); }, false,
       false},
      {"bytes that are no picture", [](auto& t, const std::string& u) { t.Answer(u, 200, "<html>"); }, false, true},
      {"a missing picture", [](auto& t, const std::string& u) { t.Answer(u, 404, ""); }, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own address, /r1.png, /r2.png and so on, so no answer scripted for one
    // case can serve another.
    const std::string url = std::string(kBase) + "/r" + std::to_string(++n) + ".png";
    c.answer(host().content(), url);
    // Clearing here leaves only this case's entries for the log check below.
    host().log().Clear();
    platform::Task<std::shared_ptr<platform::Texture>> request = TextureWebBinder::RequestAsync(url);
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }, "the download"));
    EXPECT_EQ(request.Result() != nullptr, c.texture);
    if (c.texture) {
      EXPECT_EQ(request.Result()->width, 8);
    }
    EXPECT_EQ(host().log().ContainsError(url), c.logged);
  }
}

// A binder fills the raw image of its element (adding one) with its picture from the tutorial folder; one whose
// picture does not come leaves it empty.
TEST_F(TextureWebBinderTest, TheBinderFillsItsImageFromTheTutorialFolder) {
  host().content().Answer(std::string(kBase) + "/Tutorial/welcome.png", 200, testhost::PngBytes(12, 10));
  host().content().Answer(std::string(kBase) + "/Tutorial/gone.png", 404, "");
  struct Case {
    const char* path;
    bool withImage;
    bool filled;
  };
  for (const Case& c : {Case{"welcome", false, true}, Case{"welcome", true, true}, Case{"gone", false, false}}) {
    SCOPED_TRACE(std::string(c.path) + (c.withImage ? " on an image" : ""));
    auto tree = std::make_unique<platform::GameObject>("Picture");
    platform::RawImage* own = c.withImage ? tree->AddComponent<platform::RawImage>() : nullptr;
    // The path is set while the tree is still detached, because Awake builds the address from it
    // once.
    tree->AddComponent<TextureWebBinder>()->path = c.path;
    auto* binder = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<TextureWebBinder>();
    ASSERT_NE(binder->rImg, nullptr);
    if (own) {
      // An image already on the element must be reused, not joined by a second one.
      EXPECT_EQ(binder->rImg, own);
    }
    host().RunFor(1);
    EXPECT_EQ(binder->rImg->texture != nullptr, c.filled);
    // At least one, not exactly one, since "welcome" is requested by two cases.
    EXPECT_GE(host().content().CountSent(std::string(kBase) + "/Tutorial/" + c.path + ".png"), 1u);
    platform::GameObject::Destroy(&binder->gameObject());
    host().RunFrames(1);
  }
}

}  // namespace
